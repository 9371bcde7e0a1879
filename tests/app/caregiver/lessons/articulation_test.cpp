/*
 * Drives the speech-sound cards as a child would, by taps from the library, and checks them
 * against the lesson's own state and the audio engine's record of plays. The fixture opens a
 * sound's menu tile, then waits until the wanted picture shows and its word has been played; the
 * paging, filter and mute tests all build on that wait. Expected pictures are read from the
 * lesson's filtered list, so these tests check the order of stepping rather than fixed words. Two
 * further tests open sounds directly through the launcher and check each sound's card list against
 * the asset catalogue.
 */
#include "app/caregiver/lessons/articulation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/lesson_launcher.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;
using Strings = std::vector<std::string>;

// Speech-sound cards opened by a child from the library's lessons.
class ArticulationLesson : public ::testing::Test {
 protected:
  // Looked up afresh on each call because the scene is loaded and unloaded during a test. It is
  // null while the scene is absent, so waits must check it first.
  Articulation* cards() {
    engine::Scene* s = app.scenes().Get(Articulation::kSceneName);
    return s ? s->FindFirst<Articulation>() : nullptr;
  }
  // Returns once the first card is up and its word has been played, so a test can tap or count
  // plays at once.
  void Open(const std::string& sound) {
    child.ReachHome();
    ASSERT_TRUE(child.Tap("HomePanel/Library"));
    ASSERT_TRUE(child.Tap("LibraryPanel/TabSwitch"));
    ASSERT_TRUE(child.Tap("LibraryPanel/ViewLessons/Content/Articulation"));
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kMenu); }));
    ASSERT_TRUE(child.Tap(std::string(kMenu) + "/Tiles/Content/Tile_" + sound));
    WaitForCard(PictureOf(0));
  }
  // The picture of card `index` of the list the child steps through.
  std::string PictureOf(int index) {
    // Gives an empty string if the lesson never appears. An index outside the filtered list makes
    // at() throw, so do not call this while the filter leaves no cards.
    if (!app.StepUntil([&] { return cards() != nullptr; })) return "";
    return cards()->_filteredActivities.at(index).picture;
  }
  std::string Shown() {
    const auto& sprite = cards()->picture->Get<engine::SpriteRenderer>()->sprite;
    return sprite ? sprite->key : "";
  }
  // Waits until a card shows and its word has been played.
  void WaitForCard(const std::string& picture) {
    // Picture and word must both match: for "thumb" the latest word has to be "thumb_audio".
    // Waiting for the picture alone could return before the word starts and upset a later count of
    // plays.
    ASSERT_TRUE(app.StepUntil([&] {
      return cards() && Shown() == picture && LastPlay() && LastPlay()->clip == picture + "_audio";
    })) << picture
        << " never showed";
  }
  // Searches from the newest play backwards, passing over one-shots and clips without the "_audio"
  // ending, so other sounds are not taken for a card's word. Null until a word has been played.
  const engine::PlayRecord* LastPlay() {
    const auto& plays = app.engine().service<engine::AudioEngine>().plays();
    for (auto it = plays.rbegin(); it != plays.rend(); ++it) {
      if (!it->oneShot && it->clip.ends_with("_audio")) return &*it;
    }
    return nullptr;
  }
  // Uses the same condition as LastPlay; keep the two alike. The total covers the whole run, so
  // tests compare it before and after a tap.
  long Plays() {
    long n = 0;
    for (const auto& p : app.engine().service<engine::AudioEngine>().plays()) {
      n += !p.oneShot && p.clip.ends_with("_audio");
    }
    return n;
  }
  std::string Path(const std::string& inCanvas) { return "Articulation:LessonUI/" + inCanvas; }
  // Judges a switch by the sprite it shows, not by the lesson's flag, so a switch that changes
  // without redrawing is caught.
  bool On(engine::GameObject* button) {
    return button->Get<engine::Image>()->sprite == cards()->toggleOn;
  }
  // Opens the settings, sets the three switches and presses Done (or Cancel).
  void Filter(bool beginning, bool middle, bool end, bool done = true) {
    ASSERT_TRUE(child.Tap(Path("ButtonSettings")));
    const std::pair<const char*, bool> wanted[] = {{"ButtonBeginningToggle", beginning},
                                                   {"ButtonMiddleToggle", middle},
                                                   {"ButtonEndToggle", end}};
    for (const auto& [name, on] : wanted) {
      const std::string path = Path("SettingsPanel/Card/") + name;
      // A tap flips a switch, so only those that differ are tapped. With only the end switch on,
      // asking for beginning and end taps just the beginning one.
      if (On(app.Find(path)) != on) {
        ASSERT_TRUE(child.Tap(path));
      }
      EXPECT_EQ(On(app.Find(path)), on) << name;
    }
    ASSERT_TRUE(child.Tap(
        Path(done ? "SettingsPanel/Card/ButtonDone" : "SettingsPanel/Card/ButtonCancel")));
    // Done and Cancel both close the panel; the lesson's own buttons are used only after it has
    // gone.
    ASSERT_TRUE(app.StepUntil([&] { return !cards()->settingsPanel->activeSelf(); }, 2));
  }
  // Keeps the list's order, so comparing the result checks the sequence as well as the selection.
  Strings Levels() {
    Strings out;
    for (const auto& a : cards()->_filteredActivities) out.push_back(a.level);
    return out;
  }

  static constexpr const char* kMenu = "CategoryArticulationPanel";
  // Members are built in the order declared, and child takes app, so app must stay first.
  TestApp app;
  Child child{app};
};

