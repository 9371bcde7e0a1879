#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/caregiver/lessons/lesson_scene.h"
#include "engine/core/math.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// The spinner wheel: eight pictures of one theme on the slices of a wheel. The child presses
// Spin; the wheel turns fast for a second, slows down and stops at a slice not shown yet,
// whose picture then shows large under the spinner's question. After all eight, the next
// press ends the lesson with "victory".
class Spinners : public LessonScene {
 public:
  static constexpr const char* kSceneName = "Spinners";
  static constexpr int kSpinners = 35;
  static constexpr int kSlices = 8;
  static constexpr const char* kSpinName = "Spin";

  // One spinner (only a list's first record is read).
  struct Activity {
    std::string question;
    engine::Color optionTint;
    std::vector<std::string> options;  // picture keys, at least kSlices
    void Describe(engine::Fields& f) {
      f.Field("question", question).Field("optionTint", optionTint).Field("options", options);
    }
  };
  // One slice of the wheel as the lesson plays it.
  struct SpinnerSlices {
    engine::GameObject* slice = nullptr;
    float angle = 0;  // the wheel's Z angle at which the arrow points at it
    bool done = false;
  };

  // --- Scene data.
  engine::GameObject* spinnerWheel = nullptr;  // inactive until the set-up
  engine::GameObject* spinnerArrow = nullptr;  // inactive until the set-up
  std::vector<engine::GameObject*> slices;     // its own sprite is its done mark, off at first
  std::vector<float> sliceAngles;
  engine::GameObject* spin = nullptr;  // named "Spin", with a box collider; inactive at first
  engine::SpritePtr spriteSpin, spriteSpinEmpty;
  engine::Text* instructionTitle = nullptr;
  std::array<std::vector<Activity>, kSpinners> _activitiesSpinner;

  // --- State.
  std::vector<Activity> _activities;
  std::vector<SpinnerSlices> _thisSpinner;
  float rotSpeed = 0;
  float spinTime = 0;
  bool isSpinning = false;
  bool constantSpeedPhase = false, slowSpeedPhase = false, finishSpeedPhase = false;
  int targetSliceIndex = 0;
  float targetAngle = 0;
  int spinNumber = 0;
  bool allDone = false;

  Spinners() : LessonScene(kSceneName) {}

  void Describe(engine::Fields& f) override;
  int ItemCount() const override { return _activities.empty() ? 0 : 1; }
  // The wheel's Z angle, in [0, 360).
  float WheelAngle() const;
  // Whether the wheel is set up and waits for Spin.
  bool ready() const { return ready_ && !isSpinning; }

 protected:
  void Start() override { StartLesson(); }
  void Update() override;
  void ChooseList(const std::string& lessonString) override;
  engine::Routine ShowItem(int index) override;

 private:
  void PressSpin();
  void Turn(float degrees);
  void Stop();
  engine::Routine ActivityWin();
  void SetSpinSprite(const engine::SpritePtr& sprite);

  bool ready_ = false;  // the set-up is done and the record has its eight pictures
};

}  // namespace lumora
