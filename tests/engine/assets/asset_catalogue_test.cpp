/*
 * Runs the asset catalogue inside a test engine, mostly on the baked assets. Loads and label
 * lookups return an operation that is still open when the call returns and completes in the next
 * t.Frame(), so the tests check it on both sides of that step. A failed operation is also done,
 * but has not succeeded and holds no value. Resource and SpriteByKey answer at once, with null for
 * a name they do not have.
 */
#include "engine/assets/asset_catalogue.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "tests/support/fixture_components.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// Collects warning lines while it lives.
class LogLines {
 public:
  LogLines() {
    id_ = Log::AddSink([this](LogLevel level, std::string_view line) {
      // Lines below warning level are dropped, so Count does not see ordinary messages that name
      // the same key.
      if (level >= LogLevel::kWarning) lines.emplace_back(line);
    });
  }
  ~LogLines() { Log::RemoveSink(id_); }
  int Count(std::string_view part) const {
    int n = 0;
    // Counts lines, not occurrences: a line that holds the text twice adds 1.
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

struct LabelCase {
  const char* label;
  std::size_t count;
};

class LabelResolution : public ::testing::TestWithParam<LabelCase> {};

TEST_P(LabelResolution, CompletesOnALaterFrameWithTheLabelsCount) {
  testing::TestEngine t;
  auto& cat = t.engine().service<AssetCatalogue>();
  auto op = cat.ResolveLocations(GetParam().label);
  int handled = 0;
  // Registered before the frame. A counter instead of a flag shows that the handler ran exactly
  // once.
  op->OnCompleted([&](AsyncOp&) { ++handled; });
  EXPECT_FALSE(op->done());
  EXPECT_EQ(op->progress(), 0.0f);
  t.Frame();
  ASSERT_TRUE(op->succeeded()) << op->error();
  EXPECT_EQ(op->count(), GetParam().count);
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(handled, 1);
}

// The numbers follow the baked catalogue: adding or removing an asset under one of these labels
// means changing its count here.
INSTANTIATE_TEST_SUITE_P(BakedLabels, LabelResolution,
                         ::testing::Values(LabelCase{"Alphabets", 650}, LabelCase{"Resources", 10},
                                           LabelCase{"Feedback", 9},
                                           LabelCase{"Pronunciations", 26},
                                           LabelCase{"Animation_penguinWave", 25}));

TEST(AssetCatalogue, AnimationFramesAreKeyedByNameAndNumber) {
  testing::TestEngine t;
  const auto& index = t.engine().service<AssetCatalogue>().index();
  for (const char* key : {"penguinWave1", "penguinWave25", "cardFlip1", "lineDraw1", "a1", "a25",
                          "z25", "gorillaIdle1"}) {
    ASSERT_NE(index.Find(key), nullptr) << key;
    EXPECT_EQ(index.Find(key)->type, AssetType::kSprite) << key;
  }
  // Frame numbers start at 1 and end at the last picture, so "a26" and "penguinWave0" are both
  // just outside the range.
  EXPECT_EQ(index.Find("a26"), nullptr);
  EXPECT_EQ(index.Find("penguinWave0"), nullptr);
}

TEST(AssetCatalogue, UnknownLabelFailsAndStillRunsItsHandler) {
  testing::TestEngine t;
  auto op = t.engine().service<AssetCatalogue>().ResolveLocations("NoSuchLabel");
  bool handled = false;
  // Handlers run on failure too, and by then the operation already counts as done, so code that
  // waits for a label is not left waiting.
  op->OnCompleted([&](AsyncOp& o) { handled = o.done(); });
  t.Frame();
  EXPECT_TRUE(handled);
  EXPECT_TRUE(op->done());
  EXPECT_FALSE(op->succeeded());
  EXPECT_EQ(op->count(), 0u);
}

TEST(AssetCatalogue, SpriteLoadCompletesOnTheNextFrameWithItsPicture) {
  testing::TestEngine t;
  auto& cat = t.engine().service<AssetCatalogue>();
  auto op = cat.LoadSprite("lion");
  EXPECT_FALSE(op->done());
  t.Frame();
  ASSERT_TRUE(op->succeeded()) << op->error();
  ASSERT_TRUE(op->value && op->value->texture);
  EXPECT_EQ(op->value->key, "lion");
  EXPECT_EQ(op->value->width, 512);
  EXPECT_EQ(op->value->height, 512);
  // A picture, not an empty square: some pixels are opaque, the corners clear.
  const auto& px = op->value->texture->pixels();
  EXPECT_EQ(px[3], 0);
  // Four bytes a pixel with alpha last: row 256, column 256 starts at byte 525312, and its alpha
  // is byte 525315. px[3] above is the alpha of the top left corner.
  const std::size_t centre = (256 * 512 + 256) * 4;
  EXPECT_EQ(px[centre + 3], 255);
}

TEST(AssetCatalogue, AFailedLoadLeavesTheSpriteShownBefore) {
  testing::TestEngine t;
  auto& cat = t.engine().service<AssetCatalogue>();
  auto first = cat.LoadSprite("apple");
  t.Frame();
  ASSERT_TRUE(first->succeeded());
  // The keys below fail in different ways: unknown, the name of a sound, empty, a path out of the
  // folder, and "Apple", which differs from a real key only in case.
  SpritePtr shown = first->value;
  // What a scene does: put the picture on only when its load succeeded.
  for (const std::string key : {"no_such_key", "wrong", "", "../catalog.json", "Apple"}) {
    auto op = cat.LoadSprite(key);
    op->OnCompleted([&](AsyncOp& o) {
      // The cast holds because this handler is set only on operations from LoadSprite.
      if (o.succeeded()) shown = static_cast<SpriteLoad&>(o).value;
    });
    t.Frame();
    EXPECT_TRUE(op->done()) << key;
    EXPECT_FALSE(op->succeeded()) << key;
    EXPECT_EQ(op->value, nullptr) << key;
    EXPECT_EQ(shown->key, "apple") << key;
  }
}

TEST(AssetCatalogue, CachedSpritesAreSharedAndStillCompleteOnTheNextFrame) {
  testing::TestEngine t;
  auto& cat = t.engine().service<AssetCatalogue>();
  auto a = cat.LoadSprite("bg_card_blue");
  t.Frame();
  ASSERT_TRUE(a->succeeded());
  auto again = cat.LoadSprite("bg_card_blue");
  auto other = cat.LoadSprite("cardBack");  // the same picture under another key
  // Even a cached sprite waits for the frame, so callers can rely on one order of events whether
  // or not the picture was loaded before.
  EXPECT_FALSE(again->done());
  t.Frame();
  ASSERT_TRUE(again->succeeded() && other->succeeded());
  EXPECT_EQ(again->value, a->value);
  // The two keys give separate sprites, each with its own key, over one shared texture; the same
  // key gives the very same sprite.
  EXPECT_EQ(other->value->texture, a->value->texture);
  EXPECT_EQ(other->value->key, "cardBack");
}

TEST(AssetCatalogue, LoadsAudioClipsByKey) {
  testing::TestEngine t;
  auto& cat = t.engine().service<AssetCatalogue>();
  auto clip = cat.LoadAudio("a_pronunciation");
  auto word = cat.LoadAudio("lion_audio");
  // The key exists, but as a sprite. Asking for it as audio fails and does not disturb the two
  // loads started beside it.
  auto notAudio = cat.LoadAudio("lion");
  t.Frame();
  ASSERT_TRUE(clip->succeeded()) << clip->error();
  EXPECT_EQ(clip->value->name(), "a_pronunciation");
  EXPECT_EQ(clip->value->channels(), 1);
  EXPECT_GT(clip->value->length(), 0.2);
  EXPECT_LT(clip->value->length(), 1.5);
  ASSERT_TRUE(word->succeeded());
  EXPECT_FALSE(notAudio->succeeded());
}

TEST(AssetCatalogue, FeedbackSoundsAreBuiltInResources) {
  testing::TestEngine t;
  auto& cat = t.engine().service<AssetCatalogue>();
  for (const char* name : {"activityWin", "victory", "wrong", "amazing2", "excellent4", "good1",
                           "nice6", "wellDone4", "wow1"}) {
    // No frame is stepped: built-in sounds are there as soon as they are asked for.
    AudioClipPtr c = cat.Resource(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->name(), name);
    EXPECT_GT(c->length(), 0.2) << name;
    EXPECT_LT(c->length(), 2.0) << name;  // praise and jingles stay short
  }
  LogLines log;
  EXPECT_EQ(cat.Resource("lion_audio"), nullptr);  // a catalogue clip, not a resource
}

TEST(AssetCatalogue, ListedFilesStayInsideTheAssetsFolder) {
  testing::TestEngine t;
  auto& cat = t.engine().service<AssetCatalogue>();
  const auto dir = testing::MakeTempDir();
  // Replaces the baked index with four entries whose paths are taken relative to `dir`. Those that
  // climb out of the folder or are absolute are left out of the index.
  cat.UseCatalogue(R"({"labels": {"L": ["gone", "out", "abs", "ok"]},
                       "entries": {"gone": {"file": "missing.png", "type": "sprite"},
                                   "out": {"file": "../x.png", "type": "sprite"},
                                   "abs": {"file": "/etc/passwd", "type": "sprite"},
                                   "ok": {"file": "sub/ok.wav", "type": "audio"}}})",
                   dir);
  EXPECT_EQ(cat.index().Find("out"), nullptr);
  EXPECT_EQ(cat.index().Find("abs"), nullptr);
  ASSERT_NE(cat.index().Find("ok"), nullptr);
  EXPECT_EQ(cat.index().Find("ok")->file, dir / "sub" / "ok.wav");
  auto label = cat.ResolveLocations("L");
  auto gone = cat.LoadSprite("gone");
  t.Frame();
  // "gone" and "ok" remain of the four. Neither file exists, because the index does not check
  // that; a missing file shows only when it is loaded, as "gone" does below.
  EXPECT_EQ(label->count(), 2u);  // the unsafe entries are not in the index at all
  EXPECT_TRUE(gone->done());
  EXPECT_FALSE(gone->succeeded());
  std::filesystem::remove_all(dir);
}

