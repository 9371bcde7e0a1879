/*
 * Drives the social narratives lesson through a running test app and judges it by the sprite key
 * on its picture and the clips in the audio engine's play list. The fixture tests go from the
 * parent's corner to the category panel, open a story by tile or by launcher string, and wait
 * until picture and narration agree on a page before looking further. The content test loads the
 * scene alone and compares the lesson's page tables with the labels in the asset catalogue.
 */
#include "app/caregiver/lessons/social_narratives.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/core/lesson_launcher.h"
#include "app/core/panel_navigation.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;

// A social narrative opened from its list.
class NarrativeLesson : public ::testing::Test {
 protected:
  // Looked up afresh on every call because the scene comes and goes within a test. Null while the
  // scene is not there, so wait conditions put story() first.
  SocialNarratives* story() {
    engine::Scene* s = app.scenes().Get(SocialNarratives::kSceneName);
    return s ? s->FindFirst<SocialNarratives>() : nullptr;
  }
  void OpenMenu() {
    child.ReachHome();
    app.navigation().OpenParentCornerPanel();  // past the parental gate
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ParentCornerPanel"); }));
    app.navigation().OpenCategorySocialNarrativesPanel();
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kMenu); }));
  }
  // Call only once story() is non-null. An empty string means the picture has no sprite.
  std::string Shown() {
    const auto& sprite = story()->picture->Get<engine::SpriteRenderer>()->sprite;
    return sprite ? sprite->key : "";
  }
  // Searches from the newest play backwards and passes over one-shots, so a one-shot played after
  // the narration does not hide it.
  std::string LastNarration() {
    const auto& plays = app.engine().service<engine::AudioEngine>().plays();
    for (auto it = plays.rbegin(); it != plays.rend(); ++it) {
      if (!it->oneShot) return it->clip;
    }
    return "";
  }
  // Counts over the whole play list, so a test compares two readings instead of expecting a fixed
  // number.
  long Narrations() {
    long n = 0;
    for (const auto& p : app.engine().service<engine::AudioEngine>().plays()) n += !p.oneShot;
    return n;
  }
  // Waits until page `page` (from 1) of narrative n shows and its narration has started.
  void WaitForPage(int n, int page) {
    // Narrative 7, page 2 gives picture key "sn7_2" and clip "sn7_2_audio".
    const std::string key = "sn" + std::to_string(n) + "_" + std::to_string(page);
    // A fatal failure here leaves only this helper; the calling test carries on with its next
    // line.
    ASSERT_TRUE(app.StepUntil([&] {
      return story() && Shown() == key && LastNarration() == key + "_audio";
    })) << key
        << " never showed";
  }
  std::string Path(const std::string& inCanvas) { return "SocialNarratives:LessonUI/" + inCanvas; }

  static constexpr const char* kMenu = "CategorySocialNarrativesPanel";
  TestApp app;
  // Declared after app, which it is built from: members are initialised in order of declaration.
  Child child{app};
};

TEST_F(NarrativeLesson, AStoryIsPagedWithItsNarrationAndAPageIsSaidAgain) {
  OpenMenu();
  const std::string tile = std::string(kMenu) + "/Tiles/Content/Tile_narrative7";
  EXPECT_EQ(app.Find("Main:Canvas/" + tile + "/Caption")->Get<engine::Text>()->text, "A new baby");
  EXPECT_EQ(app.Find("Main:Canvas/" + tile)->Child(2)->name(), "Number");
  ASSERT_TRUE(child.Tap(tile));
  WaitForPage(7, 1);
  EXPECT_EQ(story()->resolvedLabel(), "Narrative7");
  const int pages = story()->ItemCount();
  ASSERT_EQ(pages, 5);
  EXPECT_FALSE(story()->buttonPrevious->activeSelf());
  if (std::getenv("LUMORA_SCREENSHOTS")) {
    app.Step(1);
    EXPECT_TRUE(app.DrawFrame());
  }
  // Five pages take four taps. Waiting for each page before the next tap makes a failure name the
  // page that did not come.
  for (int page = 2; page <= pages; ++page) {
    ASSERT_TRUE(child.Tap(Path("ButtonNext")));
    WaitForPage(7, page);
  }
  if (std::getenv("LUMORA_SCREENSHOTS")) {
    app.Step(1);
    EXPECT_TRUE(app.DrawFrame());
  }
  EXPECT_FALSE(story()->buttonNext->activeSelf());
  EXPECT_TRUE(story()->buttonPrevious->activeSelf());
  ASSERT_TRUE(child.Tap(Path("ButtonPrevious")));
  WaitForPage(7, pages - 1);

  // Read after page 4's narration has started, so the speaker button's play is the only one that
  // may be added.
  const long before = Narrations();
  ASSERT_TRUE(child.Tap(Path("ButtonSpeaker")));
  EXPECT_EQ(Narrations(), before + 1);
  EXPECT_EQ(LastNarration(), "sn7_4_audio");
  app.Step(20);  // no page turns by itself
  // currentActivity counts from 0: page 4 of 5 is index 3, which is 5 - 2.
  EXPECT_EQ(story()->currentActivity, pages - 2);

  child.PressBack();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(SocialNarratives::kSceneName); }, 2));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kMenu); }, 2));
  EXPECT_EQ(app.lessons().socialNarrative, "");
}

