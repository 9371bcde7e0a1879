/*
 * Steps a test engine through small fixture scenes and checks what the demo, spelling and record
 * classes leave behind. The demo test follows one clock from the resolved label to the last placed
 * picture, so its steps add up and cannot be reordered. The other tests need no timing: they
 * compare returned text, count log lines and compare JSON.
 */
#include "app/shell/demo_manager.h"

#include <gtest/gtest.h>

#include "app/shell/spelling_handler.h"
#include "app/shell/test.h"
#include "app/shell/unused_code.h"
#include "app/shell/video_controller.h"
#include "engine/json/json_record.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

TEST(DemoManager, PlacesTheLabelsObjectsInARowOneASecondAfterTheResolution) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("DemoManagerFixture"));
  // The label of three pictures resolves on the next frame.
  t.Frame();
  auto& demo = *t.Find("DemoManagerFixture:Demo")->Get<DemoManager>();
  ASSERT_EQ(demo.remoteObjs.size(), 3u);
  EXPECT_EQ(t.Find("DemoManagerFixture:Canvas/Percent")->Get<engine::Text>()->text, "100%");
  auto placed = [&](std::size_t k) {
    return t.Find("DemoManagerFixture:" + demo.remoteObjs[k].key);
  };
  // Stops just short of the first second; the 0.1 step in the loop then brings the total to 1.05,
  // and the later steps reach 2.05 and 3.05, so each object is seen soon after it is due.
  t.Step(0.95);
  EXPECT_EQ(placed(0), nullptr);
  const float xs[] = {-10, -7.5f, -5};
  for (std::size_t k = 0; k < 3; ++k) {
    t.Step(k == 0 ? 0.1 : 1.0);
    ASSERT_NE(placed(k), nullptr) << k;
    EXPECT_EQ(placed(k)->transform().position().x, xs[k]);
    EXPECT_EQ(placed(k)->transform().position().y, 3);
    EXPECT_NE(placed(k)->Get<engine::SpriteRenderer>()->sprite, nullptr);
    if (k < 2) {
      EXPECT_EQ(placed(k + 1), nullptr) << k;
    }
  }
  demo.DisplayObject();
  EXPECT_EQ(t.Find("DemoManagerFixture:lion")->transform().position().x, 0);
}

TEST(DemoManager, ShowsProgressAsThePlatformWritesANumber) {
  EXPECT_EQ(DemoManager::PercentText(0), "0%");
  EXPECT_EQ(DemoManager::PercentText(0.5f), "50%");
  // A whole percentage is written without a decimal point, while 0.125 * 100 keeps its half.
  EXPECT_EQ(DemoManager::PercentText(0.125f), "12.5%");
}

TEST(SpellingHandler, ItsSceneLoadsAndItsHandlersOnlyLog) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("SpellingHandlerFixture"));
  auto* handler = t.Find("SpellingHandlerFixture:Spellings")->Get<SpellingHandler>();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->animationSprites_a.size(), 3u);
  EXPECT_NE(t.Find("SpellingHandlerFixture:Video")->Get<VideoController>(), nullptr);
  // Created after the scene has loaded, so messages from loading are not counted among the two.
  testing::LogCapture logs;
  handler->SpellingsBasicSet1To20OnAnimationLoopedFirstTime(nullptr, 1);
  handler->SpellingsBasicSet1To20OnAnimationLooped(nullptr, 2);
  EXPECT_EQ(logs.lines().size(), 2u);
}

TEST(AuxiliaryRecords, TheTestRecordCarriesItsIdAsJson) {
  lumora::Test record{"abc"};
  EXPECT_EQ(engine::ToJson(record), R"({"id":"abc"})");
  [[maybe_unused]] UnusedCode nothing;
}

}  // namespace
}  // namespace lumora
