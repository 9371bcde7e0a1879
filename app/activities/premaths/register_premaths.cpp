/*
 * Registers the pre-maths scenes and adds replay rows for the tapping and line-drawing ones;
 * PreMaths2 has no rows because its drags are not mirrored.
 */
#include "app/activities/choice/choice_rows.h"
#include "app/activities/common/register_scenes.h"
#include "app/activities/lines/line_rows.h"
#include "app/activities/premaths/premaths_line_scenes.h"
#include "app/activities/premaths/premaths_scenes.h"
#include "app/registration.h"

namespace lumora {

namespace {

void AddPreMathsRows(MessageReceiver& r) {
  // The number matches the options each scene shows: two, three or six.
  mirror::AddNumbered<PreMaths1>(r, 2, kTapCorrect, kTapWrong);
  mirror::AddNumbered<PreMaths4, PreMaths9>(r, 3, kTapCorrect, kTapWrong);
  mirror::AddNumbered<PreMaths6, PreMaths11>(r, 6, kMultiCorrect, kMultiWrong);
  AddLineRows<PreMaths3>(r, 3);
  // Line scenes are counted by lines, not pictures: PreMaths5 shows four pictures but joins only
  // one pair.
  AddLineRows<PreMaths5>(r, 1);
  AddLineRows<PreMaths7>(r, 4);
  AddLineRows<PreMaths8, PreMaths10>(r, 3);
}

}  // namespace

void RegisterPreMathsActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<PreMaths1, PreMaths2, PreMaths4, PreMaths6, PreMaths9, PreMaths11>(registry);
  RegisterScenes<PreMaths3, PreMaths5, PreMaths7, PreMaths8, PreMaths10>(registry);
  mirror::AddReplayRows("PreMaths", AddPreMathsRows);
}

}  // namespace lumora
