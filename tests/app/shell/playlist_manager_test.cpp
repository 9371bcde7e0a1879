/*
 * Checks the screen where objects of a category are chosen for a playlist. The fixture fills the
 * navigation's categoryObjects and then shows the panel, which builds one item per object; taps on
 * the items or on the select-all button change playlistObjects in the same navigation object. The
 * tests compare that list with the look of the items, the caption and the start button. The items
 * and the playlist are separate state: showing the panel again rebuilds the first and keeps the
 * second.
 */
#include "app/shell/playlist_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/panel_navigation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::TestApp;

const std::string kGrid = "Main:Canvas/PlaylistPanel/List/Grid";
constexpr engine::Color kWhite{1, 1, 1, 1};

// The playlist screen over a category of five objects.
class Playlist : public ::testing::Test {
 protected:
  explicit Playlist(std::vector<std::string> names = {"Lion", "Tiger", "Zebra", "Panda", "Koala"}) {
    app.navigation().SplashScreenFinished();
    std::vector<std::shared_ptr<ObjectModel>> objects;
    for (const auto& n : names) {
      auto o = std::make_shared<ObjectModel>();
      o->name = n;
      o->video = std::string("v");  // a literal here trips a false -Wrestrict of GCC 12 at -O3
      objects.push_back(o);
    }
    // Set before the panel is shown, because the items are built from this list at that moment.
    app.navigation().categoryObjects = objects;
    Show();
  }
  void Show() {
    app.Panel("PlaylistPanel")->SetActive(true);
    // The items are looked for only after a frame has run with the panel on.
    app.Frame();
  }
  PlaylistManager& screen() { return *app.Find(kGrid)->Get<PlaylistManager>(); }
  std::vector<engine::GameObject*> Items() {
    std::vector<engine::GameObject*> out;
    for (const auto& c : app.Find(kGrid)->children()) {
      if (!c->destroyed()) out.push_back(c.get());
    }
    return out;
  }
  // Item names count from 1, so TapItem(0) taps Item1. A failed assertion here ends only this
  // helper, and the test itself goes on.
  void TapItem(int i) { ASSERT_TRUE(app.Tap(kGrid + "/Item" + std::to_string(i + 1))); }
  std::string SelectAllText() {
    return app.Find("Main:Canvas/PlaylistPanel/ButtonSelectAll/Caption")->Get<engine::Text>()->text;
  }
  bool StartAvailable() {
    engine::GameObject* start = app.Find("Main:Canvas/PlaylistPanel/ButtonStart");
    const bool on = start->Get<engine::Button>()->interactable;
    // Each call also checks that the grey look goes with the button's state, so tests need to ask
    // only for the result.
    EXPECT_EQ(start->Get<engine::Image>()->greyed, !on);
    return on;
  }
  // The playlist as the categories' indices, in the order chosen.
  std::vector<int> Chosen() {
    std::vector<int> out;
    // An unset and an empty playlist both come out as an empty vector; tests that care about the
    // difference check has_value themselves.
    if (!app.navigation().playlistObjects) return out;
    for (const auto& o : *app.navigation().playlistObjects) {
      for (std::size_t i = 0; i < app.navigation().categoryObjects->size(); ++i) {
        // Compares pointers, not names, so the playlist has to hold the very objects of the
        // category, not copies.
        if ((*app.navigation().categoryObjects)[i] == o) out.push_back(static_cast<int>(i));
      }
    }
    return out;
  }
  engine::Image& ItemImage(int i) { return *Items()[i]->Get<engine::Image>(); }
  engine::Color TextColour(int i, int child) {
    return Items()[i]->Child(child)->Get<engine::Text>()->color;
  }

  TestApp app;
};

TEST_F(Playlist, ListsTheCategoryWithTheNamesInPinkAndNothingChosen) {
  ASSERT_EQ(Items().size(), 5u);
  EXPECT_EQ(Items()[2]->Child(0)->Get<engine::Text>()->text, "Zebra");
  EXPECT_EQ(TextColour(2, 0), PlaylistManager::kPink);
  EXPECT_EQ(ItemImage(2).color, kWhite);
  EXPECT_EQ(SelectAllText(), "Select All");
  EXPECT_FALSE(StartAvailable());
  EXPECT_FALSE(app.navigation().playlistObjects.has_value());  // made by the first tap
}

