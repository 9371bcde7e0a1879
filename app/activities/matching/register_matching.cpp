/*
 * Registers the matching scenes and hands over the function that adds their replay rows.
 */
#include "app/activities/common/register_scenes.h"
#include "app/activities/lines/line_rows.h"
#include "app/activities/matching/matching_scenes.h"
#include "app/registration.h"

namespace lumora {

namespace {

// Each count repeats the Lines argument of the scene's class, so the two must change together;
// Matching3, for one, has four.
void AddMatchingRows(MessageReceiver& r) {
  AddLineRows<Matching1>(r, 1);
  AddLineRows<Matching2>(r, 2);
  AddLineRows<Matching3>(r, 4);
  AddLineRows<Matching5>(r, 1);
  AddLineRows<Matching7>(r, 2);
  AddLineRows<Matching8>(r, 1);
}

}  // namespace

void RegisterMatchingActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<Matching1, Matching2, Matching3, Matching5, Matching7, Matching8>(registry);
  mirror::AddReplayRows("Matching", AddMatchingRows);
}

}  // namespace lumora
