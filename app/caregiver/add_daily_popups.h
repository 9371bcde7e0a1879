#pragma once

#include "app/core/panel_animator.h"
#include "app/core/screen_component.h"

namespace lumora {

// The prompt to assign daily exercises: okay leads to the one-screen assigner.
class AddDailyActivitiesPopupManager : public ScreenComponent {
 public:
  PanelAnimator animator;

  void Describe(engine::Fields& f) override { animator.Describe(f); }
  void Bind(engine::Methods& m) override;
  void Close();
  void Action();

 protected:
  void Update() override;
};

// The prompt to assign a daily lesson.
class AddDailyLessonsPopupManager : public ScreenComponent {
 public:
  PanelAnimator animator;

  void Describe(engine::Fields& f) override { animator.Describe(f); }
  void Bind(engine::Methods& m) override;
  void Close();
  void Action();

 protected:
  void Update() override;
};

}  // namespace lumora
