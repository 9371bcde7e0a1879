#pragma once

#include <string>

#include "engine/core/fields.h"

namespace lumora {

// One flashcard of the caregiver's selection. It is stored in the player file as
// "MyFlashcards+Options", so its three fields and their order belong to that file's format.
// Code names it MyFlashcards::Options.
struct MyFlashcardsOptions {
  std::string name;     // text shown on the card's item
  std::string picture;  // asset key of the card's picture
  std::string audio;    // asset key of the card's sound

  // The fields in declaration order.
  void Describe(engine::Fields& f);
  // Two cards are equal when all three texts are.
  bool operator==(const MyFlashcardsOptions&) const = default;
};

}  // namespace lumora