TEST(AssetCatalogue, SceneDataNamesSpritesAndClipsByKey) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("EngineFixture"));
  // The holder's picture and sound are already filled in when LoadScene returns, and the scene's
  // code has no operation to wait for.
  auto* holder = t.Find("Root/Holder")->Get<testing::FixtureAll>();
  ASSERT_TRUE(holder->picture && holder->picture->texture);
  EXPECT_EQ(holder->picture->key, "bg_card_blue");
  ASSERT_NE(holder->sound, nullptr);
  EXPECT_EQ(holder->sound->name(), "wrong");
  EXPECT_FALSE(holder->sound->samples().empty());
}

TEST(AssetCatalogue, AMissingSceneKeyGivesNothingAndOneLogLine) {
  testing::TestEngine t;
  auto& cat = t.engine().service<AssetCatalogue>();
  LogLines log;
  EXPECT_EQ(cat.SpriteByKey("no_such_picture"), nullptr);
  // The second lookup gives null again but adds no line, so a scene that keeps asking for a
  // missing key does not flood the log.
  EXPECT_EQ(cat.SpriteByKey("no_such_picture"), nullptr);
  EXPECT_EQ(log.Count("no_such_picture"), 1);
  EXPECT_NE(cat.SpriteByKey("lion"), nullptr);
}

}  // namespace
}  // namespace lumora::engine
