#pragma once

#include <string>
#include <vector>

#include "app/shell/panel_animator.h"
#include "app/shell/screen_component.h"
#include "engine/core/random.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// The parental gate: a sum an adult answers before the services open or the account is
// deleted. A wrong answer only brings a new sum; attempts are not counted.
class ParentLockManager : public ScreenComponent {
 public:
  PanelAnimator animator;  // the owl
  engine::Text* infoText = nullptr;
  engine::Text* questionText = nullptr;
  engine::GameObject* answer = nullptr;
  engine::GameObject* option2 = nullptr;
  engine::GameObject* option3 = nullptr;
  std::vector<engine::Vec3> optionPos;  // anchored positions of the three answer slots
  int question1 = 0, question2 = 0, ans = 0, opt2 = 0, opt3 = 0;

  // Shared by every gate; tests seed it.
  static engine::Random rng;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  void CreateQuestion();
  void CheckAnswer(const std::string& val);
  void Close();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Correct();
  engine::Routine Wrong();
  void Paint(engine::GameObject* button, engine::Color fill, engine::Color ink);
};

}  // namespace lumora
