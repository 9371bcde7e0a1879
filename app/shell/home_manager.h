#pragma once

#include <functional>

#include "app/core/services.h"
#include "app/shell/screen_component.h"

namespace lumora {

// The home screen: library, parents' corner, menu and the daily-exercises tile. Each button
// slides the menu button out and acts 0.25 s later.
class HomeManager : public ScreenComponent {
 public:
  engine::GameObject* buttonMenu = nullptr;
  engine::GameObject* dailyActivities = nullptr;
  engine::GameObject* dailyActivitiesLoading = nullptr;
  engine::GameObject* library = nullptr;
  engine::GameObject* parentCorner = nullptr;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  void OpenLibrary();
  void OpenParentsCorner();
  void OpenMenu();
  void OpenDailyActivities();
  void AssignTodayActivities();
  void MoveInUI();
  void MoveOutUI();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void InitDailyTile();
  engine::Routine After(double seconds, std::function<void(const Services&)> action);
  engine::Routine DailyPopupLater(const char* key);
};

}  // namespace lumora
