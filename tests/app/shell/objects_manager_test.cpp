#include "app/shell/objects_manager.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/json/json_record.h"
#include "engine/settings/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "tests/support/log_capture.h"
#include "tests/support/stand_in_server.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::StandInServer;
using testing::TestApp;

const std::string kList = "Main:Canvas/ObjectsPanel/List/Content";

// The stand-in backend: the object list of each category, and thumbnails made from baked
// pictures ("/thumbs/<key>.png"); anything else is a 404.
class VideoList : public ::testing::Test {
 protected:
  VideoList() {
    app.navigation().SplashScreenFinished();
    // This has to be set before a category is opened, or the request would go to another backend.
    // The address ends in a slash because the list path is appended to it directly.
    app.engine().service<engine::Settings>().backendUrl = server.Url("/");
    server.SetReply([this](const StandInServer::Received& r, httplib::Response& res) {
      // Held for the whole reply, so Serve and AddPicture cannot change a map while it is being
      // searched or copied from.
      std::lock_guard lock(mutex);
      for (const auto& [target, body] : lists) {
        // The whole target is compared, query included, so a category requested in another letter
        // case or encoding finds no list and falls through to the 404.
        if (r.target == target) {
          res.set_content(body, "application/json");
          return;
        }
      }
      const std::string prefix = "/thumbs/";
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // test for the prefix.
      if (r.target.rfind(prefix, 0) == 0) {
        // Cuts the prefix and the four characters of ".png": "/thumbs/lion.png" has 16 characters,
        // and 16 - 8 - 4 leaves the 4 of "lion".
        const std::string key = r.target.substr(prefix.size(), r.target.size() - prefix.size() - 4);
        if (auto it = pictures.find(key); it != pictures.end()) {
          res.set_content(it->second, "image/png");
          return;
        }
      }
      res.status = 404;
    });
  }

