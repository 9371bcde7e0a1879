#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/activities/memory/memory_scenes.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

// The generated scene data of every memory scene, read back through the scene loader: each
// set of its range holds five activities of N pairs whose faces the bake made, no two cards
// of one side alike (a pair would then be found that the game does not count), and every
// card back and instruction set.
class MemoryContent : public ::testing::Test {
 protected:
  bool Known(const std::string& key) {
    return engine.engine().service<engine::AssetCatalogue>().index().Find(key) != nullptr;
  }

  template <class T>
  void CheckScene() {
    SCOPED_TRACE(T::kSceneName);
    ASSERT_TRUE(engine.LoadScene(T::kSceneName));
    T* c = engine.scenes().Get(T::kSceneName)->template FindFirst<T>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(Known(c->cardBack));
    ASSERT_EQ(static_cast<int>(c->sets.lists.size()), c->setRange().count);
    for (std::size_t s = 0; s < c->sets.lists.size(); ++s) {
      SCOPED_TRACE("set " + std::to_string(c->setRange().first + static_cast<int>(s)));
      const auto& set = c->sets.lists[s];
      ASSERT_EQ(set.size(), 5u);
      for (const auto& a : set) {
        std::set<std::string> questions, answers;
        for (int card = 0; card < c->cardCount(); ++card) {
          const std::string& key = a.Key(card);
          EXPECT_TRUE(Known(key)) << key;
          (card % 2 == 0 ? questions : answers).insert(key);
        }
        EXPECT_EQ(static_cast<int>(questions.size()), c->pairCount());
        EXPECT_EQ(static_cast<int>(answers.size()), c->pairCount());
        EXPECT_EQ(a.instruction, "Find the pairs.");
      }
    }
    engine.scenes().Unload(T::kSceneName);
    engine.Frame();
  }

  testing::TestEngine engine;
};

TEST_F(MemoryContent, EverySetOfTheTwoPairScenesDealsFiveActivities) {
  CheckScene<Memory1>();
  CheckScene<Memory9>();
  CheckScene<Memory11>();
  CheckScene<Memory13>();
  CheckScene<Memory15>();
}

TEST_F(MemoryContent, EverySetOfTheThreePairScenesDealsFiveActivities) {
  CheckScene<Memory2>();
  CheckScene<Memory3>();
  CheckScene<Memory18>();
  CheckScene<Memory20>();
  CheckScene<Memory5>();
  CheckScene<Memory10>();
  CheckScene<Memory12>();
  CheckScene<Memory14>();
  CheckScene<Memory16>();
}

}  // namespace
}  // namespace lumora
