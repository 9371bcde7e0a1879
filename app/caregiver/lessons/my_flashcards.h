#pragma once

#include "app/caregiver/my_flashcards_options.h"

namespace lumora {

// The flashcards lesson. For now it only names its card record; the lesson's controller joins
// it here.
class MyFlashcards {
 public:
  // One flashcard (name, picture key, audio key).
  using Options = MyFlashcardsOptions;
};

}  // namespace lumora
