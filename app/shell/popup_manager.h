#pragma once

#include "app/shell/panel_animator.h"
#include "app/shell/screen_component.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// The information popup: how to reach the app's makers, that the account was deleted, that
// progress cannot be saved and where, or that the saved progress could not be read.
class PopupManager : public ScreenComponent {
 public:
  engine::Text* infoText = nullptr;
  engine::GameObject* action = nullptr;
  PanelAnimator animator;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  void Close();
  void Action() {}

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace lumora