TEST_F(Playlist, ATapPutsTheObjectInAndASecondTakesItOut) {
  TapItem(1);
  EXPECT_EQ(Chosen(), std::vector<int>{1});
  EXPECT_TRUE(StartAvailable());
  // A chosen item is an outline tinted pink; taken out again, it returns to the filled sprite in
  // white.
  EXPECT_EQ(ItemImage(1).sprite, screen().buttonOutline);
  EXPECT_EQ(ItemImage(1).color, PlaylistManager::kPink);
  EXPECT_EQ(TextColour(1, 1), PlaylistManager::kPink);
  EXPECT_TRUE(app.DrawFrame());
  TapItem(1);
  EXPECT_TRUE(Chosen().empty());
  // Taking out the last object leaves an empty playlist, not an unset one.
  EXPECT_TRUE(app.navigation().playlistObjects.has_value());
  EXPECT_FALSE(StartAvailable());
  EXPECT_EQ(ItemImage(1).sprite, screen().buttonFill);
  EXPECT_EQ(ItemImage(1).color, kWhite);
  EXPECT_EQ(TextColour(1, 1), PlaylistManager::kPink);
}

TEST_F(Playlist, ChoosingEveryItemOfferedUnselectAllAndTakingOneOutTurnsItBack) {
  for (int i : {4, 0, 2, 1, 3}) {
    // Runs before each tap, so the caption must still read "Select All" with four of the five
    // chosen and change only at the fifth.
    EXPECT_EQ(SelectAllText(), "Select All");
    TapItem(i);
  }
  EXPECT_EQ(Chosen(), (std::vector<int>{4, 0, 2, 1, 3}));  // in the order chosen
  EXPECT_EQ(SelectAllText(), "Unselect All");
  EXPECT_TRUE(screen().allSelected);
  TapItem(2);
  EXPECT_EQ(SelectAllText(), "Select All");
  EXPECT_FALSE(screen().allSelected);
}

TEST_F(Playlist, SelectAllAppendsTheRestInListOrderAndThenEmptiesTheList) {
  TapItem(3);
  TapItem(1);
  ASSERT_TRUE(app.Tap("Main:Canvas/PlaylistPanel/ButtonSelectAll"));
  // The objects tapped earlier keep their places, 3 then 1, and the missing 0, 2 and 4 follow
  // without duplicates.
  EXPECT_EQ(Chosen(), (std::vector<int>{3, 1, 0, 2, 4}));
  EXPECT_EQ(SelectAllText(), "Unselect All");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ItemImage(i).color, PlaylistManager::kPink) << i;
  ASSERT_TRUE(app.Tap("Main:Canvas/PlaylistPanel/ButtonSelectAll"));
  EXPECT_TRUE(Chosen().empty());
  EXPECT_EQ(SelectAllText(), "Select All");
  EXPECT_FALSE(StartAvailable());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ItemImage(i).sprite, screen().buttonFill) << i;
}

TEST_F(Playlist, ShownAgainTheItemsAreRebuiltUnmarkedWhateverThePlaylistHolds) {
  TapItem(0);
  TapItem(1);
  app.Panel("PlaylistPanel")->SetActive(false);
  Show();
  ASSERT_EQ(Items().size(), 5u);
  EXPECT_EQ(Chosen(), (std::vector<int>{0, 1}));
  // The playlist still holds two objects, but the new items are unmarked and the start button is
  // off: both follow the taps made since the panel was shown.
  EXPECT_EQ(ItemImage(0).color, kWhite);
  EXPECT_EQ(SelectAllText(), "Select All");
  EXPECT_FALSE(StartAvailable());
  // Back empties the playlist (where it leads is not part of the app).
  ASSERT_TRUE(app.Tap("Main:Canvas/PlaylistPanel/ButtonBack"));
  EXPECT_TRUE(Chosen().empty());
  EXPECT_TRUE(app.navigation().playlistObjects.has_value());
}

// A category that is present but has no objects, unlike the last test, where it was never set.
class EmptyPlaylist : public Playlist {
 protected:
  EmptyPlaylist() : Playlist({}) {}
};

TEST_F(EmptyPlaylist, SelectAllOffersUnselectAllAndStillHasNothingToStart) {
  EXPECT_TRUE(Items().empty());
  ASSERT_TRUE(app.Tap("Main:Canvas/PlaylistPanel/ButtonSelectAll"));
  EXPECT_TRUE(Chosen().empty());
  // The caption changes with the tap even though nothing could be chosen, while the start button
  // still depends on there being something to play.
  EXPECT_EQ(SelectAllText(), "Unselect All");
  EXPECT_FALSE(StartAvailable());
}

TEST(PlaylistWithoutObjects, ShowsNoItems) {
  // Uses no fixture, since that would set categoryObjects; here the panel is shown while the list
  // is still unset.
  TestApp app;
  app.navigation().SplashScreenFinished();
  app.Panel("PlaylistPanel")->SetActive(true);
  app.Frame();
  EXPECT_EQ(app.Find(kGrid)->childCount(), 0u);
}

}  // namespace
}  // namespace lumora
