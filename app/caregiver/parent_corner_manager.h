#pragma once

#include <functional>
#include <vector>

#include "app/shell/screen_component.h"

namespace lumora {

// The parents' corner: services (behind the parental gate), resources, the parent-led
// lessons and back to home. Each button slides the buttons out and acts after a wait.
class ParentCornerManager : public ScreenComponent {
 public:
  std::vector<engine::GameObject*> buttons;  // the buttons that slide (each with a MovingUI)

  void Describe(engine::Fields& f) override { f.Field("buttons", buttons); }
  void Bind(engine::Methods& m) override;

  void OpenServices();
  void OpenResources();
  void OpenAffirmations();
  void OpenPositiveQuotes();
  void OpenMyFlashcards();
  void OpenSocialNarratives();
  void OpenSpinners();
  void Back();
  void MoveInUI();
  void MoveOutUI();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void HandOver(double seconds, std::function<void(GameManager&)> action);
  engine::Routine After(double seconds, std::function<void(GameManager&)> action);
};

}  // namespace lumora