  // An object of the reply, its thumbnail one of the baked pictures.
  engine::Json Object(const std::string& name, const std::string& video, bool favourite = false,
                      const std::string& picture = "") {
    // Without an explicit picture the key is the name in lower case, so "Lion" uses the picture
    // "lion". The picture is registered here as well, so a test needs no separate call for it.
    std::string key = picture;
    if (key.empty()) {
      // The cast to unsigned char is needed because tolower is undefined for negative values,
      // which a plain char can hold.
      for (char c : name) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    AddPicture(key);
    // The id is the number of lists published so far. Arguments are built before Serve stores its
    // list, so objects made for the same reply share an id and cannot be told apart by it.
    return engine::Json{{"id", static_cast<int>(lists.size())},
                        {"name", name},
                        {"illustration", server.Url("/thumbs/" + key + ".png")},
                        {"video", video},
                        {"category", "animals"},
                        {"isFavourite", favourite}};
  }
  void AddPicture(const std::string& key) {
    const engine::AssetEntry* entry =
        app.engine().service<engine::AssetCatalogue>().index().Find(key);
    // A key the catalogue does not know is skipped silently, and its thumbnail address then gets a
    // 404. The object named "Missing" relies on this.
    if (!entry) return;
    std::ifstream in(entry->file, std::ios::binary);
    std::lock_guard lock(mutex);
    // Keeps the raw bytes of the file; binary mode stops any translation of line ends, which would
    // corrupt the image.
    pictures[key] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Serve(const std::string& category, const engine::Json& reply) {
    std::lock_guard lock(mutex);
    // The category must be given in lower case, as it appears in the request. Publishing the same
    // category again replaces its reply.
    lists["/vellomi/?cat=" + category] = reply.dump();
  }
  // The list of a category opened from its tile.
  void Open(const std::string& category) { app.navigation().OpenVideoCategory(category); }
  bool RunUntilDrawn(std::size_t tiles) {
    // The count alone is not enough, because a new tile exists for a frame with an empty name.
    // FilledAll is true for an empty row, so the count must be checked too.
    return app.RunUntil([&] { return Names().size() == tiles && FilledAll(); });
  }
  bool FilledAll() {
    for (const auto& n : Names()) {
      if (n.empty()) return false;
    }
    return true;
  }

  ObjectsManager& list() { return *app.Find(kList)->Get<ObjectsManager>(); }
  std::vector<engine::GameObject*> Tiles() {
    std::vector<engine::GameObject*> out;
    for (const auto& c : app.Find(kList)->children()) {
      // Destroyed children can still be among the children, so they are left out. The pointers are
      // borrowed from the scene; collect them again after anything that may rebuild the row.
      if (!c->destroyed()) out.push_back(c.get());
    }
    return out;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    // The child positions within a tile are fixed by the template: 1 is the thumbnail, 2 the name,
    // 3 the heart and 4 the mark of the chosen object. Reordering them breaks these tests.
    for (engine::GameObject* t : Tiles()) out.push_back(t->Child(2)->Get<engine::Text>()->text);
    return out;
  }
  engine::Image& Thumbnail(std::size_t k) { return *Tiles()[k]->Child(1)->Get<engine::Image>(); }

  TestApp app;
  StandInServer server;
  std::mutex mutex;
  // Keyed by the full request target, such as "/vellomi/?cat=animals", with the JSON text as
  // value.
  std::map<std::string, std::string> lists;
  // Keyed by picture key, with the encoded image bytes as value.
  std::map<std::string, std::string> pictures;
};

TEST_F(VideoList, AReplyOfThreeDrawsThoseWithAVideoNewestFirstOneTilePerFrame) {
  // Reversed, the reply reads Zebra, Tiger, Lion. Tiger has an empty video, so it stays in the
  // manager's own objects but gets no tile and no place in categoryObjects.
  Serve("animals",
        engine::Json::array({Object("Lion", "https://v.example/lion.mp4"), Object("Tiger", ""),
                             Object("Zebra", "https://v.example/zebra.mp4", true)}));
  Open("Animals");
  ASSERT_TRUE(app.RunUntil([&] { return !Tiles().empty(); }));
  // The first tile is made in the frame the reply arrives and filled one frame later.
  EXPECT_EQ(Names(), (std::vector<std::string>{""}));
  app.Frame();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Zebra", ""}));
  app.Frame();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Zebra", "Lion"}));
  // Must be asserted before the next line, which dereferences the optional.
  ASSERT_TRUE(app.navigation().categoryObjects.has_value());
  ASSERT_EQ(app.navigation().categoryObjects->size(), 2u);
  EXPECT_EQ((*app.navigation().categoryObjects)[0]->name, "Zebra");
  EXPECT_EQ(list().objects.size(), 3u);  // the whole reply, reversed
  EXPECT_EQ(list().objects[1].name, "Tiger");

  // Filled tiles lose their greyed look and show their heart.
  const auto tiles = Tiles();
  EXPECT_FALSE(tiles[0]->Get<engine::Image>()->greyed);
  EXPECT_FALSE(Thumbnail(0).greyed);
  EXPECT_EQ(tiles[0]->Child(3)->Get<engine::Image>()->sprite, list().heartFill);
  EXPECT_EQ(tiles[1]->Child(3)->Get<engine::Image>()->sprite, list().heartOutline);
  EXPECT_FALSE(app.navigation().loading->activeSelf());
  // Tiles stand one after another from the left of the row.
  EXPECT_LT(app.ScreenPointOf(*tiles[0])->x, app.ScreenPointOf(*tiles[1])->x);

  // The request: a plain GET of the lower-cased category, with no body and no content type.
  const auto got = server.received();
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got[0].method, "GET");
  EXPECT_EQ(got[0].target, "/vellomi/?cat=animals");
  EXPECT_FALSE(got[0].HasHeader("Content-Type"));
  EXPECT_TRUE(got[0].body.empty());
}

TEST_F(VideoList, TheCategoryIsPercentEncodedInTheQuery) {
  // Lower-casing and encoding both show here. A bare ampersand would end the value, and the server
  // would read the category as "farm animals" with a second parameter "co".
  EXPECT_EQ(ObjectsManager::ObjectListUrl("https://b.example/", "Farm Animals&Co"),
            "https://b.example/vellomi/?cat=farm%20animals%26co");
}

TEST_F(VideoList, ThumbnailsAreFetchedOnceIntoSpritesAndFadeIn) {
  Serve("animals",
        engine::Json::array({Object("Lion", "v1"), Object("Missing", "v2"), Object("Cat", "v3")}));
  Open("Animals");
  ASSERT_TRUE(RunUntilDrawn(3));
  auto& objects = *app.navigation().categoryObjects;
  // Waits for the two pictures that exist, at positions 0 and 2. The reference to the objects
  // holds only while the category's list is not dropped.
  ASSERT_TRUE(app.RunUntil([&] { return objects[0]->displayed && objects[2]->displayed; }));
  // Gives the fade time to finish, since the alpha is compared with its final value of 1.
  app.Step(0.6);
  // Newest first: Cat, Missing (no such picture: 404), Lion.
  ASSERT_NE(Thumbnail(0).sprite, nullptr);
  EXPECT_EQ(Thumbnail(0).sprite->pixelsPerUnit, 10);
  EXPECT_EQ(objects[0]->icon, Thumbnail(0).sprite);
  EXPECT_FLOAT_EQ(Thumbnail(0).color.a, 1);
  EXPECT_EQ(Thumbnail(1).sprite, nullptr);  // a failed thumbnail leaves the template's look
  EXPECT_FLOAT_EQ(Thumbnail(1).color.a, 0);
  // The flag is set for a failed thumbnail too, so it means that the attempt has ended, not that a
  // picture is shown.
  EXPECT_TRUE(objects[1]->displayed);
  ASSERT_NE(Thumbnail(2).sprite, nullptr);

  // Away to the level map and back: nothing is asked for again, the failed one included.
  const std::size_t asked = server.received().size();
  // The visit must add nothing to the number of requests counted just before it. The half second
  // after the return gives a repeated request time to reach the server.
  list().OpenGames();
  app.Step(0.3);
  app.navigation().CloseLevelMap();
  app.Step(0.5);
  EXPECT_EQ(server.received().size(), asked);
}

TEST_F(VideoList, ThumbnailsOverPlainHttpOrBeyondTheSizeLimitAreRefused) {
  engine::Json plain = Object("Lion", "v1");
  // Overwrites the address that Object filled in, so only the scheme and host differ from an
  // ordinary entry.
  plain["illustration"] = "http://pictures.example/lion.png";
  // The child background is 1920 pixels wide: more than a thumbnail may be.
  Serve("animals", engine::Json::array({plain, Object("Big", "v2", false, "bg_child")}));
  // Capturing starts before the category is opened, so a refusal logged early is not missed.
  testing::LogCapture logs;
  Open("Animals");
  ASSERT_TRUE(RunUntilDrawn(2));
  auto& objects = *app.navigation().categoryObjects;
  // Refused thumbnails also end as displayed, which gives the test something to wait for before it
  // checks that no sprite was set.
  ASSERT_TRUE(app.RunUntil([&] { return objects[0]->displayed && objects[1]->displayed; }));
  EXPECT_EQ(Thumbnail(0).sprite, nullptr);
  EXPECT_EQ(Thumbnail(1).sprite, nullptr);
  EXPECT_TRUE(logs.Contains("thumbnail not loaded"));
  for (const auto& r : server.received()) EXPECT_EQ(r.target.find("lion"), std::string::npos);
}

struct GamesCase {
  const char* category;
  bool enabled;
};
// GoogleTest finds this overload through the argument's namespace and prints the category in place
// of the raw bytes of the struct.
void PrintTo(const GamesCase& c, std::ostream* os) { *os << c.category; }
// VideoList already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GamesButton : public VideoList, public ::testing::WithParamInterface<GamesCase> {};

TEST_P(GamesButton, IsAvailableOnTheAnimalsPageOnly) {
  Serve("animals", engine::Json::array());
  Open(GetParam().category);
  engine::GameObject* games = app.Find("Main:Canvas/ObjectsPanel/ButtonGames");
  // Checked without running a frame, so the button must already be set when opening the category
  // returns. The empty reply plays no part in it.
  EXPECT_EQ(games->Get<engine::Button>()->interactable, GetParam().enabled);
  EXPECT_EQ(games->Get<engine::Image>()->greyed, !GetParam().enabled);
}

// "aNiMaLs" shows that letter case is ignored, and "animals2" that the whole word must match and
// not just its beginning.
INSTANTIATE_TEST_SUITE_P(Categories, GamesButton,
                         ::testing::Values(GamesCase{"Animals", true}, GamesCase{"aNiMaLs", true},
                                           GamesCase{"Vehicles", false},
                                           GamesCase{"animals2", false}));

TEST_F(VideoList, ShowingTheListKeepsWhatChangedInMemorySinceTheLastSave) {
  app.progress().SaveData();
  // The saved file lacks this id, so reading the progress back from disk while the list is shown
  // would lose it and fail the last check.
  app.progress().doneSetIds.push_back(1203);  // not saved yet
  Serve("animals", engine::Json::array());
  Open("Animals");
  ASSERT_TRUE(app.RunUntil([&] { return app.navigation().categoryObjects.has_value(); }));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{1203});
}

