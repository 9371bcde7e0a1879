/*
 * Fits the shared tap-choice mechanic to a question with two buttons: a fixed layout goes to the
 * base constructor, and the base's round, taps and replays then run on it.
 */
#include "app/activities/choice/yes_no_choice.h"

#include "engine/ui/text.h"

namespace lumora {

namespace {

// With no backgrounds and no shuffled places, the buttons keep their scene positions and pictures,
// and only the question picture changes from record to record.
constexpr TapChoice::Layout kYesNoLayout{.options = 2,
                                         .backgrounds = false,
                                         .question = true,
                                         .questionFirst = true,
                                         .rightShows = TapChoice::RightShows::kNothing,
                                         .names = TapChoice::Names::kYesNo,
                                         .placesOptions = false,
                                         .loadsOptions = false,
                                         .questionBoard = true,
                                         .rightFades = true,
                                         .winClosesTappedOnly = true};

}  // namespace

YesNoChoice::YesNoChoice(std::string sceneName, bool* correct)
    : ChoiceRecords(std::move(sceneName), ClassWide(correct), kYesNoLayout) {}

// yes and no are references to the mechanic's first two picture slots, so filling these fields
// also fills options 0 and 1.
void YesNoChoice::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("question", question).Field("yes", yes).Field("no", no);
  DescribeSets(f);
  f.Field("questionText", questionText).Field("questionBoard", questionBoard);
}

}  // namespace lumora
