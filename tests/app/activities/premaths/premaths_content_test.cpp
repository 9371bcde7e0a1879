#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/activities/premaths/premaths_scenes.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

using testing::TestEngine;

// The generated data of every pre-maths scene, read back through the scene loader: each set
// ID of its range selects five activities whose pictures are all baked, with exactly the
// answers a child can find. (Without the main scene the controllers stop at once.)
class PreMathsContent : public ::testing::Test {
 protected:
  bool Known(const std::string& key) {
    return engine.engine().service<engine::AssetCatalogue>().index().Find(key) != nullptr;
  }
  template <class T>
  T* Load() {
    EXPECT_TRUE(engine.LoadScene(T::kSceneName));
    T* c = engine.scenes().Get(T::kSceneName)->template FindFirst<T>();
    EXPECT_NE(c, nullptr);
    EXPECT_EQ(static_cast<int>(c->sets.lists.size()), c->setRange().count);
    EXPECT_EQ(c->SetsWithActivities(), c->setRange().count);
    return c;
  }
  // Every list of a tap scene: options baked, the right ones counted, the ringed pictures.
  template <class T>
  void CheckTapScene(int options, int minRight, int maxRight) {
    SCOPED_TRACE(T::kSceneName);
    T* c = Load<T>();
    ASSERT_NE(c, nullptr);
    for (const auto& set : c->sets.lists) {
      ASSERT_EQ(set.size(), 5u);
      for (const auto& a : set) {
        SCOPED_TRACE(a.instruction);
        EXPECT_FALSE(a.instruction.empty());
        int right = 0;
        std::string rightKey;
        for (int k = 0; k < options; ++k) {
          EXPECT_TRUE(Known(a.Option(k))) << a.Option(k);
          if (a.Answer(k)) {
            ++right;
            rightKey = a.Option(k);
          }
          if constexpr (requires { a.Final(k); }) {
            EXPECT_EQ(a.Final(k), a.Answer(k) ? a.Option(k) + "_right" : "");
            if (a.Answer(k)) {
              EXPECT_TRUE(Known(a.Final(k))) << a.Final(k);
            }
          }
        }
        EXPECT_GE(right, minRight);
        EXPECT_LE(right, maxRight);
        if constexpr (requires { a.final; }) {
          EXPECT_EQ(a.final, rightKey + "_right");
          EXPECT_TRUE(Known(a.final)) << a.final;
        }
        if constexpr (requires { a.question; }) {
          EXPECT_TRUE(Known(a.question)) << a.question;
        }
      }
    }
  }

  TestEngine engine;
};

TEST_F(PreMathsContent, EveryTapSetHasFiveActivitiesWithBakedPicturesAndTheirAnswers) {
  CheckTapScene<PreMaths1>(2, 1, 1);
  CheckTapScene<PreMaths4>(3, 1, 1);
  CheckTapScene<PreMaths9>(3, 1, 1);
  CheckTapScene<PreMaths6>(6, 2, 3);
  CheckTapScene<PreMaths11>(6, 2, 3);
}

// Big and small: one noun at two sizes, the big one at full size; the one asked for is right.
// Sizes come closer over the level, and its last sets count.
TEST_F(PreMathsContent, BigAndSmallAsksForTheSizeItFlags) {
  PreMaths1* c = Load<PreMaths1>();
  ASSERT_NE(c, nullptr);
  float firstSmall = 0, lastSmall = 0;
  for (std::size_t s = 0; s < c->sets.lists.size(); ++s) {
    for (const auto& a : c->sets.lists[s]) {
      if (a.instruction.rfind("Tap the one with more", 0) == 0) {
        EXPECT_GE(s, c->sets.lists.size() / 2) << "counting comes after sizes";
        continue;
      }
      ASSERT_EQ(a.option1, a.option2);
      const bool big = a.instruction.rfind("Tap the big ", 0) == 0;
      ASSERT_TRUE(big || a.instruction.rfind("Tap the small ", 0) == 0) << a.instruction;
      const float right = a.option1Ans ? a.option1Scale : a.option2Scale;
      const float other = a.option1Ans ? a.option2Scale : a.option1Scale;
      EXPECT_EQ(big, right > other) << a.instruction;
      const float small = std::min(a.option1Scale, a.option2Scale);
      if (s == 0) firstSmall = small;
      lastSmall = small;
    }
  }
  EXPECT_LT(firstSmall, lastSmall);
}

// Sizes into boxes: the three pictures of an activity are one noun at three different sizes.
TEST_F(PreMathsContent, EachBoxActivityIsOnePictureAtThreeSizes) {
  PreMaths2* c = Load<PreMaths2>();
  ASSERT_NE(c, nullptr);
  for (const auto& set : c->sets.lists) {
    ASSERT_EQ(set.size(), 5u);
    for (const auto& a : set) {
      EXPECT_TRUE(Known(a.answer1)) << a.answer1;
      EXPECT_EQ(a.answer1, a.answer2);
      EXPECT_EQ(a.answer2, a.answer3);
      EXPECT_EQ((std::set<float>{a.answer1Scale, a.answer2Scale, a.answer3Scale}).size(), 3u);
    }
  }
}

// A list naming a picture that is not baked stops the build, naming the scene and the key.
TEST(PreMathsGenerator, RefusesAListNamingAMissingPicture) {
  const std::filesystem::path source =
      std::filesystem::path(LUMORA_TEST_FIXTURES_DIR).parent_path().parent_path();
  testing::TempDir dir;
  const std::filesystem::path content = dir / "content";
  std::filesystem::copy(source / "content", content,
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path list = content / "premaths_drag.json";
  std::string text;
  {
    std::ifstream in(list);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  const std::string from = "\"boxes\": {\n  \"nouns\": [\"elephant\"";
  const auto at = text.find(from);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, from.size(), "\"boxes\": {\n  \"nouns\": [\"griffin\"");
  std::ofstream(list) << text;
  const std::string out = (dir / "log.txt").string();
  const std::string cmd = "python3 " + (source / "tools/content/generate.py").string() +
                          " --content " + content.string() + " --out " +
                          (dir / "out").string() + " > " + out + " 2>&1";
  EXPECT_NE(std::system(cmd.c_str()), 0);
  std::ifstream log(out);
  const std::string said((std::istreambuf_iterator<char>(log)), {});
  EXPECT_NE(said.find("PreMaths2"), std::string::npos) << said;
  EXPECT_NE(said.find("griffin"), std::string::npos) << said;
}

}  // namespace
}  // namespace lumora
