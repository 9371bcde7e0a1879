/*
 * Registers the clock scenes and, under one name, the function that adds their replay rows.
 */
#include "app/activities/common/register_scenes.h"
#include "app/activities/lines/line_rows.h"
#include "app/activities/matching/clock_line_scenes.h"
#include "app/registration.h"

namespace lumora {

namespace {

// Each count equals the number of lines in that scene's setup.
void AddClockLineRows(MessageReceiver& r) {
  AddLineRows<Time3>(r, 1);
  AddLineRows<Time4>(r, 3);
}

}  // namespace

void RegisterClockLineActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<Time3, Time4>(registry);
  mirror::AddReplayRows("ClockLines", AddClockLineRows);
}

}  // namespace lumora
