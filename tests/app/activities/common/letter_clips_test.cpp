#include "app/activities/common/letter_clips.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

TEST(LetterClips, ANameSelectsASlotOnlyWhenItIsOneLetter) {
  struct Case {
    const char* name;
    int slot;
  };
  for (const Case& c : {Case{"a", 0}, Case{"A", 0}, Case{"y", 24}, Case{"z", 25}, Case{"Z", 25},
                        Case{"", -1}, Case{"ab", -1}, Case{"a_white", -1}, Case{"#", -1},
                        Case{"[", -1}, Case{"`", -1}, Case{"@", -1}, Case{"\xc3", -1}}) {
    EXPECT_EQ(LetterClips::SlotOf(c.name), c.slot) << c.name;
  }
}

// Holds the clips on an object of a scene, as a letter scene does.
class ClipHolder : public engine::Component {
 public:
  LetterClips clips;
  void Load(engine::AssetCatalogue& assets, std::vector<char> letters) {
    StartRoutine(clips.Load(assets, "L", std::move(letters)));
  }
};

TEST(LetterClips, AFailedLoadEmptiesOnlyItsOwnSlot) {
  testing::TestEngine t;
  auto& assets = t.engine().service<engine::AssetCatalogue>();
  const auto* a = assets.index().Find("a_pronunciation");
  ASSERT_NE(a, nullptr);
  const std::filesystem::path dir = a->file.parent_path();
  // b's file is missing; c and d load; '#' has no slot and is passed over.
  assets.UseCatalogue(R"({"labels": {"L": ["a_pronunciation", "c_pronunciation"]},
                          "entries": {
                            "a_pronunciation": {"file": "a_pronunciation.wav", "type": "audio"},
                            "b_pronunciation": {"file": "missing.wav", "type": "audio"},
                            "c_pronunciation": {"file": "c_pronunciation.wav", "type": "audio"},
                            "d_pronunciation": {"file": "d_pronunciation.wav", "type": "audio"}}})",
                      dir);
  engine::GameObject& go = t.scenes().CreateScene("Letters").CreateObject("Controller");
  auto& source = go.Add<engine::AudioSource>();
  auto& holder = go.Add<ClipHolder>();
  holder.Load(assets, {'a', 'b', '#', 'c', 'd'});
  ASSERT_TRUE([&] {
    for (int i = 0; i < 60 && !holder.clips.done(); ++i) t.Frame();
    return holder.clips.done();
  }());

  EXPECT_NE(holder.clips.clip(0), nullptr);
  EXPECT_EQ(holder.clips.clip(1), nullptr);
  ASSERT_NE(holder.clips.clip(2), nullptr);
  EXPECT_EQ(holder.clips.clip(2)->name(), "c_pronunciation");  // not moved up into b's slot
  EXPECT_EQ(holder.clips.clip(3)->name(), "d_pronunciation");

  // "C" plays c; b, which failed, and names that are not one letter play nothing.
  holder.clips.Play(&source, "C");
  EXPECT_EQ(source.clip, holder.clips.clip(2));
  for (const char* silent : {"b", "e", "cc", ""}) {
    holder.clips.Play(&source, silent);
    EXPECT_EQ(source.clip, holder.clips.clip(2)) << silent;
  }
  holder.clips.Play(nullptr, "a");  // no source: nothing
}

}  // namespace
}  // namespace lumora
