/*
 * Makes the choice scenes known in two places: the component registry, which gets the scene
 * classes, and the mirroring receiver, which gets rows for their replayed answers. Both lists name
 * the same scenes, so a new scene that is to be mirrored belongs in both.
 */
#include <string>

#include "app/activities/choice/choice_rows.h"
#include "app/activities/choice/identify_scenes.h"
#include "app/activities/choice/time_scenes.h"
#include "app/activities/choice/yes_no_scenes.h"
#include "app/activities/common/register_scenes.h"
#include "app/mirror/message_grammar.h"
#include "app/registration.h"

namespace lumora {

namespace {

void AddChoiceRows(MessageReceiver& r) {
  mirror::AddNumbered<IdentifyAnimals1, IdentifyFruitsVegetables1, IdentifyVehicles1, IdentifyFood1,
                      IdentifyToys1>(r, 3, kTapCorrect, kTapWrong);
  // Levels 2 and 3 share the multi-answer tables and differ in the count passed, 6 against 4.
  mirror::AddNumbered<IdentifyAnimals2, IdentifyFruitsVegetables2, IdentifyVehicles2, IdentifyFood2,
                      IdentifyToys2>(r, 6, kMultiCorrect, kMultiWrong);
  mirror::AddNumbered<IdentifyAnimals3, IdentifyFruitsVegetables3, IdentifyVehicles3, IdentifyFood3,
                      IdentifyToys3>(r, 4, kMultiCorrect, kMultiWrong);
  // These scenes pass a single answer table instead of a correct and wrong pair.
  mirror::AddNumbered<YesNo1, YesNo2, YesNo3, YesNo4>(r, 4, kYesNoAnswers);
  // The time scenes reuse the level 1 tap tables with the same count of 3.
  mirror::AddNumbered<Time1, Time2, Time5>(r, 3, kTapCorrect, kTapWrong);
  // The one text with a class and no action: recognised, and nothing happens.
  r.AddRow(std::string(mirror::kPlayingMarker) + IdentifyAnimals1::kSceneName,
           [](WebSocketsManager&) {});
}

}  // namespace

void RegisterChoiceActivities(engine::ComponentRegistry& registry) {
  RegisterScenes<IdentifyAnimals1, IdentifyFruitsVegetables1, IdentifyVehicles1, IdentifyFood1,
                 IdentifyToys1>(registry);
  RegisterScenes<IdentifyAnimals2, IdentifyFruitsVegetables2, IdentifyVehicles2, IdentifyFood2,
                 IdentifyToys2>(registry);
  RegisterScenes<IdentifyAnimals3, IdentifyFruitsVegetables3, IdentifyVehicles3, IdentifyFood3,
                 IdentifyToys3>(registry);
  RegisterScenes<YesNo1, YesNo2, YesNo3, YesNo4>(registry);
  RegisterScenes<Time1, Time2, Time5>(registry);
  // Passes the function itself, not a call, because it needs a MessageReceiver and there is none
  // in scope here.
  mirror::AddReplayRows("Choice", AddChoiceRows);
}

}  // namespace lumora