TEST_F(ArticulationLesson, CardsArePagedBothWaysAndTheSpeakerReplaysTheWord) {
  Open("k");
  const int count = static_cast<int>(cards()->_filteredActivities.size());
  ASSERT_EQ(count, 9);
  EXPECT_FALSE(cards()->buttonPrevious->activeSelf());
  EXPECT_TRUE(cards()->buttonNext->activeSelf());
  // Runs only with the variable set; it draws a frame and changes nothing that the later checks
  // rely on.
  if (std::getenv("LUMORA_SCREENSHOTS")) {
    app.Step(1);
    EXPECT_TRUE(app.DrawFrame());
  }
  for (int i = 1; i < count; ++i) {
    ASSERT_TRUE(child.Tap(Path("ButtonNext")));
    WaitForCard(PictureOf(i));
  }
  EXPECT_TRUE(cards()->buttonPrevious->activeSelf());
  EXPECT_FALSE(cards()->buttonNext->activeSelf());
  ASSERT_TRUE(child.Tap(Path("ButtonPrevious")));
  // From the last card, index 8, one step back gives 7, which is count - 2.
  WaitForCard(PictureOf(count - 2));
  EXPECT_TRUE(cards()->buttonNext->activeSelf());

  const long before = Plays();
  ASSERT_TRUE(child.Tap(Path("ButtonSpeaker")));
  EXPECT_EQ(Plays(), before + 1);
  EXPECT_EQ(LastPlay()->clip, PictureOf(count - 2) + "_audio");
  app.Step(5);  // no page turns by itself
  EXPECT_EQ(cards()->currentActivity, count - 2);

  child.PressBack();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Articulation::kSceneName); }, 2));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kMenu); }, 2));
  // Leaving must also clear the launcher's choice, not just unload the scene.
  EXPECT_EQ(app.lessons().articulationCategory, "");
}

