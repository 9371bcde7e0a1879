#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/routine.h"

namespace lumora::engine {
class AssetCatalogue;
class AudioSource;
}  // namespace lumora::engine

namespace lumora {

// The letter sounds of a scene that plays letters: one slot per letter of a-z, slot i holding
// the clip of letter i. The clips are loaded one at a time, in the order of the scene's list
// of letters; a load that fails leaves only its own slot empty, and an empty slot plays
// nothing, so no letter ever sounds as another.
class LetterClips {
 public:
  static constexpr int kSlots = 26;

  // The slot a name selects: a name that is one letter a-z after ASCII lower-casing ("A" and
  // "a" give 0, "z" 25); -1 for any other name.
  static int SlotOf(std::string_view name);

  // Resolves the clips' label, then loads "<letter>_pronunciation" for each letter of the
  // list into its slot, each load awaited before the next. A routine of the scene that owns
  // the clips; it may still run while the first activities are played.
  engine::Routine Load(engine::AssetCatalogue& assets, std::string label,
                       std::vector<char> letters);

  // Plays the clip of a name on the source, cutting what it played before; nothing for a name
  // that selects no slot, an empty slot or no source.
  void Play(engine::AudioSource* source, std::string_view name) const;

  const engine::AudioClipPtr& clip(int slot) const {
    return slots_[static_cast<std::size_t>(slot)];
  }
  // The loads are done (each one succeeded or failed).
  bool done() const { return done_; }

 private:
  std::array<engine::AudioClipPtr, kSlots> slots_;
  bool done_ = false;
};

}  // namespace lumora
