#include "app/mirror/answer_rows.h"

#include "app/activities/bodyparts/body_parts_choice.h"
#include "app/activities/bodyparts/body_parts_lines.h"
#include "app/activities/bodyparts/body_parts_memory.h"
#include "app/activities/choice/identify_scenes.h"
#include "app/activities/choice/multi_answer_choice.h"
#include "app/activities/choice/single_answer_choice.h"
#include "app/activities/choice/time_scenes.h"
#include "app/activities/choice/yes_no_choice.h"
#include "app/activities/choice/yes_no_scenes.h"
#include "app/activities/letters/alphabets_advanced_set25_to40.h"
#include "app/activities/letters/alphabets_intermediate_set1_to32.h"
#include "app/activities/lines/line_matcher.h"
#include "app/activities/matching/clock_line_scenes.h"
#include "app/activities/matching/matching_scenes.h"
#include "app/activities/maths/maths_choice.h"
#include "app/activities/maths/maths_choice_scenes.h"
#include "app/activities/maths/maths_line_scenes.h"
#include "app/activities/memory/memory_card_game.h"
#include "app/activities/memory/memory_scenes.h"
#include "app/activities/premaths/premaths_line_scenes.h"
#include "app/activities/premaths/premaths_scenes.h"
#include "app/mirror/message_grammar.h"

