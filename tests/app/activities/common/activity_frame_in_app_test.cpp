#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/choice/identify_scenes.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;

constexpr engine::Color kDotDone{0.0f, 0.4901961f, 1.0f, 1.0f};
constexpr const char* kScene = "IdentifyAnimals1";

// The buttons of every activity scene: the corner buttons, the instruction panel's close and
// the finish panel's Replay, Next and Home, all pressed on the screen as a child presses them,
// in a real scene reached from the home screen.
class ActivityFrameButtons : public ::testing::Test {
 protected:
  IdentifyAnimals1* Scene() {
    engine::Scene* s = app.scenes().Get(kScene);
    return s ? s->FindFirst<IdentifyAnimals1>() : nullptr;
  }
  std::string Frame(const std::string& path) { return std::string(kScene) + ":Frame/" + path; }
  // Taps the right picture of each activity left, until the set is won.
  void WinTheSet() {
    while (Scene() && Scene()->currentActivity < Scene()->ActivityCount()) {
      child.WaitForScene(kScene);
      const auto& a = Scene()->_activities[static_cast<std::size_t>(Scene()->currentActivity)];
      const int right = a.option1Ans ? 1 : a.option2Ans ? 2 : 3;
      const int before = Scene()->currentActivity;
      ASSERT_TRUE(child.Tap(std::string(kScene) + ":Option" + std::to_string(right)));
      ASSERT_TRUE(app.StepUntil([&] { return Scene()->currentActivity != before; }));
    }
  }
  bool FinishPanelOn() { return Scene() && Scene()->finishPanel->activeSelf(); }

  TestApp app;
  Child child{app};
};

TEST_F(ActivityFrameButtons, SpeakerInstructionAndBackWorkByPointer) {
  child.OpenSetFromHome("IdentifyNouns", "Animals", 1201);
  child.WaitForScene(kScene);
  const std::string instruction = Scene()->_activities[0].instruction;

  // The speaker says the instruction again.
  const auto spoken = app.voice().texts().size();
  ASSERT_TRUE(child.Tap(Frame("ButtonSpeaker")));
  app.Step(0.1);
  ASSERT_EQ(app.voice().texts().size(), spoken + 1);
  EXPECT_EQ(app.voice().texts().back(), instruction);

  // The help button opens the instruction panel and its button closes it.
  ASSERT_TRUE(child.Tap(Frame("ButtonInstruction")));
  app.Step(0.5);
  EXPECT_TRUE(Scene()->instructionPanel->activeSelf());
  ASSERT_TRUE(child.Tap(Frame("InstructionPanel/Card/Close")));
  app.Step(0.6);
  EXPECT_FALSE(Scene()->instructionPanel->activeSelf());

  // Back leaves the set unrecorded and the menu it came from takes taps again.
  ASSERT_TRUE(child.Tap(Frame("ButtonBack")));
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(kScene); }, 2));
  EXPECT_TRUE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_TRUE(app.progress().doneSetIds.empty());
  child.OpenSet("Animals", 1202);
  child.WaitForScene(kScene);
  EXPECT_EQ(app.play().setNumber, 1202);
}

TEST_F(ActivityFrameButtons, TheFinishPanelsReplayNextAndHomeWorkByPointer) {
  child.ReachHome();
  child.OpenCategory("IdentifyNouns");
  child.PlayLevel("Animals");
  WinTheSet();
  ASSERT_TRUE(app.StepUntil([&] { return FinishPanelOn(); }, 5));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{1201});

  // Replay: the dots go grey and the set starts again.
  ASSERT_TRUE(child.Tap(Frame("FinishPanel/Card/Replay")));
  child.WaitForScene(kScene);
  EXPECT_EQ(Scene()->currentActivity, 0);
  EXPECT_NE(Scene()->indexCounter[0]->Get<engine::SpriteRenderer>()->color, kDotDone);

  // Won again, then Next: the level's next set opens.
  WinTheSet();
  ASSERT_TRUE(app.StepUntil([&] { return FinishPanelOn(); }, 5));
  ASSERT_TRUE(child.Tap(Frame("FinishPanel/Card/Next")));
  ASSERT_TRUE(app.StepUntil([&] { return app.play().setNumber == 1202; }, 3));
  child.WaitForScene(kScene);

  // Home: back to the category menu, both sets recorded once.
  WinTheSet();
  ASSERT_TRUE(app.StepUntil([&] { return FinishPanelOn(); }, 5));
  ASSERT_TRUE(child.Tap(Frame("FinishPanel/Card/Home")));
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(kScene); }, 2));
  EXPECT_TRUE(app.PanelOn("CategoryIdentifyNounsPanel"));
  EXPECT_EQ(app.progress().doneSetIds, (std::vector<int>{1201, 1202}));
}

}  // namespace
}  // namespace lumora
