/*
 * Maps a letter to one of 26 slots, fills the slots by awaited loads and plays a slot on a given
 * source. Load and Play both go through SlotOf, so a clip is found under the index it was stored
 * at.
 */
#include "app/activities/common/letter_clips.h"

#include <utility>

#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"

namespace lumora {

int LetterClips::SlotOf(std::string_view name) {
  if (name.size() != 1) return -1;
  char c = name.front();
  // 'C' becomes 'c' and gives slot 2; a digit passes unchanged and fails the range test below.
  if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return c >= 'a' && c <= 'z' ? c - 'a' : -1;
}

engine::Routine LetterClips::Load(engine::AssetCatalogue& assets, std::string label,
                                  std::vector<char> letters) {
  done_ = false;
  auto located = assets.ResolveLocations(label);
  co_await engine::Await(located);  // a failed lookup still lets every clip be tried
  for (const char letter : letters) {
    const int slot = SlotOf(std::string_view(&letter, 1));
    if (slot < 0) continue;
    auto load = assets.LoadAudio(std::string(1, letter) + "_pronunciation");
    co_await engine::Await(load);
    // A failed load writes null over whatever the slot held before, so a second Load can also
    // empty a slot.
    slots_[static_cast<std::size_t>(slot)] = load->succeeded() ? load->value : nullptr;
  }
  done_ = true;
}

void LetterClips::Play(engine::AudioSource* source, std::string_view name) const {
  const int slot = SlotOf(name);
  // The slot is tested before it is used as an index, since -1 cast to size_t would lie far
  // outside the array.
  if (!source || slot < 0 || !slots_[static_cast<std::size_t>(slot)]) return;
  source->clip = slots_[static_cast<std::size_t>(slot)];
  source->Play();
}

}  // namespace lumora
