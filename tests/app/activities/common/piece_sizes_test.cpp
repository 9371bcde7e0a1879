// The pieces a child taps, drags or draws from are big enough for a small finger (at least 180
// reference pixels each way) and stand apart, on the screens the activities are played on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/world2d/box_collider_2d.h"
#include "tests/support/fixture_app.h"
#include "tests/support/layout.h"

namespace lumora {
namespace {

using testing::ColliderBoxOf;
using testing::Describe;
using testing::ScreenBox;

struct PieceCase {
  const char* scene;
  int setId;
};

// The pre-maths pieces whose size is part of the question: the small picture is the right
// answer as often as the big one, and must still be easy to tap or drag.
const PieceCase kCases[] = {
    {"PreMaths1", 601},
    {"PreMaths2", 634},
};

// Every object of the scene that takes the pointer now: active, with an enabled collider.
void CollectTargets(engine::GameObject& go, std::vector<engine::GameObject*>& out) {
  if (!go.activeInHierarchy()) return;
  if (const auto* box = go.Get<engine::BoxCollider2D>(); box && box->enabled()) out.push_back(&go);
  for (const auto& child : go.children()) CollectTargets(*child, out);
}

class PieceSizes : public ::testing::TestWithParam<std::tuple<PieceCase, engine::ScreenSize>> {};

TEST_P(PieceSizes, EveryPieceIsAChildsTargetAndTheyStandApart) {
  const auto& [c, size] = GetParam();
  testing::FixtureApp app(size);
  ASSERT_TRUE(app.OpenSet(c.setId));
  std::vector<engine::GameObject*> targets;
  const auto collect = [&] {
    targets.clear();
    if (engine::Scene* s = app.scenes().Get(c.scene)) {
      for (const auto& root : s->roots()) CollectTargets(*root, targets);
    }
    return !targets.empty();
  };
  ASSERT_TRUE(app.StepUntil(collect, 10)) << "no piece takes the pointer in " << c.scene;
  app.Step(1.5);  // the showing ends, every piece in place
  collect();
  const float least = 180 * testing::ScreenScale(app) - 1;
  std::vector<ScreenBox> boxes;
  for (engine::GameObject* go : targets) {
    const auto box = ColliderBoxOf(app, *go);
    ASSERT_TRUE(box) << go->name();
    EXPECT_GE(box->size().x, least) << go->name() << " " << Describe(*box);
    EXPECT_GE(box->size().y, least) << go->name() << " " << Describe(*box);
    boxes.push_back(*box);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      EXPECT_FALSE(testing::Overlap(boxes[i], boxes[j]))
          << targets[i]->name() << " " << Describe(boxes[i]) << " and " << targets[j]->name() << " "
          << Describe(boxes[j]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PieceSizes,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::ValuesIn(testing::kLayoutSizes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).scene) + "_" +
                                  testing::SizeName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace lumora
