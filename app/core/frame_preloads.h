#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/core/shell_records.h"
#include "engine/assets/sprite.h"
#include "engine/core/routine.h"

namespace lumora::engine {
class Engine;
}

namespace lumora {

// The frame animations and letter frames every activity host preloads from the catalogue at
// start-up: GameManager for the app, the tests' fixture host without the main scene. The
// routines fill lists the host owns; they end with the host's object.
class FramePreloads {
 public:
  // Frames a letter's animation has, each in its own slot.
  static constexpr int kLetterFrames = 25;

  // Where the frames of a named animation go; nullptr drops them.
  using ListOf = std::function<std::vector<engine::SpritePtr>*(std::string_view)>;

  // Resolves "Animations", then loads frames <name>1..<name>N of every entry into its list;
  // a frame that fails is skipped. Sets loaded at the end.
  static engine::Routine LoadAnimations(engine::Engine& engine, std::vector<AnimationList> entries,
                                        ListOf listOf, bool& loaded);
  // Resolves "Alphabets", then loads frames <letter>1..<letter>25 of every letter into 25 slots
  // a letter, so a frame that fails leaves its slot empty and shifts nothing; counts the frames
  // loaded. Sets loaded at the end.
  static engine::Routine LoadLetterFrames(engine::Engine& engine, std::vector<char> letters,
                                          std::vector<engine::SpritePtr>& slots, int& counter,
                                          bool& loaded);
  // Frame k (0-24) of a letter a-z (either case) from those slots; nullptr for anything else.
  static engine::SpritePtr LetterFrame(const std::vector<engine::SpritePtr>& slots,
                                       std::string_view letter, int frame);
};

}  // namespace lumora
