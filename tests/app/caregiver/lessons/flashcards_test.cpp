// The flashcards lesson from the parents' corner, by taps: the picker, the playlist, the
// remembered selection across a restart and the edit entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/caregiver/lessons/my_flashcards.h"
#include "app/core/progress.h"
#include "app/shell/live_children.h"
#include "app/store/my_flashcards_options.h"
#include "app/store/save_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/caregiver/caregiver_screens.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;
using testing::TextOf;
using Card = MyFlashcards::Options;

constexpr int kAnimals = 0;
constexpr int kFruits = 2;
constexpr int kFeelings = 13;

long Count(const std::vector<std::string>& clips, const std::string& clip) {
  return std::count(clips.begin(), clips.end(), clip);
}

std::string Ui(const std::string& inCanvas) { return "MyFlashcards:LessonUI/" + inCanvas; }

class Flashcards : public testing::CaregiverScreens {
 protected:
  void Boot() {
    app.emplace(engine::ScreenSize{1920, 1080}, dir);
    child.emplace(*app);
    child->ReachHome();
  }
  MyFlashcards* cards() {
    engine::Scene* s = app->scenes().Get(MyFlashcards::kSceneName);
    return s ? s->FindFirst<MyFlashcards>() : nullptr;
  }
  // The parents' corner and one of its flashcards tiles ("MyFlashcards", "EditFlashcards").
  // With settle, the lesson's buttons are in when it returns; without, it has just started.
  void OpenFromCorner(const std::string& tile = "MyFlashcards", bool settle = true) {
    if (!app->PanelOn("ParentCornerPanel")) {
      ASSERT_TRUE(child->Tap("HomePanel/ParentCorner"));
      ASSERT_TRUE(app->StepUntil([&] { return app->PanelOn("ParentCornerPanel"); }, 2));
    }
    app->Step(0.6);
    ASSERT_TRUE(child->Tap("ParentCornerPanel/" + tile));
    ASSERT_TRUE(app->StepUntil([&] { return cards() && cards()->_gameManager; }, 3));
    if (settle) app->Step(0.6);
  }
  bool BackInTheCorner() {
    return !app->SceneLoaded(MyFlashcards::kSceneName) && app->PanelOn("ParentCornerPanel");
  }
  // Taps an item of a scroll view, first dragging the view as a finger does, either way along
  // either axis, until the item stands well inside it.
  bool TapInView(const std::string& path, const std::string& view) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      engine::GameObject* go = app->Find(path);
      engine::GameObject* v = app->Find(view);
      if (!go || !v) break;
      const auto at = app->ScreenPointOf(*go);
      const auto node = engine::CanvasWalker::NodeOf(*v);
      if (!at || !node) break;
      const engine::Vec2 a = node->toScreen.Apply(node->rect.min);
      const engine::Vec2 b = node->toScreen.Apply(node->rect.max);
      const engine::Vec2 lo{std::min(a.x, b.x) + 200, std::min(a.y, b.y) + 70};
      const engine::Vec2 hi{std::max(a.x, b.x) - 200, std::max(a.y, b.y) - 70};
      const engine::Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
      engine::Vec2 move{0, 0};
      if (at->x < lo.x || at->x > hi.x) move.x = std::clamp(mid.x - at->x, -500.0f, 500.0f);
      if (at->y < lo.y || at->y > hi.y) move.y = std::clamp(mid.y - at->y, -250.0f, 250.0f);
      if (move.x == 0 && move.y == 0) {
        const bool ok = child->Tap(path);
        app->Frame();
        return ok;
      }
      app->DragScreen(mid - move * 0.5f, mid + move * 0.5f);
      app->Step(0.3);
    }
    ADD_FAILURE() << "never in view to tap: " << path;
    return false;
  }
  void TapCategory(int index) {
    ASSERT_TRUE(TapInView(Ui("CategoryPanel/Content/Category" + std::to_string(index)),
                          Ui("CategoryPanel")));
  }
  void TapOption(int index) {
    ASSERT_TRUE(
        TapInView(Ui("OptionsPanel/Content/Option" + std::to_string(index)), Ui("OptionsPanel")));
  }
  engine::GameObject* Item(const std::string& list, const std::string& name, int index) {
    return app->Find(Ui(list + "/Content/" + name + std::to_string(index)));
  }
  bool OptionChosen(int index) {
    engine::GameObject* item = Item("OptionsPanel", "Option", index);
    return item && MyFlashcards::ItemChosenLook(*item);
  }
  // The names in the selected list, top to bottom.
  std::vector<std::string> SelectedList() {
    std::vector<std::string> out;
    for (engine::GameObject* item : LiveChildren(*cards()->selectedListLayout)) {
      EXPECT_TRUE(MyFlashcards::ItemChosenLook(*item));
      out.push_back(item->GetInChildren<engine::Text>(true)->text);
    }
    return out;
  }
  bool InfoShows(const std::string& text) {
    return app->StepUntil([&] { return cards()->infoPanel->activeSelf(); }, 1) &&
           TextOf(*app, Ui("InfoPanel/Card/InfoText")) == text;
  }
  void CloseInfo() {
    app->Step(0.6);
    ASSERT_TRUE(child->Tap(Ui("InfoPanel/Card/ButtonOkay")));
    ASSERT_TRUE(app->StepUntil([&] { return !cards()->infoPanel->activeSelf(); }, 1));
  }
  // Waits until card `index` shows with its time running.
  void WaitForCard(int index, double most = 12) {
    ASSERT_TRUE(app->StepUntil(
        [&] { return cards() && cards()->currentActivity == index && cards()->timerIsRunning; },
        most))
        << "card " << index << " never started";
  }
  std::string Picture() {
    const auto& sprite = cards()->picture->Get<engine::SpriteRenderer>()->sprite;
    return sprite ? sprite->key : "";
  }
  std::string Clip() {
    const auto& clip = cards()->audioSource->clip;
    return clip ? clip->name() : "";
  }
  Card Option(int category, int index) {
    return cards()->_categories.at(category).options.at(index);
  }

  std::optional<TestApp> app;
  std::optional<Child> child;
};

