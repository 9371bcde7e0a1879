#pragma once

#include <vector>

#include "app/shell/panel_animator.h"
#include "app/shell/screen_component.h"

namespace lumora {

// The how-to-use overlay: a few short pages for the caregiver, turned with next and back.
class HowToUseManager : public ScreenComponent {
 public:
  PanelAnimator animator;
  std::vector<engine::GameObject*> pages;
  engine::GameObject* buttonPrevious = nullptr;
  engine::GameObject* buttonNext = nullptr;
  int page = 0;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  void Close();
  void NextPage();
  void PreviousPage();
  void ShowPage(int index);

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace lumora
