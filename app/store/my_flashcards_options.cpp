/*
 * Lists a flashcard's three texts in the order they are stored.
 */
#include "app/store/my_flashcards_options.h"

namespace lumora {

void MyFlashcardsOptions::Describe(engine::Fields& f) {
  f.Field("name", name).Field("picture", picture).Field("audio", audio);
}

}  // namespace lumora