TEST_F(Flashcards, CardsArePickedAndUnpickedAcrossCategoriesInTappingOrder) {
  Boot();
  OpenFromCorner();
  MyFlashcards* f = cards();
  EXPECT_FALSE(f->playing());
  EXPECT_FALSE(f->loading->activeSelf());
  EXPECT_TRUE(f->initText->activeSelf());
  EXPECT_EQ(LiveChildren(*f->categoryListLayout).size(), f->_categories.size());
  EXPECT_EQ(LiveChildren(*f->optionGridLayout).size(), 0u);
  EXPECT_TRUE(testing::Greyed(*app, Ui("ButtonStartPlaylist")));

  TapCategory(kFruits);
  EXPECT_FALSE(f->initText->activeSelf());
  EXPECT_TRUE(MyFlashcards::ItemChosenLook(*Item("CategoryPanel", "Category", kFruits)));
  EXPECT_EQ(LiveChildren(*f->optionGridLayout).size(), f->_categories[kFruits].options.size());
  TapOption(0);
  TapOption(3);
  EXPECT_TRUE(OptionChosen(0));
  EXPECT_FALSE(OptionChosen(1));
  EXPECT_TRUE(OptionChosen(3));
  EXPECT_FALSE(testing::Greyed(*app, Ui("ButtonStartPlaylist")));

  // Another category: the fruits' item goes back to white, the grid shows the feelings.
  TapCategory(kFeelings);
  EXPECT_FALSE(MyFlashcards::ItemChosenLook(*Item("CategoryPanel", "Category", kFruits)));
  TapOption(1);
  const std::string apple = Option(kFruits, 0).name, fruit3 = Option(kFruits, 3).name,
                    feeling1 = Option(kFeelings, 1).name;
  EXPECT_EQ(SelectedList(), (std::vector<std::string>{apple, fruit3, feeling1}));

  // Back to the fruits: its chosen cards show chosen; unchoosing one closes the gap.
  TapCategory(kFruits);
  EXPECT_TRUE(OptionChosen(0));
  EXPECT_TRUE(OptionChosen(3));
  TapOption(0);
  EXPECT_FALSE(OptionChosen(0));
  EXPECT_EQ(SelectedList(), (std::vector<std::string>{fruit3, feeling1}));
  EXPECT_EQ(f->_selectionIndices.size(), 2u);

  // The chosen category tapped again: the grid empties and the hint is back.
  TapCategory(kFruits);
  EXPECT_EQ(f->selectedCategoryIndex, -1);
  EXPECT_TRUE(f->initText->activeSelf());
  app->Frame();
  EXPECT_EQ(LiveChildren(*f->optionGridLayout).size(), 0u);
  EXPECT_EQ(f->_allSelected.size(), 2u);
  EXPECT_TRUE(app->progress().myFlashcardsSelected.empty()) << "nothing is remembered before Start";
}