TEST_F(VideoList, AConnectionErrorIsLoggedAndSaysVideosNeedAConnection) {
  {
    // The server lives only inside this block. Its address is kept in the settings after it has
    // gone, so the request finds nobody listening there.
    StandInServer gone;
    app.engine().service<engine::Settings>().backendUrl = gone.Url("/");
  }
  testing::LogCapture logs;
  Open("Animals");
  EXPECT_TRUE(app.navigation().loading->activeSelf());
  ASSERT_TRUE(app.RunUntil([&] { return logs.Contains("Could not get the data"); }));
  EXPECT_TRUE(Tiles().empty());
  EXPECT_FALSE(app.navigation().loading->activeSelf());
  EXPECT_TRUE(app.Find("Main:Canvas/ObjectsPanel/Offline")->activeSelf());
  // Going back after the failure must not bring the loading sign on again.
  app.navigation().BackToCategories();
  EXPECT_FALSE(app.navigation().loading->activeSelf());
}

TEST_F(VideoList, AReplyThatIsNotAnArrayDrawsNothing) {
  {
    std::lock_guard lock(mutex);
    // Valid JSON, but an object at the top level. Unlike an empty array, which gives a category
    // with no objects, it leaves categoryObjects unset.
    lists["/vellomi/?cat=animals"] = R"({"data": []})";
  }
  testing::LogCapture logs;
  Open("Animals");
  ASSERT_TRUE(app.RunUntil([&] { return logs.Contains("object list is not readable"); }));
  EXPECT_TRUE(Tiles().empty());
  EXPECT_FALSE(app.navigation().categoryObjects.has_value());
}

