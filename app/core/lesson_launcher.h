#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"

namespace lumora::engine {
class GameObject;
}  // namespace lumora::engine

namespace lumora {

class GameManager;
struct MyFlashcardsOptions;

// Lessons: the lesson category strings, the openers and closers of the lesson scenes and the
// daily lesson.
// GameManager owns it and forwards the names it gives.
class LessonLauncher {
 public:
  explicit LessonLauncher(GameManager& gm) : gm_(gm) {}

  // --- Lesson category strings: "" while their lesson is not open.
  std::string slideshowCategory;
  std::string goodMannersHabitsCategory;
  std::string articulationCategory;
  std::string spinnerCategory;
  std::string socialNarrative;

  // --- Play modes and the return from a set.
  std::string LessonCategory(const std::string& sceneName) const;
  void CloseLesson(const std::string& sceneName);
  void RememberFlashcards(const std::vector<MyFlashcardsOptions>& cards);

  // --- Lessons. An opener loads its lesson scene over the shell; the scene calls the closer
  // with its own scene name when it ends, and the closer runs once. A launch while a set or
  // lesson scene is loading or open is ignored, and a lesson scene that does not load takes
  // its closer's path at once, so the menu it came from is usable again.
  void OpenSlideshow(const std::string& category);
  void CloseSlideshow(const std::string& sceneName);
  void OpenGoodMannersHabits(const std::string& category);
  void CloseGoodMannersHabits(const std::string& sceneName);
  void OpenSocialNarratives(const std::string& category);
  void CloseSocialNarratives(const std::string& sceneName);
  void OpenArticulation(const std::string& category);
  void CloseArticulation(const std::string& sceneName);
  void OpenSpinners(const std::string& category);
  void CloseSpinners(const std::string& sceneName);
  void OpenAffirmations();
  void CloseAffirmations(const std::string& sceneName);
  void OpenPositiveQuotes();
  void ClosePositiveQuotes(const std::string& sceneName);
  void OpenMyFlashcards();
  void CloseMyFlashcards(const std::string& sceneName);
  // The assigned daily lesson: its keyword (white space removed, case kept) picks a
  // slideshow or good-manners level; any other keyword opens nothing.
  void OpenDailyLessons();
  void CloseDailyLessons();
  engine::Routine MovingToDailyLessons();

  // --- Inner steps and state.
  // Loads a lesson scene as the one open scene; when it does not load, close runs.
  void LoadLesson(const std::string& scene, void (LessonLauncher::*close)(const std::string&));
  // Whether a lesson closer acts: its scene is the one being opened, or it is loaded.
  bool LessonCloses(const std::string& sceneName);
  // The steps every closer begins with: camera and event system on, the scene unloaded.
  void LeaveLesson(const std::string& sceneName);
  // A lesson opened from its category menu: the chosen category kept, the menu and the event
  // system off, the scene loaded. Its closer clears the category and shows the menu again.
  void OpenFromMenu(const char* scene, std::string& category, const std::string& chosen,
                    engine::GameObject* menu, void (LessonLauncher::*close)(const std::string&));
  void CloseToMenu(const std::string& sceneName, std::string& category, engine::GameObject* menu);
  // Back to the lesson's menu, or in the daily lesson to the library (leaving the mode).
  void ReturnFromLesson(engine::GameObject* menu);
  // Back to the parents' corner with the main canvas on.
  void ReturnToParentCorner();

 private:
  GameManager& gm_;
};

}  // namespace lumora
