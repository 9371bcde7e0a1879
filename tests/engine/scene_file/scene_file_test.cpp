/*
 * Loads scenes with the scene file loader and checks the objects built, the dump of a loaded scene
 * and the text of refusals. The fixture scene goes through the test engine's LoadScene, and its
 * objects are then found by paths of the form scene:parent/child. Bad scenes go through
 * BadScene::Load, which writes them to a temporary folder, calls SceneFileLoader directly and
 * turns its exception into a string. The expected values mirror the fixture scene's content, so
 * the two have to change together.
 */
#include "engine/scene_file/scene_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/support/fixture_components.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

using testing::FixtureAll;

TEST(SceneFile, FixtureLoadsWithEveryKindOfField) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("EngineFixture"));
  GameObject* holder = t.Find("EngineFixture:Root/Holder");
  ASSERT_TRUE(holder);
  const FixtureAll& c = *holder->Get<FixtureAll>();
  EXPECT_TRUE(c.flag);
  EXPECT_EQ(c.number, 42);
  // More than 32 bits are needed here: 1234567890123 is about 287 times 2^32, so a value read
  // through a 32-bit int would come back changed.
  EXPECT_EQ(c.big, 1234567890123);
  EXPECT_FLOAT_EQ(c.ratio, 0.5f);
  EXPECT_EQ(c.letter, 'q');
  EXPECT_EQ(c.label, "hello");
  EXPECT_EQ(c.point3, (Vec3{1, 2, 3}));
  EXPECT_EQ(c.tint, (Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(c.self, holder);
  GameObject* target = t.Find("EngineFixture:Root/Target");
  EXPECT_EQ(c.other, target);
  EXPECT_EQ(c.buddy, target->Get<FixtureAll>());
  ASSERT_TRUE(c.picture);
  EXPECT_EQ(c.picture->key, "bg_card_blue");
  ASSERT_TRUE(c.sound);
  EXPECT_EQ(c.sound->name(), "wrong");
  EXPECT_EQ(c.numbers, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(c.letters, (std::vector<char>{'x', 'y'}));
  EXPECT_EQ(c.record.values, (std::vector<int>{4, 5}));
  ASSERT_EQ(c.records.size(), 2u);
  EXPECT_EQ(c.records[1].name, "r2");
  EXPECT_EQ(c.objects, (std::vector<GameObject*>{target, nullptr}));
  EXPECT_FALSE(target->activeSelf());
  EXPECT_FLOAT_EQ(holder->transform().localEulerAngles().z, 45);

  // Invoke has to run the listed calls at once, as no frame follows before the check. Poke counts
  // 1 and PokeBy 3, which gives 4; skipping either would give less.
  c.clicked.Invoke();
  EXPECT_EQ(target->Get<FixtureAll>()->pokes, 4);  // Poke, then PokeBy 3
}

// Both cards hold an object named Face, so a reference shared between instances would point into
// the wrong card. CardA's Face reads "face A" and CardB's "face", which shows that an override
// reaches one instance only.
TEST(SceneFile, PrefabInstancesKeepTheirOwnReferencesAndTakeOverrides) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("EngineFixture"));
  GameObject* a = t.Find("EngineFixture:Root/CardA");
  GameObject* b = t.Find("EngineFixture:Root/CardB");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->Get<FixtureAll>()->self, a);
  EXPECT_EQ(a->Get<FixtureAll>()->child, a->Find("Face"));
  EXPECT_EQ(b->Get<FixtureAll>()->child, b->Find("Face"));
  EXPECT_EQ(a->Find("Face")->Get<FixtureAll>()->label, "face A");
  EXPECT_EQ(b->Find("Face")->Get<FixtureAll>()->label, "face");
  EXPECT_EQ(a->transform().localPosition(), (Vec3{5, 0, 0}));
  EXPECT_FALSE(b->activeSelf());
}

TEST(SceneFile, LoadsDumpsAndLoadsAgainToTheSameTree) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("EngineFixture"));
  const Json first = DumpScene(*t.scenes().Get("EngineFixture"), t.engine().registry());
  Scene& again = t.scenes().CreateScene("Again");
  // Build into a fresh scene; its references resolve within it.
  Json doc = first;
  doc["scene"] = "Again";
  t.scenes().loader().Build(again, doc, "dump");
  Json second = DumpScene(again, t.engine().registry());
  second["scene"] = "EngineFixture";
  EXPECT_EQ(first.dump(), second.dump());
  // Equality alone would also hold if both dumps left references out. The path has no scene
  // prefix, which lets the same document resolve inside Again.
  EXPECT_NE(first.dump().find("\"ref\":\"Root/Target\""), std::string::npos);
}