TEST_F(Flashcards, AThirtyFirstCardIsRefusedAndUnchoosingOneMakesRoom) {
  Boot();
  OpenFromCorner();
  MyFlashcards* f = cards();
  TapCategory(kAnimals);
  for (int i = 0; i < MyFlashcards::kMaxCards; ++i) TapOption(i);
  ASSERT_EQ(f->_allSelected.size(), 30u);
  TapOption(30);
  ASSERT_TRUE(InfoShows(MyFlashcards::kTooMany));
  EXPECT_FALSE(OptionChosen(30));
  EXPECT_EQ(f->_allSelected.size(), 30u);
  EXPECT_EQ(SelectedList().size(), 30u);
  CloseInfo();
  TapOption(4);   // out
  TapOption(30);  // and in: the newest at the bottom
  EXPECT_TRUE(OptionChosen(30));
  EXPECT_FALSE(OptionChosen(4));
  ASSERT_EQ(f->_allSelected.size(), 30u);
  EXPECT_EQ(f->_allSelected.back(), Option(kAnimals, 30));
  EXPECT_EQ(SelectedList().back(), Option(kAnimals, 30).name);
}

TEST_F(Flashcards, StartWithNothingChosenAsksForCardsAndTheBackKeyLeavesThePicker) {
  Boot();
  OpenFromCorner();
  ASSERT_TRUE(child->Tap(Ui("ButtonStartPlaylist")));  // greyed, yet it answers
  ASSERT_TRUE(InfoShows(MyFlashcards::kNoneChosen));
  EXPECT_FALSE(cards()->playing());
  CloseInfo();
  app->Step(0.5);
  TapCategory(kFruits);
  TapOption(2);
  child->PressBack();
  app->Step(0.3);
  EXPECT_TRUE(app->SceneLoaded(MyFlashcards::kSceneName));
  ASSERT_TRUE(app->StepUntil([&] { return BackInTheCorner(); }, 1));
  EXPECT_TRUE(app->progress().myFlashcardsSelected.empty())
      << "leaving the picker drops its choice";
}