TEST_F(ArticulationLesson, TheFilterKeepsTheChosenPositionsAndCancelLeavesEverything) {
  Open("s");
  // The unfiltered list is grouped by position, three cards each; the filters below must keep this
  // order.
  ASSERT_EQ(Levels(), (Strings{"beginning", "beginning", "beginning", "middle", "middle", "middle",
                               "end", "end", "end"}));
  // One position: the end cards, from the first.
  Filter(false, false, true);
  EXPECT_EQ(Levels(), (Strings{"end", "end", "end"}));
  WaitForCard(PictureOf(0));
  EXPECT_FALSE(cards()->buttonPrevious->activeSelf());
  ASSERT_TRUE(child.Tap(Path("ButtonNext")));
  WaitForCard(PictureOf(1));

  // Cancel: the switches as they were, the filter and the card unchanged.
  Filter(true, true, false, /*done=*/false);
  // The switches were really flipped before Cancel, so these flags show that it restores the last
  // accepted filter, not the state at opening with all three on.
  EXPECT_FALSE(cards()->beginningOn);
  EXPECT_FALSE(cards()->middleOn);
  EXPECT_TRUE(cards()->endOn);
  EXPECT_EQ(Levels(), (Strings{"end", "end", "end"}));
  // Still on the second end card: Cancel must not restart the list as Done does.
  EXPECT_EQ(cards()->currentActivity, 1);
  EXPECT_EQ(Shown(), PictureOf(1));
  if (std::getenv("LUMORA_SCREENSHOTS")) {
    ASSERT_TRUE(child.Tap(Path("ButtonSettings")));
    app.Step(0.6);
    EXPECT_TRUE(app.DrawFrame());
    ASSERT_TRUE(child.Tap(Path("SettingsPanel/Card/ButtonCancel")));
    app.Step(0.6);
  }

  // Two positions.
  Filter(true, false, true);
  EXPECT_EQ(Levels(), (Strings{"beginning", "beginning", "beginning", "end", "end", "end"}));
  WaitForCard(PictureOf(0));

  // None: the card area says so, nothing to step to, and the last word can still be heard.
  const std::string last = Shown();
  Filter(false, false, false);
  EXPECT_TRUE(cards()->_filteredActivities.empty());
  ASSERT_TRUE(cards()->noCards->activeSelf());
  EXPECT_EQ(cards()->noCards->Find("Text")->Get<engine::Text>()->text, Articulation::kNoCardsText);
  EXPECT_FALSE(cards()->buttonPrevious->activeSelf());
  EXPECT_FALSE(cards()->buttonNext->activeSelf());
  // Called directly because both buttons are hidden and cannot be tapped. With an empty list each
  // call must leave the picture alone.
  cards()->Next();
  cards()->Previous();
  app.Step(1);
  EXPECT_EQ(Shown(), last);
  const long before = Plays();
  ASSERT_TRUE(child.Tap(Path("ButtonSpeaker")));
  EXPECT_EQ(Plays(), before + 1);

  // A filter that some card passes brings the cards back.
  Filter(false, true, false);
  EXPECT_FALSE(cards()->noCards->activeSelf());
  EXPECT_EQ(Levels(), (Strings{"middle", "middle", "middle"}));
  WaitForCard(PictureOf(0));
}

TEST_F(ArticulationLesson, TheSoundSwitchMutesTheCardsAndTheSpeakerWhilePaging) {
  Open("m");
  ASSERT_TRUE(child.Tap(Path("ButtonAudioToggle")));
  EXPECT_FALSE(cards()->audioOn);
  EXPECT_EQ(cards()->buttonAudioToggle->Get<engine::Image>()->sprite, cards()->toggleOff);
  EXPECT_EQ(cards()->buttonSpeaker->Get<engine::Image>()->sprite, cards()->bgInactive);
  EXPECT_FALSE(cards()->buttonSpeaker->Get<engine::Button>()->interactable);
  ASSERT_TRUE(child.Tap(Path("ButtonNext")));
  WaitForCard(PictureOf(1));
  EXPECT_FLOAT_EQ(LastPlay()->volume, 0);  // loaded and played, unheard
  const long before = Plays();
  // The tap still lands on the disabled button, so the unchanged count is what shows that it does
  // nothing.
  ASSERT_TRUE(child.Tap(Path("ButtonSpeaker")));
  EXPECT_EQ(Plays(), before);

  ASSERT_TRUE(child.Tap(Path("ButtonAudioToggle")));
  EXPECT_TRUE(cards()->audioOn);
  EXPECT_TRUE(cards()->buttonSpeaker->Get<engine::Button>()->interactable);
  EXPECT_EQ(cards()->buttonSpeaker->Get<engine::Image>()->sprite, cards()->bgActive);
  ASSERT_TRUE(child.Tap(Path("ButtonNext")));
  WaitForCard(PictureOf(2));
  // The sound comes back with the next card's word, at full volume.
  EXPECT_FLOAT_EQ(LastPlay()->volume, 1);
}

