/*
 * Loads scenes one after another in a bare test engine and checks the set lists their controllers
 * hold, without tapping or playing anything. Both tests only name scene classes and bounds;
 * CheckScene does the work and picks its checks at compile time from the fields an activity record
 * has. A failed ASSERT ends the check of that one scene, and the calls after it still run.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "app/activities/choice/identify_scenes.h"
#include "app/activities/choice/yes_no_scenes.h"
#include "engine/assets/asset_catalogue.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

using testing::TestEngine;

// The generated scene data of every picture-choice scene, read back through the scene loader:
// each set ID of its range selects five activities that a child can play and win. (Without the
// main scene the controllers find no GameManager and stop at once, which they log.)
class ChoiceContent : public ::testing::Test {
 protected:
  // Looks the key up in the asset index only, so a misspelt key is caught without loading the
  // picture.
  bool Known(const std::string& key) {
    return engine.engine().service<engine::AssetCatalogue>().index().Find(key) != nullptr;
  }
  static bool Ends(const std::string& text, char c) { return !text.empty() && text.back() == c; }

  template <class T>
  void CheckScene(int minRight, int maxRight) {
    SCOPED_TRACE(T::kSceneName);
    ASSERT_TRUE(engine.LoadScene(T::kSceneName));
    T* c = engine.scenes().Get(T::kSceneName)->template FindFirst<T>();
    ASSERT_NE(c, nullptr);
    const SetRange& range = c->setRange();
    ASSERT_GT(range.count, 0);
    // The lists are indexed by offset from the range's first ID, so the counts must match before
    // the loop indexes them. With a first ID of 1201, offset 2 is traced as set 1203.
    ASSERT_EQ(static_cast<int>(c->sets.lists.size()), range.count);
    for (int s = 0; s < range.count; ++s) {
      SCOPED_TRACE("set " + std::to_string(range.first + s));
      const auto& set = c->sets.lists[static_cast<std::size_t>(s)];
      ASSERT_EQ(set.size(), 5u);
      std::set<std::pair<std::string, std::string>> seen;
      for (const auto& a : set) {
        SCOPED_TRACE(a.instruction);
        if constexpr (requires { a.yes; }) {
          EXPECT_TRUE(Known(a.question)) << a.question;
          // Exactly one of the two flags may be set; both true or both false fails.
          EXPECT_NE(a.yes, a.no);
          EXPECT_TRUE(Ends(a.instruction, '?'));
          seen.insert({a.question, a.instruction});
        } else {
          int right = 0;
          for (int k = 0; k < OptionCount(a); ++k) {
            EXPECT_TRUE(Known(a.Option(k))) << a.Option(k);
            right += a.Answer(k) ? 1 : 0;
            if constexpr (requires { a.question; }) {
              // The picture asked about must not also be offered as an option.
              EXPECT_NE(a.Option(k), a.question);
            }
          }
          if constexpr (requires { a.question; }) {
            EXPECT_TRUE(Known(a.question)) << a.question;
          }
          EXPECT_GE(right, minRight);
          EXPECT_LE(right, maxRight);
          EXPECT_TRUE(Ends(a.instruction, '.') || Ends(a.instruction, '?'));
          // Here the instruction alone tells activities apart, whereas a yes/no activity may
          // repeat its instruction with another picture.
          seen.insert({"", a.instruction});
        }
      }
      EXPECT_EQ(seen.size(), 5u) << "five different activities";
    }
    engine.scenes().Unload(T::kSceneName);
    engine.Frame();
  }
  template <class A>
  static int OptionCount(const A&) {
    // Six is tested before four, because a record with both fields would otherwise count as four
    // and leave its last two options unchecked.
    if constexpr (requires(A x) { x.option6; }) return 6;
    if constexpr (requires(A x) { x.option4; }) return 4;
    return 3;
  }

  TestEngine engine;
};

TEST_F(ChoiceContent, EverySetOfTheIdentifyLevelsAsksForOneToFourPictures) {
  CheckScene<IdentifyAnimals1>(1, 1);
  CheckScene<IdentifyFruitsVegetables1>(1, 1);
  CheckScene<IdentifyVehicles1>(1, 1);
  CheckScene<IdentifyFood1>(1, 1);
  CheckScene<IdentifyToys1>(1, 1);
  CheckScene<IdentifyAnimals2>(2, 4);
  CheckScene<IdentifyFruitsVegetables2>(2, 4);
  CheckScene<IdentifyVehicles2>(2, 4);
  CheckScene<IdentifyFood2>(2, 4);
  CheckScene<IdentifyToys2>(2, 4);
  CheckScene<IdentifyAnimals3>(1, 2);
  CheckScene<IdentifyFruitsVegetables3>(1, 2);
  CheckScene<IdentifyVehicles3>(1, 2);
  CheckScene<IdentifyFood3>(1, 2);
  CheckScene<IdentifyToys3>(1, 2);
}

TEST_F(ChoiceContent, EverySetOfTheYesNoLevelsAsksFiveQuestionsWithOneAnswer) {
  // The bounds are unused here, since the yes/no branch never counts right options.
  CheckScene<YesNo1>(0, 0);
  CheckScene<YesNo2>(0, 0);
  CheckScene<YesNo3>(0, 0);
  CheckScene<YesNo4>(0, 0);
}

}  // namespace
}  // namespace lumora
