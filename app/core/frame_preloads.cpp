/*
 * Loads numbered sprite frames one after another and stores them for later use. Animation frames
 * are appended to lists the caller picks by name, while letter frames go to fixed slots that
 * LetterFrame later reads back by the same arithmetic. If the locations cannot be resolved, a
 * loader ends early and its loaded flag is left as it was.
 */
#include "app/core/frame_preloads.h"

#include <cctype>
#include <string>

#include "engine/assets/asset_catalogue.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"

namespace lumora {

// The engine and loaded are held by reference across many waits, so both must outlive the routine.
engine::Routine FramePreloads::LoadAnimations(engine::Engine& engine,
                                              std::vector<AnimationList> entries, ListOf listOf,
                                              bool& loaded) {
  engine::AssetCatalogue& assets = engine.service<engine::AssetCatalogue>();
  auto located = assets.ResolveLocations("Animations");
  co_await engine::Await(located);
  if (!located->succeeded()) {
    engine::Log::Info("no frame animations to preload");
    co_return;
  }
  engine::Log::Debug("animation locations: " + std::to_string(located->count()));
  co_await engine::Seconds(0.1);
  for (const AnimationList& entry : entries) {
    // A null list does not skip the entry: its frames are still requested, and then dropped.
    std::vector<engine::SpritePtr>* list = listOf(entry.animName);
    for (int n = 1; n <= entry.frameCount; ++n) {
      auto load = assets.LoadSprite(entry.animName + std::to_string(n));
      co_await engine::Await(load);
      if (!load->succeeded()) {
        engine::Log::Debug("ERROR : Load fail");
        continue;
      }
      if (list) list->push_back(load->value);
    }
  }
  loaded = true;
}

engine::Routine FramePreloads::LoadLetterFrames(engine::Engine& engine, std::vector<char> letters,
                                                std::vector<engine::SpritePtr>& slots, int& counter,
                                                bool& loaded) {
  engine::AssetCatalogue& assets = engine.service<engine::AssetCatalogue>();
  auto located = assets.ResolveLocations("Alphabets");
  co_await engine::Await(located);
  if (!located->succeeded()) {
    engine::Log::Info("no letter animations to preload");
    co_return;
  }
  engine::Log::Debug("letter locations: " + std::to_string(located->count()));
  slots.assign(letters.size() * kLetterFrames, nullptr);
  for (std::size_t k = 0; k < letters.size(); ++k) {
    for (int n = 1; n <= kLetterFrames; ++n) {
      auto load = assets.LoadSprite(std::string(1, letters[k]) + std::to_string(n));
      co_await engine::Await(load);
      if (!load->succeeded()) continue;
      // Frame numbers start at 1 and slots at 0: for the second letter, frame 3 goes to slot 1 *
      // 25 + 2 = 27.
      slots[k * kLetterFrames + static_cast<std::size_t>(n - 1)] = load->value;
      ++counter;
    }
  }
  loaded = true;
}

engine::SpritePtr FramePreloads::LetterFrame(const std::vector<engine::SpritePtr>& slots,
                                             std::string_view letter, int frame) {
  if (letter.size() != 1 || frame < 0 || frame >= kLetterFrames) return nullptr;
  // The cast matters because tolower is undefined for negative char values.
  const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0])));
  if (c < 'a' || c > 'z') return nullptr;
  // Counts from 'a', so the slots must have been loaded for letters in a to z order: "B" with
  // frame 2 reads slot 27.
  const std::size_t slot =
      static_cast<std::size_t>(c - 'a') * kLetterFrames + static_cast<std::size_t>(frame);
  // Before the slots are assigned the list is too short, and the answer is null.
  return slot < slots.size() ? slots[slot] : nullptr;
}

}  // namespace lumora