TEST_F(VideoList, ATapRecordsTheObjectAndAReturnMarksItAndScrollsItIntoView) {
  engine::Json reply = engine::Json::array();
  for (const char* name : {"Ant", "Bee", "Cat", "Dog", "Eel", "Fox", "Gnu", "Hen"}) {
    reply.push_back(Object(name, "v"));
  }
  Serve("animals", reply);
  Open("Animals");
  ASSERT_TRUE(RunUntilDrawn(8));
  // Hen arrived last and stands first.
  ASSERT_TRUE(app.Tap(kList + "/Tile1"));
  EXPECT_EQ(app.navigation().selectedObjectIndex, 0);
  // The last tile lies beyond the right edge of the row: tap it through its button.
  Tiles()[7]->Get<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(app.navigation().selectedObjectIndex, 7);
  // The heart writes the stored file and changes nothing.
  const auto heart = Tiles()[1]->Child(3)->Get<engine::Image>()->sprite;
  // With the file removed first, its presence after the tap proves that the tap wrote it.
  std::filesystem::remove(app.progress().PlayerFile());
  ASSERT_TRUE(app.Tap(kList + "/Tile2/Heart"));
  EXPECT_TRUE(std::filesystem::exists(app.progress().PlayerFile()));
  EXPECT_EQ(Tiles()[1]->Child(3)->Get<engine::Image>()->sprite, heart);

  ASSERT_TRUE(app.Tap("Main:Canvas/ObjectsPanel/ButtonGames"));
  app.Step(0.3);
  EXPECT_TRUE(app.PanelOn("LevelPanel"));
  EXPECT_FALSE(app.PanelOn("ObjectsPanel"));
  app.navigation().CloseLevelMap();
  app.Frame();
  const auto tiles = Tiles();
  ASSERT_EQ(tiles.size(), 8u);  // the tiles survived the visit
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    // Only the object tapped last is marked: index 7, although index 0 was tapped earlier.
    EXPECT_EQ(tiles[k]->Child(4)->activeSelf(), k == 7) << k;
  }
  const engine::Rect view{{60, 0}, {1860, 1080}};  // the row's width on a 1920 screen
  EXPECT_FALSE(view.Contains(*app.ScreenPointOf(*tiles[7])));
  // The scroll waits after the return: the tile is still out of view at 0.4 seconds and has come
  // into view 0.15 seconds later.
  app.Step(0.4);
  EXPECT_FALSE(view.Contains(*app.ScreenPointOf(*tiles[7])));
  app.Step(0.15);
  EXPECT_TRUE(view.Contains(*app.ScreenPointOf(*tiles[7])));
}