TEST_F(ArticulationLesson, TheSoundStringChoosesItsListExactlyAndAnyOtherPlaysB) {
  // The match is on the whole string and its case: "th" has its own list, while "TH" falls back to
  // the list that starts with "ball".
  const std::pair<const char*, const char*> cases[] = {{"th", "thumb"}, {"v", "violin"},
                                                       {"b", "ball"},   {"TH", "ball"},
                                                       {"", "ball"},    {"sh", "ball"}};
  child.ReachHome();
  for (const auto& [sound, first] : cases) {
    // Opened through the launcher because it accepts any string, including the empty one.
    app.lessons().OpenArticulation(sound);
    WaitForCard(first);
    cards()->Back();
    // The scene must be gone before the next round. Four cases in a row expect "ball", and a card
    // left over from the last one would satisfy the wait at once.
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Articulation::kSceneName); }, 2))
        << sound;
  }
}

TEST(ArticulationContent, EverySoundHasBeginningCardsAndAnotherPositionTheCatalogueHolds) {
  TestApp app;
  ASSERT_TRUE(app.LoadScene(Articulation::kSceneName));
  Articulation* a = app.scenes().Get(Articulation::kSceneName)->FindFirst<Articulation>();
  // Each list is named here by hand, so a new sound needs its own row to be checked.
  const std::pair<const char*, const std::vector<Articulation::Activity>*> lists[] = {
      {"b", &a->_activitiesB}, {"d", &a->_activitiesD},   {"f", &a->_activitiesF},
      {"g", &a->_activitiesG}, {"h", &a->_activitiesH},   {"j", &a->_activitiesJ},
      {"k", &a->_activitiesK}, {"l", &a->_activitiesL},   {"m", &a->_activitiesM},
      {"n", &a->_activitiesN}, {"p", &a->_activitiesP},   {"s", &a->_activitiesS},
      {"t", &a->_activitiesT}, {"th", &a->_activitiesTH}, {"v", &a->_activitiesV}};
  const auto& index = app.engine().service<engine::AssetCatalogue>().index();
  for (const auto& [sound, list] : lists) {
    int beginning = 0, other = 0;
    for (const Articulation::Activity& card : *list) {
      EXPECT_TRUE(index.Find(card.picture)) << sound << ": " << card.picture;
      EXPECT_TRUE(index.Find(card.audio)) << sound << ": " << card.audio;
      (card.level == "beginning" ? beginning : other) += 1;
      // The count above puts anything that is not "beginning" under other, so a misspelt position
      // would pass as a card there without this check.
      EXPECT_TRUE(card.level == "beginning" || card.level == "middle" || card.level == "end")
          << sound << ": " << card.level;
    }
    // With these minimums a list has at least three cards, and filtering to the beginning alone
    // still leaves two to page between.
    EXPECT_GE(beginning, 2) << sound;
    EXPECT_GE(other, 1) << sound;
  }
  // "h" is never heard at the end of a word.
  for (const auto& card : a->_activitiesH) EXPECT_NE(card.level, "end");
}

}  // namespace
}  // namespace lumora
