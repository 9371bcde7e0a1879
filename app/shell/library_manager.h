#pragma once

#include <array>
#include <functional>

#include "app/shell/screen_component.h"
#include "engine/assets/sprite.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// The library screen: the exercises tab with the eleven category tiles (their done counters
// and fill bars), the lessons tab, the daily-exercises and daily-lessons tiles, and the
// buttons that lead to the assignment screens. Every hand-over slides the screen's buttons
// out first and acts after a fixed wait.
class LibraryManager : public ScreenComponent {
 public:
  static constexpr int kCategories = 11;  // alphabets, spellings, identify nouns, memory,
                                          // matching, body parts, pre-maths, maths, time,
                                          // yes/no, sequence: the order of the tiles' bars

  engine::GameObject* buttonBack = nullptr;
  engine::GameObject* buttonLessonsExercises = nullptr;
  engine::SpritePtr bgButtonLeft;
  engine::SpritePtr bgButtonRight;
  engine::Text* textLessons = nullptr;
  engine::Text* textExercises = nullptr;
  engine::GameObject* dailyExercises = nullptr;
  engine::GameObject* dailyExercisesLoading = nullptr;
  engine::GameObject* dailyLessons = nullptr;
  engine::GameObject* dailyLessonsLoading = nullptr;
  engine::GameObject* viewLessons = nullptr;
  engine::GameObject* viewExercises = nullptr;
  std::array<engine::GameObject*, kCategories> categoryTiles{};  // uiAlphabets ... uiSequence
  int minValue = 0;
  bool selectedExercises = false;
  std::array<float, kCategories> fillProg{};  // fill targets
  std::array<float, kCategories> loadProg{};  // fills drawn

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  void MoveInUI();
  void MoveOutUI();
  void InitUi();
  void SelectExercises();
  void SelectLessons();
  void SwitchLessonsExercises();
  void InitDailyExercises();
  void InitDailyLessons();
  void DailyExercisesUIInit(bool open);
  void DailyLessonsUIInit(bool open);
  void OpenDailyExercises();
  void OpenDailyLessons();
  void AssignTodayExercises();
  void AssignTodayLessons();
  void OpenAssignDailyActivities();
  void OpenAssignDailyLessons();
  void Back();
  // Slides out and, 0.5 s later, opens the video library (animal videos and games).
  void OpenVideoLibrary();
  // (current − minValue) / (max − minValue); 1 or 0 when max equals minValue.
  float Normalise(int currentValue, int maxValue) const;

  // The category openers and closers (by the GameManager operation of the same name).
  void OpenCategory(const std::string& operation);
  void CloseCategory(const std::string& operation);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void HandOver(double seconds, std::function<void(const Services&)> action);
  engine::Routine After(double seconds, std::function<void(const Services&)> action);
  void Select(bool exercises);
};

}  // namespace lumora