TEST_F(VideoList, LeavingWhileDrawingDropsTheUnfilledTilesAndTheRestTakeNoTaps) {
  engine::Json reply = engine::Json::array();
  for (const char* name : {"Ant", "Bee", "Cat", "Dog"}) reply.push_back(Object(name, "v"));
  Serve("animals", reply);
  Open("Animals");
  // At two tiles the first is filled with Dog and the second is still empty, which is the state
  // the test wants to interrupt.
  ASSERT_TRUE(app.RunUntil([&] { return Names().size() == 2; }));
  app.navigation().OpenLevelMap();  // the list is left while it draws
  app.Frame();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Dog"}));
  app.navigation().CloseLevelMap();
  // A whole second back on the list draws no further tiles, so the interrupted drawing is not
  // resumed.
  app.Step(1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Dog"}));
  // The clicks were to be connected after the last tile, which never came.
  app.navigation().selectedObjectIndex = -1;
  // The tap itself lands, but no click is connected. An index of -1 belongs to no tile, so a
  // recorded tap would be noticed.
  ASSERT_TRUE(app.Tap(kList + "/Tile1"));
  EXPECT_EQ(app.navigation().selectedObjectIndex, -1);
}

TEST_F(VideoList, BackDropsTheTilesAndTheObjectsAndTheNextCategoryFetchesAfresh) {
  Serve("animals", engine::Json::array({Object("Lion", "v")}));
  Serve("vehicles", engine::Json::array({Object("Car", "v"), Object("Bus", "v")}));
  Open("Animals");
  ASSERT_TRUE(RunUntilDrawn(1));
  ASSERT_TRUE(app.Tap("Main:Canvas/ObjectsPanel/ButtonBack"));
  app.Step(0.3);
  EXPECT_TRUE(app.PanelOn("CategoryPanel"));
  EXPECT_FALSE(app.navigation().categoryObjects.has_value());
  EXPECT_EQ(app.navigation().selectedCategory, "");
  // Lets a frame pass before the row is checked, as the old tiles need not be gone at the moment
  // the panels switch.
  app.Frame();
  EXPECT_TRUE(Tiles().empty());
  ASSERT_TRUE(app.Tap("Main:Canvas/CategoryPanel/Categories/Tiles/Vehicles"));
  ASSERT_TRUE(RunUntilDrawn(2));
  // The second category shows its own reply in reverse, with nothing left over from Lion.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Bus", "Car"}));
}

TEST_F(VideoList, LooksLikeTheRestOfTheApp) {
  app.navigation().OpenHomePanel();
  app.navigation().categoryPanel->SetActive(true);
  app.Frame();
  EXPECT_TRUE(app.DrawFrame());
  Serve("animals", engine::Json::array({Object("Lion", "v"), Object("Elephant", "v", true),
                                        Object("Giraffe", "v"), Object("Zebra", "v"),
                                        Object("Monkey", "v", true)}));
  ASSERT_TRUE(app.Tap("Main:Canvas/CategoryPanel/Categories/Tiles/Animals"));
  ASSERT_TRUE(RunUntilDrawn(5));
  auto& objects = *app.navigation().categoryObjects;
  // Index 4 is Lion, the first object of the reply and so the last tile.
  ASSERT_TRUE(app.RunUntil([&] { return objects[4]->displayed; }));
  // Set by hand in place of a tap, so that the return from the level map marks the second tile,
  // Zebra, for the drawing.
  app.navigation().selectedObjectIndex = 1;
  app.navigation().OpenLevelMap();
  app.navigation().CloseLevelMap();
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
}

TEST_F(VideoList, TheBackKeyLeavesForTheCategoriesAndThenForTheLibrary) {
  Serve("animals", engine::Json::array({Object("Lion", "v")}));
  Open("Animals");
  ASSERT_TRUE(RunUntilDrawn(1));
  app.PressBack();
  // The first press starts a change of panels that needs some time, while the second is checked
  // after a single frame.
  app.Step(0.3);
  EXPECT_TRUE(app.PanelOn("CategoryPanel"));
  EXPECT_FALSE(app.PanelOn("ObjectsPanel"));
  // Home lies beneath: the key goes back to the library, where the video library opens
  // from, and does not quit the app.
  app.PressBack();
  app.Frame();
  EXPECT_FALSE(app.PanelOn("CategoryPanel"));
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  EXPECT_FALSE(app.engine().quitRequested());
}

}  // namespace
}  // namespace lumora
