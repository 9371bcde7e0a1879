/*
 * Registers the body-part scenes with the component registry, then hands over the function that
 * adds their replay rows under the name "BodyParts".
 */
#include "app/activities/bodyparts/body_parts_choice.h"
#include "app/activities/bodyparts/body_parts_gap.h"
#include "app/activities/bodyparts/body_parts_lines.h"
#include "app/activities/bodyparts/body_parts_memory.h"
#include "app/activities/bodyparts/body_parts_sorting.h"
#include "app/activities/choice/choice_rows.h"
#include "app/activities/common/register_scenes.h"
#include "app/activities/lines/line_rows.h"
#include "app/activities/memory/memory_rows.h"
#include "app/registration.h"

namespace lumora {

namespace {

// The number in each call follows the scene: 1 for the single-line scenes, 2 for the two parts of
// BodyParts13 and the two pairs of BodyParts8. BodyParts2, BodyParts5 and BodyParts6 get no rows
// here.
void AddBodyPartsRows(MessageReceiver& r) {
  AddLineRows<BodyParts1, BodyParts7>(r, 1);
  AddLineRows<BodyParts13>(r, 2);
  mirror::AddNumbered<BodyParts3, BodyParts9, BodyParts10, BodyParts11, BodyParts12>(
      r, 3, kTapCorrect, kTapWrong);
  // Five is also the full length of the tap handler lists, so a larger number would need longer
  // lists.
  mirror::AddNumbered<BodyParts4>(r, 5, kTapCorrect, kTapWrong);
  mirror::AddNumbered<BodyParts8>(r, 2, kQuestionCards, kAnswerCards);
}

}  // namespace

void RegisterBodyPartsActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<BodyParts1, BodyParts7, BodyParts13>(registry);
  RegisterScenes<BodyParts2, BodyParts5, BodyParts6>(registry);
  RegisterScenes<BodyParts3, BodyParts4, BodyParts9, BodyParts10, BodyParts11, BodyParts12>(
      registry);
  RegisterScenes<BodyParts8>(registry);
  mirror::AddReplayRows("BodyParts", AddBodyPartsRows);
}

}  // namespace lumora