// A content folder with one scene file written by the test.
class BadScene : public ::testing::Test {
 protected:
  // The loader's reason for refusing the scene file (and the prefab "Part", when given).
  std::string Load(const std::string& text, const std::string& prefab = "") {
    dir_ = testing::MakeTempDir();
    std::filesystem::create_directories(dir_ / "scenes");
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before the loader opens it.
    std::ofstream(dir_ / "scenes" / "Bad.json") << text;
    if (!prefab.empty()) {
      std::filesystem::create_directories(dir_ / "prefabs");
      std::ofstream(dir_ / "prefabs" / "Part.json") << prefab;
    }
    SceneFileLoader loader(t_.engine().registry(), dir_);
    Scene scene(t_.engine(), "Bad");
    try {
      // Only SceneFileError counts as a refusal. Another exception type would escape, fail the
      // test and skip both remove_all calls.
      loader.Load(scene, "Bad");
    } catch (const SceneFileError& e) {
      std::filesystem::remove_all(dir_);
      return e.what();
    }
    std::filesystem::remove_all(dir_);
    return "";
  }
  testing::TestEngine t_;
  std::filesystem::path dir_;
};

TEST_F(BadScene, ErrorsNameTheFileTheObjectAndTheField) {
  struct Case {
    const char* text;
    std::vector<std::string> mentions;
  };
  // Nested objects are named by their path, so B inside A appears as A/B. List items carry an
  // index from zero, so a bad name in the first record appears as records[0].name.
  const Case cases[] = {
      {R"({"objects": [ {"name": "A",)", {"scenes/Bad.json", "bad JSON"}},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
       {"scenes/Bad.json", "object A/B", "unknown component 'Nope'"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "FixtureAll", "fields": {"nubmer": 1}}]}]})",
       {"scenes/Bad.json", "object A", "FixtureAll", "nubmer", "unknown field"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "FixtureAll", "fields": {"other": {"ref": "A/Missing"}}}]}]})",
       {"object A", "other", "dangling reference 'A/Missing'"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "FixtureAll", "fields": {"number": "ten"}}]}]})",
       {"object A", "number", "whole number"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "FixtureAll", "fields": {"clicked": [{"target": "A", "op": "Explode"}]}}]}]})",
       {"object A", "clicked", "no operation 'Explode'"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "FixtureAll", "fields": {"records": [{"name": 5}]}}]}]})",
       {"object A", "records[0].name", "expected a string"}},
      {R"({"objects": [{"prefab": "NoSuchPrefab"}]})",
       {"prefabs/NoSuchPrefab.json", "cannot be read"}},
      {R"([1, 2])", {"scenes/Bad.json", "not a JSON object"}},
  };
  for (const Case& c : cases) {
    const std::string error = Load(c.text);
    ASSERT_FALSE(error.empty()) << c.text;
    for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error;
  }
}

// A number beyond the range of a double stops a file being read: the loader refuses it with
// that reason, as it does any bad file, whether it is the scene's own file or a prefab it uses.
TEST_F(BadScene, ANumberBeyondTheRangeOfADoubleRefusesTheFileWithThatReason) {
  // The largest finite double is about 1.8e308, so 1e400 and -1e400 are both out of range. The
  // note case puts the number outside the objects, so the refusal comes from parsing, not from
  // filling a field. In the last case the message names the scene as well as its prefab.
  const struct {
    const char* scene;
    const char* prefab;
    std::vector<std::string> mentions;
  } cases[] = {
      {R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})",
       "",
       {"scenes/Bad.json", "bad JSON", "number overflow parsing '1e400'"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "FixtureAll", "fields": {"ratio": -1e400}}]}]})",
       "",
       {"scenes/Bad.json", "number overflow parsing '-1e400'"}},
      {R"({"scene": "Bad", "objects": [{"name": "A"}], "note": [1E+999]})",
       "",
       {"scenes/Bad.json", "number overflow parsing '1E+999'"}},
      {R"({"objects": [{"prefab": "Part"}]})",
       R"({"object": {"name": "P", "scale": [1, 1e400, 1]}})",
       {"scenes/Bad.json", "prefabs/Part.json", "bad JSON", "number overflow parsing '1e400'"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene);
    const std::string error = Load(c.scene, c.prefab);
    // An accepted file gives an empty string, in which none of the mentions is found, so this
    // check also catches a load that wrongly succeeds.
    for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error;
  }
}

TEST(SceneFile, AMalformedSceneFailsItsLoadAndLeavesTheEngineRunning) {
  testing::TestEngine t;
  // A failed load ends, within one frame, as an operation that is done but not succeeded. No scene
  // may stay registered under the name, and a later load has to work.
  auto op = t.scenes().LoadAdditive("../etc/passwd");
  t.Frame();
  EXPECT_TRUE(op->done());
  EXPECT_FALSE(op->succeeded());
  EXPECT_FALSE(t.scenes().Get("../etc/passwd"));
  EXPECT_TRUE(t.LoadScene("EngineFixture"));
}

}  // namespace
}  // namespace lumora::engine