TEST_F(Flashcards, ThePlaylistPlaysEachCardForSixSecondsPausesStepsAndEndsInTheCorner) {
  Boot();
  OpenFromCorner();
  TapCategory(kFruits);
  TapOption(0);
  TapCategory(kFeelings);
  TapOption(0);
  const std::vector<Card> chosen = cards()->_allSelected;
  ASSERT_TRUE(child->Tap(Ui("ButtonStartPlaylist")));
  // Remembered and saved at once.
  EXPECT_EQ(app->progress().myFlashcardsSelected, chosen);
  auto stored = SaveSystem::LoadPlayer(SaveSystem::PlayerFile(dir));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->myFlashcardsSelected, chosen);
  EXPECT_FALSE(cards()->categoryPanel->activeSelf());
  EXPECT_FALSE(cards()->optionsPanel->activeSelf());
  EXPECT_FALSE(cards()->selectedPanel->activeSelf());
  EXPECT_TRUE(cards()->loading->activeSelf());

  WaitForCard(0);
  EXPECT_FALSE(cards()->loading->activeSelf());
  EXPECT_FALSE(cards()->buttonStartPlaylist->activeSelf());
  EXPECT_EQ(Picture(), chosen[0].picture);
  EXPECT_EQ(Clip(), chosen[0].audio);
  EXPECT_TRUE(cards()->audioSource->isPlaying());
  EXPECT_NEAR(cards()->timeRemaining, MyFlashcards::kCardSeconds, 0.05);
  app->Step(2);

  // Paused on the first card: the time stops, only Next shows.
  ASSERT_TRUE(child->Tap(Ui("ButtonPause")));
  EXPECT_FALSE(cards()->timerIsRunning);
  const float left = cards()->timeRemaining;
  EXPECT_NEAR(left, 4, 0.2);
  app->Step(10);
  EXPECT_EQ(cards()->currentActivity, 0);
  EXPECT_FALSE(cards()->buttonPrevious->activeSelf());
  EXPECT_TRUE(cards()->buttonNext->activeSelf());
  // Next while paused: the card loads, does not play, and shows Previous only.
  ASSERT_TRUE(child->Tap(Ui("PausePanel/ButtonNext")));
  ASSERT_TRUE(app->StepUntil([&] { return Picture() == chosen[1].picture; }, 2));
  app->Step(1);
  EXPECT_EQ(Clip(), chosen[1].audio);
  EXPECT_FALSE(cards()->timerIsRunning);
  EXPECT_FALSE(cards()->audioSource->isPlaying());
  EXPECT_TRUE(cards()->buttonPrevious->activeSelf());
  EXPECT_FALSE(cards()->buttonNext->activeSelf());
  // Play: the card plays with a fresh 6 s, then "victory" and the corner.
  ASSERT_TRUE(child->Tap(Ui("PausePanel/ButtonPlay")));
  EXPECT_TRUE(cards()->timerIsRunning);
  EXPECT_TRUE(cards()->audioSource->isPlaying());
  app->Step(5.8);
  EXPECT_EQ(Count(app->playedClips(), "victory"), 0);
  ASSERT_TRUE(app->StepUntil([&] { return Count(app->playedClips(), "victory") == 1; }, 1));
  ASSERT_TRUE(app->StepUntil([&] { return BackInTheCorner(); }, 1));
}

TEST_F(Flashcards, PlayGoesOnWithTheTimeTheCardHadLeft) {
  Boot();
  app->progress().myFlashcardsSelected = {{"apple", "apple", "apple_audio"},
                                          {"lion", "lion", "lion_audio"}};
  OpenFromCorner();
  WaitForCard(0);
  app->Step(4);
  ASSERT_TRUE(child->Tap(Ui("ButtonPause")));
  app->Step(3);
  ASSERT_TRUE(child->Tap(Ui("PausePanel/ButtonPlay")));
  app->Step(1.6);
  EXPECT_EQ(cards()->currentActivity, 0);
  WaitForCard(1, 1);
}

