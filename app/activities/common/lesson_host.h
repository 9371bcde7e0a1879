#pragma once

#include <string>
#include <vector>

#include "app/activities/common/activity_host.h"

namespace lumora {

struct MyFlashcardsOptions;

// What a lesson scene needs of the app's controller beyond what every scene needs: the category
// that chose what it shows, its own way out, and the flashcards the caregiver chose. GameManager
// implements it; activity scenes see only ActivityHost.
class LessonHost : public ActivityHost {
 public:
  // The lesson category string that chose what the open lesson shows ("animals", "gmhlevel2",
  // "narrative7", ...), by the lesson's scene name; "" for a lesson that takes none.
  virtual std::string LessonCategory(const std::string& sceneName) const = 0;
  // The lesson's own close: the scene is unloaded and the shell goes back to where the lesson
  // was opened from (its menu, the library in daily-lessons mode, or the parents' corner).
  virtual void CloseLesson(const std::string& sceneName) = 0;
  // The flashcards the caregiver chose last (empty: none remembered).
  virtual std::vector<MyFlashcardsOptions> RememberedFlashcards() const = 0;
  // Remembers a selection of flashcards and writes the stored file.
  virtual void RememberFlashcards(const std::vector<MyFlashcardsOptions>& cards) = 0;
};

}  // namespace lumora