namespace lumora::mirror {

namespace {

// The replay handlers of each mechanic, numbered lists in order.

using Single = SingleAnswerChoice;
constexpr AnswerAction<Single> kSingleCorrect[] = {
    LUMORA_ANSWER_ACTION(Single, Option1Correct), LUMORA_ANSWER_ACTION(Single, Option2Correct),
    LUMORA_ANSWER_ACTION(Single, Option3Correct), LUMORA_ANSWER_ACTION(Single, Option4Correct),
    LUMORA_ANSWER_ACTION(Single, Option5Correct)};
constexpr AnswerAction<Single> kSingleWrong[] = {
    LUMORA_ANSWER_ACTION(Single, Option1Wrong), LUMORA_ANSWER_ACTION(Single, Option2Wrong),
    LUMORA_ANSWER_ACTION(Single, Option3Wrong), LUMORA_ANSWER_ACTION(Single, Option4Wrong),
    LUMORA_ANSWER_ACTION(Single, Option5Wrong)};

using Multi = MultiAnswerChoice;
constexpr AnswerAction<Multi> kMultiCorrect[] = {
    LUMORA_ANSWER_ACTION(Multi, Option1Correct), LUMORA_ANSWER_ACTION(Multi, Option2Correct),
    LUMORA_ANSWER_ACTION(Multi, Option3Correct), LUMORA_ANSWER_ACTION(Multi, Option4Correct),
    LUMORA_ANSWER_ACTION(Multi, Option5Correct), LUMORA_ANSWER_ACTION(Multi, Option6Correct)};
constexpr AnswerAction<Multi> kMultiWrong[] = {
    LUMORA_ANSWER_ACTION(Multi, Option1Wrong), LUMORA_ANSWER_ACTION(Multi, Option2Wrong),
    LUMORA_ANSWER_ACTION(Multi, Option3Wrong), LUMORA_ANSWER_ACTION(Multi, Option4Wrong),
    LUMORA_ANSWER_ACTION(Multi, Option5Wrong), LUMORA_ANSWER_ACTION(Multi, Option6Wrong)};

constexpr AnswerAction<YesNoChoice> kYesNo[] = {LUMORA_ANSWER_ACTION(YesNoChoice, YesCorrect),
                                                LUMORA_ANSWER_ACTION(YesNoChoice, YesWrong),
                                                LUMORA_ANSWER_ACTION(YesNoChoice, NoCorrect),
                                                LUMORA_ANSWER_ACTION(YesNoChoice, NoWrong)};

using Tiles = AlphabetsIntermediateSet1To32;
constexpr AnswerAction<Tiles> kTileCorrect[] = {
    LUMORA_ANSWER_ACTION(Tiles, Question1Correct),  LUMORA_ANSWER_ACTION(Tiles, Question2Correct),
    LUMORA_ANSWER_ACTION(Tiles, Question3Correct),  LUMORA_ANSWER_ACTION(Tiles, Question4Correct),
    LUMORA_ANSWER_ACTION(Tiles, Question5Correct),  LUMORA_ANSWER_ACTION(Tiles, Question6Correct),
    LUMORA_ANSWER_ACTION(Tiles, Question7Correct),  LUMORA_ANSWER_ACTION(Tiles, Question8Correct),
    LUMORA_ANSWER_ACTION(Tiles, Question9Correct),  LUMORA_ANSWER_ACTION(Tiles, Question10Correct),
    LUMORA_ANSWER_ACTION(Tiles, Question11Correct), LUMORA_ANSWER_ACTION(Tiles, Question12Correct)};
constexpr AnswerAction<Tiles> kTileWrong[] = {
    LUMORA_ANSWER_ACTION(Tiles, Question1Wrong),  LUMORA_ANSWER_ACTION(Tiles, Question2Wrong),
    LUMORA_ANSWER_ACTION(Tiles, Question3Wrong),  LUMORA_ANSWER_ACTION(Tiles, Question4Wrong),
    LUMORA_ANSWER_ACTION(Tiles, Question5Wrong),  LUMORA_ANSWER_ACTION(Tiles, Question6Wrong),
    LUMORA_ANSWER_ACTION(Tiles, Question7Wrong),  LUMORA_ANSWER_ACTION(Tiles, Question8Wrong),
    LUMORA_ANSWER_ACTION(Tiles, Question9Wrong),  LUMORA_ANSWER_ACTION(Tiles, Question10Wrong),
    LUMORA_ANSWER_ACTION(Tiles, Question11Wrong), LUMORA_ANSWER_ACTION(Tiles, Question12Wrong)};

constexpr AnswerAction<MathsChoice> kMathsCorrect[] = {
    LUMORA_ANSWER_ACTION(MathsChoice, Option1Correct),
    LUMORA_ANSWER_ACTION(MathsChoice, Option2Correct),
    LUMORA_ANSWER_ACTION(MathsChoice, Option3Correct)};
constexpr AnswerAction<MathsChoice> kMathsWrong[] = {
    LUMORA_ANSWER_ACTION(MathsChoice, Option1Wrong), LUMORA_ANSWER_ACTION(MathsChoice, Option2Wrong),
    LUMORA_ANSWER_ACTION(MathsChoice, Option3Wrong)};

using Cards = MemoryCardGame;
constexpr AnswerAction<Cards> kQuestionCards[] = {
    LUMORA_ANSWER_ACTION(Cards, Question1Selected), LUMORA_ANSWER_ACTION(Cards, Question2Selected),
    LUMORA_ANSWER_ACTION(Cards, Question3Selected), LUMORA_ANSWER_ACTION(Cards, Question4Selected)};
constexpr AnswerAction<Cards> kAnswerCards[] = {
    LUMORA_ANSWER_ACTION(Cards, Answer1Selected), LUMORA_ANSWER_ACTION(Cards, Answer2Selected),
    LUMORA_ANSWER_ACTION(Cards, Answer3Selected), LUMORA_ANSWER_ACTION(Cards, Answer4Selected)};

using Lines = LineMatcher;
constexpr AnswerAction<Lines> kLineEnds[] = {
    LUMORA_ANSWER_ACTION(Lines, Line1End), LUMORA_ANSWER_ACTION(Lines, Line2End),
    LUMORA_ANSWER_ACTION(Lines, Line3End), LUMORA_ANSWER_ACTION(Lines, Line4End)};
constexpr AnswerAction<Lines> kLineDiscards[] = {
    LUMORA_ANSWER_ACTION(Lines, Line1Discard), LUMORA_ANSWER_ACTION(Lines, Line2Discard),
    LUMORA_ANSWER_ACTION(Lines, Line3Discard), LUMORA_ANSWER_ACTION(Lines, Line4Discard)};
constexpr AnswerAction<Lines> kLineResets[] = {
    LUMORA_ANSWER_ACTION(Lines, Line1Reset), LUMORA_ANSWER_ACTION(Lines, Line2Reset),
    LUMORA_ANSWER_ACTION(Lines, Line3Reset), LUMORA_ANSWER_ACTION(Lines, Line4Reset)};
constexpr PointAction<Lines> kLineStarts[] = {
    LUMORA_POINT_ACTION(Lines, Line1Start), LUMORA_POINT_ACTION(Lines, Line2Start),
    LUMORA_POINT_ACTION(Lines, Line3Start), LUMORA_POINT_ACTION(Lines, Line4Start)};
constexpr PointAction<Lines> kLineDraws[] = {
    LUMORA_POINT_ACTION(Lines, Line1Draw), LUMORA_POINT_ACTION(Lines, Line2Draw),
    LUMORA_POINT_ACTION(Lines, Line3Draw), LUMORA_POINT_ACTION(Lines, Line4Draw)};

// A line scene class's End, Discard and Reset rows for `lines` lines.
template <class... Scenes>
void AddLineAnswers(MessageReceiver& r, std::size_t lines) {
  AddNumbered<Scenes...>(r, lines, kLineEnds, kLineDiscards, kLineResets);
}

// A line scene class's Start and Draw prefixes for `lines` lines.
template <class Scene>
void AddLineGroup(MessageReceiver& r, std::size_t lines) {
  AddLinePrefixes<Scene>(r, lines, kLineStarts, kLineDraws);
}

// The families' rows.

void AddPictureChoiceRows(MessageReceiver& r) {
  AddNumbered<IdentifyAnimals1, IdentifyFruitsVegetables1, IdentifyVehicles1, IdentifyFood1,
              IdentifyToys1>(r, 3, kSingleCorrect, kSingleWrong);
  AddNumbered<IdentifyAnimals2, IdentifyFruitsVegetables2, IdentifyVehicles2, IdentifyFood2,
              IdentifyToys2>(r, 6, kMultiCorrect, kMultiWrong);
  AddNumbered<IdentifyAnimals3, IdentifyFruitsVegetables3, IdentifyVehicles3, IdentifyFood3,
              IdentifyToys3>(r, 4, kMultiCorrect, kMultiWrong);
  AddNumbered<YesNo1, YesNo2, YesNo3, YesNo4>(r, 4, kYesNo);
  // The one text with a class and no action: recognised, and nothing happens.
  r.AddRow(std::string(kPlayingMarker) + IdentifyAnimals1::kSceneName, [](WebSocketsManager&) {});
}

void AddAlphabetRows(MessageReceiver& r) {
  AddNumbered<AlphabetsAdvancedSet25To40>(r, 4, kMultiCorrect, kMultiWrong);
  AddNumbered<AlphabetsIntermediateSet1To32>(r, 12, kTileCorrect, kTileWrong);
}

void AddMathsRows(MessageReceiver& r) {
  AddNumbered<MathsAddition1, MathsAddition2, MathsAddition3, MathsAddition5, MathsAddition6,
              MathsAddition8, MathsAddition9, MathsSubtraction1, MathsSubtraction2,
              MathsSubtraction3, MathsSubtraction5, MathsSubtraction6, MathsSubtraction8,
              MathsSubtraction9>(r, 3, kMathsCorrect, kMathsWrong);
  AddLineAnswers<MathsAddition4, MathsAddition7, MathsAddition10, MathsSubtraction4,
                 MathsSubtraction7, MathsSubtraction10>(r, 3);
}

void AddPreMathsRows(MessageReceiver& r) {
  AddNumbered<PreMaths1>(r, 2, kSingleCorrect, kSingleWrong);
  AddNumbered<PreMaths4, PreMaths9>(r, 3, kSingleCorrect, kSingleWrong);
  AddNumbered<PreMaths6, PreMaths11>(r, 6, kMultiCorrect, kMultiWrong);
  AddLineAnswers<PreMaths5>(r, 1);
  AddLineAnswers<PreMaths3, PreMaths8, PreMaths10>(r, 3);
  AddLineAnswers<PreMaths7>(r, 4);
}

void AddMemoryRows(MessageReceiver& r) {
  AddNumbered<Memory1, Memory7, Memory9, Memory11, Memory13, Memory15, Memory17, Memory19>(
      r, 2, kQuestionCards, kAnswerCards);
  AddNumbered<Memory2, Memory3, Memory5, Memory8, Memory10, Memory12, Memory14, Memory16,
              Memory18, Memory20>(r, 3, kQuestionCards, kAnswerCards);
  AddNumbered<Memory4, Memory6>(r, 4, kQuestionCards, kAnswerCards);
}

void AddLinesAndTimeRows(MessageReceiver& r) {
  AddLineAnswers<Matching1, Matching5, Matching8, Time3>(r, 1);
  AddLineAnswers<Matching2, Matching7>(r, 2);
  AddLineAnswers<Matching3>(r, 4);
  AddLineAnswers<Time4>(r, 3);
  AddNumbered<Time1, Time2, Time5>(r, 3, kSingleCorrect, kSingleWrong);
}

void AddBodyPartsRows(MessageReceiver& r) {
  AddLineAnswers<BodyParts1, BodyParts7>(r, 1);
  AddLineAnswers<BodyParts13>(r, 2);
  AddNumbered<BodyParts3, BodyParts9, BodyParts10, BodyParts11, BodyParts12>(r, 3, kSingleCorrect,
                                                                             kSingleWrong);
  AddNumbered<BodyParts4>(r, 5, kSingleCorrect, kSingleWrong);
  AddNumbered<BodyParts8>(r, 2, kQuestionCards, kAnswerCards);
}

// The line prefixes, in the order the receiver tests them.
void AddLineGroups(MessageReceiver& r) {
  AddLineGroup<MathsAddition4>(r, 3);
  AddLineGroup<MathsAddition7>(r, 3);
  AddLineGroup<MathsAddition10>(r, 3);
  AddLineGroup<MathsSubtraction4>(r, 3);
  AddLineGroup<MathsSubtraction7>(r, 3);
  AddLineGroup<MathsSubtraction10>(r, 3);
  AddLineGroup<Matching1>(r, 1);
  AddLineGroup<Matching2>(r, 2);
  AddLineGroup<Matching3>(r, 4);
  AddLineGroup<Matching5>(r, 1);
  AddLineGroup<Matching7>(r, 2);
  AddLineGroup<Matching8>(r, 1);
  AddLineGroup<PreMaths3>(r, 3);
  AddLineGroup<PreMaths5>(r, 1);
  AddLineGroup<PreMaths7>(r, 4);
  AddLineGroup<PreMaths8>(r, 3);
  AddLineGroup<PreMaths10>(r, 3);
  AddLineGroup<Time3>(r, 1);
  AddLineGroup<Time4>(r, 3);
  AddLineGroup<BodyParts1>(r, 1);
  AddLineGroup<BodyParts7>(r, 1);
  AddLineGroup<BodyParts13>(r, 2);
}

}  // namespace

void AddAnswerRows(MessageReceiver& r) {
  AddPictureChoiceRows(r);
  AddAlphabetRows(r);
  AddMathsRows(r);
  AddPreMathsRows(r);
  AddMemoryRows(r);
  AddLinesAndTimeRows(r);
  AddBodyPartsRows(r);
  AddLineGroups(r);
}

}  // namespace lumora::mirror