TEST_F(Flashcards, TheSelectionIsRememberedAcrossARestartAndTheEditEntryBringsThePickerBack) {
  const std::vector<Card> chosen = {{"apple", "apple", "apple_audio"}};
  {
    Boot();
    OpenFromCorner();
    TapCategory(kFruits);
    TapOption(0);
    ASSERT_EQ(cards()->_allSelected, chosen);
    ASSERT_TRUE(child->Tap(Ui("ButtonStartPlaylist")));
    WaitForCard(0);
    // A one-card playlist: no Previous, no Next.
    ASSERT_TRUE(child->Tap(Ui("ButtonPause")));
    EXPECT_FALSE(cards()->buttonPrevious->activeSelf());
    EXPECT_FALSE(cards()->buttonNext->activeSelf());
    ASSERT_TRUE(child->Tap(Ui("PausePanel/ButtonPlay")));
    ASSERT_TRUE(app->StepUntil([&] { return BackInTheCorner(); }, 8));
    EXPECT_EQ(Count(app->playedClips(), "victory"), 1);
    child.reset();
    app.reset();
  }
  Boot();
  EXPECT_EQ(app->progress().myFlashcardsSelected, chosen);
  // The plain entry plays the remembered cards at once, from the first.
  OpenFromCorner();
  EXPECT_TRUE(cards()->playing());
  EXPECT_FALSE(cards()->categoryPanel->activeSelf());
  EXPECT_EQ(LiveChildren(*cards()->categoryListLayout).size(), 0u);
  WaitForCard(0);
  EXPECT_EQ(Picture(), "apple");
  ASSERT_TRUE(child->Tap(Ui("ButtonBack")));
  ASSERT_TRUE(app->StepUntil([&] { return BackInTheCorner(); }, 2));
  // The edit entry: the picker, empty; the stored file keeps the old cards until a save.
  app->Step(0.5);
  OpenFromCorner("EditFlashcards");
  EXPECT_FALSE(cards()->playing());
  EXPECT_TRUE(cards()->categoryPanel->activeSelf());
  EXPECT_TRUE(cards()->_allSelected.empty());
  EXPECT_TRUE(app->progress().myFlashcardsSelected.empty());
  EXPECT_EQ(SaveSystem::LoadPlayer(SaveSystem::PlayerFile(dir))->myFlashcardsSelected, chosen);
}

TEST_F(Flashcards, CardsWhoseAssetsFailKeepWhatWasShownAndThePlaylistGoesOn) {
  Boot();
  // A stored card whose keys no longer exist, between two that load.
  const std::vector<Card> stored = {{"ghost", "no_such_picture", "no_such_clip"},
                                    {"lion", "lion", "lion_audio"},
                                    {"gone", "no_such_picture", "no_such_clip"}};
  app->progress().myFlashcardsSelected = stored;
  OpenFromCorner();
  // The first fails both: no picture, no clip, and the time it had at the start (5 s).
  WaitForCard(0);
  EXPECT_EQ(Picture(), "");
  EXPECT_LE(cards()->timeRemaining, 5.001f);
  EXPECT_GT(cards()->timeRemaining, 4.5f);
  WaitForCard(1, 8);
  EXPECT_EQ(Picture(), "lion");
  // After a card that played, the failed one keeps its clip (it plays again) and its spent
  // time, so it gives way at once; its picture faded out.
  WaitForCard(2, 8);
  EXPECT_EQ(Clip(), "lion_audio");
  ASSERT_TRUE(app->StepUntil([&] { return Count(app->playedClips(), "victory") == 1; }, 1.5));
  ASSERT_TRUE(app->StepUntil([&] { return BackInTheCorner(); }, 1));
  EXPECT_EQ(app->progress().myFlashcardsSelected, stored) << "the stored selection is kept";
}

TEST_F(Flashcards, TheBackKeyDuringTheFirstLoadOrOnACardLeavesOnceAsTheButtonDoes) {
  Boot();
  app->progress().myFlashcardsSelected = {{"lion", "lion", "lion_audio"}};
  for (const bool onACard : {false, true}) {
    SCOPED_TRACE(onACard ? "on a card" : "during the first load");
    OpenFromCorner("MyFlashcards", false);
    if (onACard) {
      WaitForCard(0);
    } else {
      EXPECT_FALSE(cards()->timerIsRunning);
    }
    child->PressBack();
    app->Frame();
    EXPECT_TRUE(cards()->closing());
    child->PressBack();  // once only
    app->Step(0.4);
    EXPECT_TRUE(app->SceneLoaded(MyFlashcards::kSceneName));
    ASSERT_TRUE(app->StepUntil([&] { return BackInTheCorner(); }, 1));
    app->Step(0.6);
    EXPECT_TRUE(app->PanelOn("ParentCornerPanel"));
    EXPECT_EQ(Count(app->playedClips(), "victory"), 0);
  }
}

}  // namespace
}  // namespace lumora
