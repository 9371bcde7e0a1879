/*
 * Registers five letter scenes and supplies numbered replay rows for two of them. The rows are not
 * added here directly: AddLetterRows is handed over under the name "Letters" and fills the
 * receiver it is given.
 */
#include "app/activities/choice/choice_rows.h"
#include "app/activities/common/register_scenes.h"
#include "app/activities/letters/alphabets_advanced_set1_to24.h"
#include "app/activities/letters/alphabets_advanced_set25_to40.h"
#include "app/activities/letters/alphabets_basic_set1_to52.h"
#include "app/activities/letters/alphabets_intermediate_set1_to32.h"
#include "app/activities/letters/alphabets_intermediate_set33_to44.h"
#include "app/mirror/answer_rows.h"
#include "app/registration.h"

namespace lumora {

namespace {

// The replay handlers of the letter tiles, numbered lists in order.
using Tiles = AlphabetsIntermediateSet1To32;
// The 12 here, in the list below and in the AddNumbered call for this class must change together,
// along with the Question handlers the macro names.
constexpr mirror::AnswerAction<Tiles> kTileCorrect[] = {
    LUMORA_ANSWER_ACTIONS(12, Tiles, Question, Correct)};
constexpr mirror::AnswerAction<Tiles> kTileWrong[] = {
    LUMORA_ANSWER_ACTIONS(12, Tiles, Question, Wrong)};

void AddLetterRows(MessageReceiver& r) {
  // Four numbered rows for this scene, against the twelve of the letter tiles.
  mirror::AddNumbered<AlphabetsAdvancedSet25To40>(r, 4, kMultiCorrect, kMultiWrong);
  mirror::AddNumbered<AlphabetsIntermediateSet1To32>(r, 12, kTileCorrect, kTileWrong);
}

}  // namespace

void RegisterLetterActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<AlphabetsBasicSet1To52, AlphabetsIntermediateSet33To44,
                 AlphabetsIntermediateSet1To32, AlphabetsAdvancedSet1To24,
                 AlphabetsAdvancedSet25To40>(registry);
  mirror::AddReplayRows("Letters", AddLetterRows);
}

}  // namespace lumora