TEST_F(NarrativeLesson, OnlyTheTablesExactStringsChooseAStoryAndAnyOtherFetchesNothing) {
  OpenMenu();
  // The number is the story expected, 0 for none. "narrative012" shows that the string is compared
  // whole and not read as a number.
  const std::pair<const char*, int> cases[] = {{"narrative12", 12},
                                               {"narrative33", 33},
                                               {"narrative1", 1},
                                               {"Narrative12", 0},
                                               {"narrative34", 0},
                                               {"narrative012", 0},
                                               {"", 0}};
  for (const auto& [string, n] : cases) {
    app.lessons().OpenSocialNarratives(string);
    if (n) {
      WaitForPage(n, 1);
      EXPECT_EQ(story()->resolvedLabel(), "Narrative" + std::to_string(n));
    } else {
      ASSERT_TRUE(app.StepUntil([&] { return story() != nullptr; }));
      // There is no page to wait for, so the app runs on before the checks; made at once, they
      // would pass even with a page about to arrive.
      app.Step(2);
      EXPECT_EQ(story()->ItemCount(), 0) << string;
      EXPECT_EQ(story()->resolvedLabel(), "") << string;
      EXPECT_EQ(Shown(), "") << string;
      EXPECT_TRUE(story()->loading->activeSelf()) << string;
    }
    ASSERT_TRUE(child.Tap(Path("ButtonBack")));
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kMenu); }, 2)) << string;
  }
}

TEST(NarrativeContent, EveryStoryHasItsPagesUnderItsOwnLabel) {
  TestApp app;
  ASSERT_TRUE(app.LoadScene(SocialNarratives::kSceneName));
  auto* s = app.scenes().Get(SocialNarratives::kSceneName)->FindFirst<SocialNarratives>();
  const auto& index = app.engine().service<engine::AssetCatalogue>().index();
  for (int n = 1; n <= SocialNarratives::kNarratives; ++n) {
    const auto& list = s->_activitiesNarrative[static_cast<std::size_t>(n - 1)];
    // Fatal, because list[0] is read below.
    ASSERT_EQ(list.size(), 1u) << n;
    const std::string label = "Narrative" + std::to_string(n);
    EXPECT_EQ(list[0].labelRef, label);
    const auto* entries = index.Label(label);
    ASSERT_TRUE(entries) << label;
    std::set<std::string> own;
    for (const auto* e : *entries) own.insert(e->key);
    const auto& pages = list[0].activities;
    EXPECT_GE(pages.size(), 4u) << label;
    EXPECT_LE(pages.size(), 8u) << label;
    for (const auto& page : pages) {
      EXPECT_TRUE(own.count(page.picture)) << label << ": " << page.picture;
      EXPECT_TRUE(own.count(page.audio)) << label << ": " << page.audio;
    }
    // One picture and one clip for each page: five pages need ten keys. A key used by two pages
    // would also break the sum, as the set holds it once.
    EXPECT_EQ(own.size(), pages.size() * 2) << label << " holds more than its pages";
  }
}

}  // namespace
}  // namespace lumora
