#pragma once

#include "app/shell/panel_animator.h"
#include "app/shell/screen_component.h"

namespace lumora {

// A prompt to assign a daily plan: the cheetah, an okay and a close button. The two prompts
// differ only in what their buttons reach.
class PromptPopup : public ScreenComponent {
 public:
  PanelAnimator animator;

  void Describe(engine::Fields& f) override { animator.Describe(f); }
  void Bind(engine::Methods& m) override;
  // The close button and the back key.
  virtual void Close() = 0;
  // The okay button.
  virtual void Action() = 0;

 protected:
  void Update() override;
};

// The prompt to assign daily exercises: okay leads to the one-screen assigner.
class AddDailyActivitiesPopupManager : public PromptPopup {
 public:
  void Close() override;
  void Action() override;
};

// The prompt to assign a daily lesson: okay leads to the parents' corner.
class AddDailyLessonsPopupManager : public PromptPopup {
 public:
  void Close() override;
  void Action() override;
};

}  // namespace lumora
