// The laid-out screens, measured as the child sees them at 1920x1080 and 1280x720: labels
// inside their tiles and on one line, nothing drawn over a title, touch targets apart, each
// screen reached by pointer from home.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "app/activities/choice/identify_scenes.h"
#include "app/core/progress.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/child.h"
#include "tests/support/layout.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::Inside;
using testing::OnOneLineInItsBox;
using testing::ScreenBox;
using testing::ScreenRectAt;
using testing::TestApp;
using testing::TextBlockAt;

using testing::kLayoutSizes;
using testing::SizeName;

// The card a baked tile sprite shows inside its element's rectangle: the sprite keeps a
// margin round the card and a shadow under it, as parts of its width and height when the
// sprite is stretched, in the corner's size when it is drawn sliced.
ScreenBox CardOf(TestApp& app, const std::string& path) {
  const auto box = ScreenRectAt(app, path);
  if (!box) return {};
  const auto* image = app.Find(path)->Get<engine::Image>();
  const engine::Vec2 size = box->size();
  float left = size.x * 24 / 512, right = left, top = size.y * 24 / 512, bottom = size.y * 36 / 512;
  if (image && image->type == engine::Image::kSliced) {
    const float scale = testing::ScreenScale(app);
    const float k =
        std::min({image->cornerSize * scale, size.x / 2, size.y / 2}) / (512 * image->sliceBorder);
    left = right = top = 24 * k;
    bottom = 36 * k;
  }
  return {{box->min.x + left, box->min.y + top}, {box->max.x - right, box->max.y - bottom}};
}

std::string Main(const std::string& path) { return "Main:Canvas/" + path; }

class ScreenLayout : public ::testing::TestWithParam<engine::ScreenSize> {
 protected:
  ScreenLayout() : app(GetParam()), child(app) {}
  // Reference pixels carried to this screen.
  float Px(float reference) { return reference * testing::ScreenScale(app); }
  void OpenCorner() {
    child.ReachHome();
    ASSERT_TRUE(child.Tap("HomePanel/ParentCorner"));
    app.Step(0.6);
  }

  TestApp app;
  Child child;
};

TEST_P(ScreenLayout, TheHomeTitleGroupStandsInTheMiddle) {
  child.ReachHome();
  app.Step(0.5);
  EXPECT_TRUE(app.DrawFrame());
  const auto mascot = ScreenRectAt(app, Main("HomePanel/Title/Mascot"));
  const auto name = TextBlockAt(app, Main("HomePanel/Title/Name"));
  ASSERT_TRUE(mascot && name);
  const float left = std::min(mascot->min.x, name->box.min.x);
  const float right = std::max(mascot->max.x, name->box.max.x);
  EXPECT_NEAR((left + right) / 2, GetParam().width / 2.0f, Px(8));
  EXPECT_TRUE(testing::Apart(*mascot, name->box, Px(20)));
}

TEST_P(ScreenLayout, GrownUpVideoTilesClearTheHintAndHoldTheirCaptions) {
  OpenCorner();
  ASSERT_TRUE(child.Tap("ParentCornerPanel/Resources"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("DMListPanel"); }, 2));
  app.Step(0.5);
  EXPECT_TRUE(app.DrawFrame());
  const auto hint = TextBlockAt(app, Main("DMListPanel/Hint"));
  ASSERT_TRUE(hint);
  int tiles = 0;
  for (const auto& tile : app.Panel("DMListPanel")->children()) {
    if (tile->name().rfind("Video_", 0) != 0) continue;
    ++tiles;
    const std::string path = Main("DMListPanel/" + tile->name());
    const auto box = ScreenRectAt(app, path);
    ASSERT_TRUE(box);
    EXPECT_TRUE(testing::Apart(*box, hint->box, Px(24))) << tile->name();
    EXPECT_TRUE(OnOneLineInItsBox(app, path + "/Caption"));
    const auto caption = TextBlockAt(app, path + "/Caption");
    ASSERT_TRUE(caption);
    EXPECT_TRUE(Inside(caption->box, *box, Px(12))) << tile->name();
  }
  EXPECT_GE(tiles, 5);
}

TEST_P(ScreenLayout, TheGateCardLeavesTheTitleUnderItWhole) {
  OpenCorner();
  ASSERT_TRUE(child.Tap("ParentCornerPanel/Services"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ParentLockPanel"); }, 2));
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
  const auto card = ScreenRectAt(app, Main("ParentLockPanel/Card"));
  const auto title = TextBlockAt(app, Main("ParentCornerPanel/Title"));
  const auto info = TextBlockAt(app, Main("ParentLockPanel/Card/InfoText"));
  const auto close = ScreenRectAt(app, Main("ParentLockPanel/Card/CloseButton"));
  ASSERT_TRUE(card && title && info && close);
  EXPECT_TRUE(testing::Apart(*card, title->box));
  EXPECT_TRUE(Inside(info->box, *card, Px(24)));
  EXPECT_TRUE(testing::Apart(info->box, *close, Px(16)));
  EXPECT_TRUE(testing::TargetsApart(
      app,
      {Main("ParentLockPanel/Card/Answer"), Main("ParentLockPanel/Card/Option2"),
       Main("ParentLockPanel/Card/Option3"), Main("ParentLockPanel/Card/CloseButton")},
      Px(40)));
}

TEST_P(ScreenLayout, PlannerButtonsKeepTheirNamesOnOneLineInsideTheirCards) {
  OpenCorner();
  ASSERT_TRUE(child.Tap("ParentCornerPanel/PlanTheDay"));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("AssignDailyActivitiesPanel"); }, 2));
  app.Step(0.5);
  EXPECT_TRUE(app.DrawFrame());
  const std::string content = Main("AssignDailyActivitiesPanel/View/Content/");
  std::vector<std::string> targets;
  for (const auto& tile : app.Find(content.substr(0, content.size() - 1))->children()) {
    if (!tile->FindChild("Label")) continue;
    const std::string path = content + tile->name();
    targets.push_back(path);
    EXPECT_TRUE(OnOneLineInItsBox(app, path + "/Label"));
    const auto box = ScreenRectAt(app, path);
    const auto label = TextBlockAt(app, path + "/Label");
    ASSERT_TRUE(box && label);
    EXPECT_TRUE(Inside(label->box, CardOf(app, path), Px(16))) << tile->name();
    EXPECT_GE(CardOf(app, path).size().y, Px(96)) << tile->name();
  }
  EXPECT_GE(targets.size(), 20u);
  EXPECT_TRUE(testing::TargetsApart(app, targets, Px(40)));
}

// The finish panel, after a set won by pointer.
TEST_P(ScreenLayout, TheFinishPanelsCaptionsStayInsideTheirButtons) {
  constexpr const char* kScene = "IdentifyAnimals1";
  auto scene = [&]() -> IdentifyAnimals1* {
    engine::Scene* s = app.scenes().Get(kScene);
    return s ? s->FindFirst<IdentifyAnimals1>() : nullptr;
  };
  child.ReachHome();
  child.OpenCategory("IdentifyNouns");
  child.PlayLevel("Animals");
  while (scene() && scene()->currentActivity < scene()->ActivityCount()) {
    child.WaitForScene(kScene);
    const auto& a = scene()->_activities[static_cast<std::size_t>(scene()->currentActivity)];
    const int right = a.option1Ans ? 1 : a.option2Ans ? 2 : 3;
    const int before = scene()->currentActivity;
    ASSERT_TRUE(child.Tap(std::string(kScene) + ":Option" + std::to_string(right)));
    ASSERT_TRUE(app.StepUntil([&] { return scene()->currentActivity != before; }));
  }
  ASSERT_TRUE(app.StepUntil([&] { return scene() && scene()->finishPanel->activeSelf(); }, 5));
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
  const std::string card = std::string(kScene) + ":Frame/FinishPanel/Card/";
  std::vector<std::string> buttons;
  for (const char* button : {"Replay", "Next", "Home"}) {
    const std::string path = card + button;
    buttons.push_back(path);
    EXPECT_TRUE(OnOneLineInItsBox(app, path + "/Caption"));
    const auto box = ScreenRectAt(app, path);
    const auto caption = TextBlockAt(app, path + "/Caption");
    const auto icon = ScreenRectAt(app, path + "/Icon");
    ASSERT_TRUE(box && caption && icon);
    EXPECT_TRUE(Inside(caption->box, *box, Px(16))) << button;
    EXPECT_TRUE(testing::Apart(caption->box, *icon, Px(8))) << button;
    EXPECT_GE(box->size().y, Px(180)) << button;
  }
  EXPECT_TRUE(testing::TargetsApart(app, buttons, Px(40)));
}

// The set panel of a level, opened by its toggle: its rows of set buttons stand clear of
// its border.
TEST_P(ScreenLayout, TheSetGridsRowsStandClearOfItsBorder) {
  child.ReachHome();
  child.OpenCategory("IdentifyNouns");
  const std::string menu = "CategoryIdentifyNounsPanel/";
  ASSERT_TRUE(child.Tap(menu + "Levels/Content/LevelAnimals/Toggle"));
  app.Step(1);
  EXPECT_TRUE(app.DrawFrame());
  const auto panel = ScreenRectAt(app, Main(menu + "LevelAnimalsPanel"));
  const auto view = ScreenRectAt(app, Main(menu + "LevelAnimalsPanel/Viewport"));
  ASSERT_TRUE(panel && view);
  const ScreenBox card = CardOf(app, Main(menu + "LevelAnimalsPanel"));
  int shown = 0;
  for (const auto& set : app.Find(Main(menu + "LevelAnimalsPanel/Viewport/Content"))->children()) {
    const auto box =
        ScreenRectAt(app, Main(menu + "LevelAnimalsPanel/Viewport/Content/" + set->name()));
    ASSERT_TRUE(box);
    if (box->max.x > view->max.x) continue;  // scrolled out of view
    ++shown;
    EXPECT_TRUE(Inside(*box, card, Px(32))) << set->name();
    EXPECT_TRUE(Inside(*box, *view)) << set->name();
  }
  EXPECT_EQ(shown, 12);
  const auto close = ScreenRectAt(app, Main(menu + "LevelAnimalsPanel/Close"));
  ASSERT_TRUE(close);
  EXPECT_TRUE(Inside(*close, card, Px(16)));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayout, ::testing::ValuesIn(kLayoutSizes),
                         testing::SizeParamName());

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

// A menu, how it is reached, and what it holds.
struct Menu {
  const char* tile;   // the tile that opens it
  const char* from;   // "exercises" or "lessons" (the library's two rows) or "corner"
  const char* panel;  // the menu's panel object
};

void PrintTo(const Menu& m, std::ostream* os) { *os << m.tile; }

const Menu kExerciseMenus[] = {
    {"Alphabets", "exercises", "CategoryAlphabetsPanel"},
    {"Spellings", "exercises", "CategorySpellingsPanel"},
    {"IdentifyNouns", "exercises", "CategoryIdentifyNounsPanel"},
    {"Memory", "exercises", "CategoryMemoryPanel"},
    {"Matching", "exercises", "CategoryMatchingPanel"},
    {"BodyParts", "exercises", "CategoryBodyPartsPanel"},
    {"PreMaths", "exercises", "CategoryPreMathsPanel"},
    {"Maths", "exercises", "CategoryMathsPanel"},
    {"Time", "exercises", "CategoryTimePanel"},
    {"YesNo", "exercises", "CategoryYesNoPanel"},
    {"Sequence", "exercises", "CategorySequencePanel"},
};
const Menu kLessonMenus[] = {
    {"Slideshows", "lessons", "CategorySlideShowPanel"},
    {"GoodManners", "lessons", "CategoryGoodMannersHabitsPanel"},
    {"Articulation", "lessons", "CategoryArticulationPanel"},
    {"SocialNarratives", "corner", "CategorySocialNarrativesPanel"},
};

// The relative luminance of a colour, for contrast ratios.
double Luminance(const engine::Color& c) {
  auto channel = [](double v) {
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

class MenuLayout : public ::testing::TestWithParam<std::tuple<Menu, engine::ScreenSize>> {
 protected:
  MenuLayout() : app(std::get<1>(GetParam())), child(app) {}
  const Menu& menu() { return std::get<0>(GetParam()); }
  float Px(float reference) { return reference * testing::ScreenScale(app); }
  std::string In(const std::string& part) { return Main(std::string(menu().panel) + "/" + part); }
  void Open() {
    child.ReachHome();
    const std::string from = menu().from;
    if (from == "exercises") {
      child.OpenCategory(menu().tile);
    } else if (from == "lessons") {
      ASSERT_TRUE(child.Tap("HomePanel/Library"));
      app.Step(0.3);
      ASSERT_TRUE(child.Tap("LibraryPanel/TabSwitch"));
      ASSERT_TRUE(child.Tap(std::string("LibraryPanel/ViewLessons/Content/") + menu().tile));
    } else {
      ASSERT_TRUE(child.Tap("HomePanel/ParentCorner"));
      app.Step(0.6);
      ASSERT_TRUE(child.Tap(std::string("ParentCornerPanel/") + menu().tile));
    }
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(menu().panel); }, 3));
    app.Step(1);
    EXPECT_TRUE(app.DrawFrame());
  }
  // The menu's title lies on its banner's card, a margin in from its ends, and the banner
  // keeps clear of the back button.
  void CheckTitle() {
    EXPECT_TRUE(OnOneLineInItsBox(app, In("Title/Caption")));
    const auto banner = ScreenRectAt(app, In("Title"));
    const auto caption = TextBlockAt(app, In("Title/Caption"));
    const auto back = ScreenRectAt(app, In("ButtonBack"));
    ASSERT_TRUE(banner && caption && back);
    const ScreenBox card = CardOf(app, In("Title"));
    EXPECT_TRUE(Inside(caption->box, card));
    EXPECT_GE(caption->box.min.x - card.min.x, Px(32));
    EXPECT_GE(card.max.x - caption->box.max.x, Px(32));
    EXPECT_TRUE(testing::Apart(*banner, *back, Px(40)));
    // The list under the banner keeps clear of the back button too.
    const std::string list = std::string(menu().from) == "exercises" ? "Levels" : "Tiles";
    const auto view = ScreenRectAt(app, In(list));
    ASSERT_TRUE(view);
    EXPECT_TRUE(testing::Apart(*view, *back, Px(16))) << list;
  }

  TestApp app;
  Child child;
};

std::string MenuCaseName(const ::testing::TestParamInfo<std::tuple<Menu, engine::ScreenSize>>& i) {
  return std::string(std::get<0>(i.param).tile) + "_" + SizeName(std::get<1>(i.param));
}

class ExerciseMenuLayout : public MenuLayout {};
class LessonMenuLayout : public MenuLayout {};

// Each level's play button lies on its row's card, apart from the set-list toggle, and its
// white arrow reads clearly on it.
TEST_P(ExerciseMenuLayout, ItsTitleFitsAndItsPlayButtonsStandOnTheirCardsAndReadAsLive) {
  ASSERT_NO_FATAL_FAILURE(Open());
  CheckTitle();
  int rows = 0;
  for (const auto& row : app.Find(In("Levels/Content"))->children()) {
    ++rows;
    const std::string path = "Levels/Content/" + row->name() + "/";
    const auto card = ScreenRectAt(app, In(path + "Background"));
    const auto play = ScreenRectAt(app, In(path + "Play"));
    ASSERT_TRUE(card && play);
    EXPECT_TRUE(Inside(*play, CardOf(app, In(path + "Background")), Px(8))) << row->name();
    EXPECT_GE(play->size().x, Px(180) - 0.5f) << row->name();
    EXPECT_TRUE(testing::TargetsApart(app, {In(path + "Play"), In(path + "Toggle")}, Px(40)))
        << row->name();
    const engine::Color colour = app.Find(In(path + "Play"))->Get<engine::Image>()->color;
    EXPECT_GE(1.05 / (Luminance(colour) + 0.05), 3.0) << row->name() << ": white on its colour";
  }
  EXPECT_GE(rows, 2);
}

// The lesson tiles' captions lie inside their tiles, and the list of tiles ends on the screen.
TEST_P(LessonMenuLayout, ItsTitleFitsAndItsTileCaptionsLieInsideTheirTiles) {
  ASSERT_NO_FATAL_FAILURE(Open());
  CheckTitle();
  const auto list = ScreenRectAt(app, In("Tiles"));
  ASSERT_TRUE(list);
  const engine::ScreenSize screen = std::get<1>(GetParam());
  EXPECT_TRUE(Inside(
      *list, {{0, 0}, {static_cast<float>(screen.width), static_cast<float>(screen.height)}}));
  for (const auto& tile : app.Find(In("Tiles/Content"))->children()) {
    const std::string path = "Tiles/Content/" + tile->name();
    const auto box = ScreenRectAt(app, In(path));
    const auto caption = TextBlockAt(app, In(path + "/Caption"));
    ASSERT_TRUE(box && caption);
    EXPECT_TRUE(Inside(caption->box, CardOf(app, In(path)), Px(8))) << tile->name();
  }
}

INSTANTIATE_TEST_SUITE_P(Menus, ExerciseMenuLayout,
                         ::testing::Combine(::testing::ValuesIn(kExerciseMenus),
                                            ::testing::ValuesIn(kLayoutSizes)),
                         MenuCaseName);
INSTANTIATE_TEST_SUITE_P(Menus, LessonMenuLayout,
                         ::testing::Combine(::testing::ValuesIn(kLessonMenus),
                                            ::testing::ValuesIn(kLayoutSizes)),
                         MenuCaseName);

// One name for a category on every screen: the library's tile, the menu's banner and the
// planners' lists.
TEST(CategoryNames, EachCategoryHasOneNameOnEveryScreen) {
  TestApp app;
  Child child(app);
  child.ReachHome();
  ASSERT_TRUE(child.Tap("HomePanel/Library"));
  // The library's tiles, by the planners' order of categories.
  const char* const tiles[] = {"Alphabets",     "Spellings", "PreMaths", "Maths",
                               "IdentifyNouns", "Memory",    "Matching", "BodyParts",
                               "Time",          "YesNo",     "Sequence"};
  const auto& info = app.progress().categoryLevelsInfoList;
  ASSERT_EQ(info.size(), std::size(tiles));
  std::vector<std::string> names;
  for (std::size_t i = 0; i < info.size(); ++i) {
    const std::string tile = tiles[i];
    auto* library = app.Find(Main("LibraryPanel/ViewExercises/Content/" + tile + "/Caption"));
    auto* banner = app.Find(Main("Category" + tile + "Panel/Title/Caption"));
    ASSERT_TRUE(library && banner) << tile;
    EXPECT_EQ(library->Get<engine::Text>()->text, info[i].category) << tile;
    EXPECT_EQ(banner->Get<engine::Text>()->text, info[i].category) << tile;
    names.push_back(info[i].category);
  }
  int planned = 0;
  for (const auto& tile : app.Find(Main("AssignDailyActivitiesPanel/View/Content"))->children()) {
    if (tile->name().rfind("Category", 0) != 0) continue;
    ++planned;
    const std::string label = tile->FindChild("Label")->Get<engine::Text>()->text;
    EXPECT_NE(std::find(names.begin(), names.end(), label), names.end()) << label;
  }
  EXPECT_GT(planned, 0);
}

// The soft circles of the child screens' background stay round on a 4:3 screen.
TEST(BackgroundShapes, StayRoundOnAFourByThreeScreen) {
  TestApp app({1024, 768});
  Child child(app);
  child.ReachHome();
  app.Step(0.5);
  EXPECT_TRUE(app.DrawFrame());
  // The circle at the bottom's middle: the half-width of its cap along rows clear of the
  // tiles and the greeting. A circle's squared half-width falls as -1 times the square of
  // the row (w^2 = r^2 - (y - c)^2); an oval stretched up and down falls slower.
  auto inCap = [&](int x, int y) {
    const auto p = app.PixelAt(x, y);
    return p.r > 240 && std::abs(p.g - 241) < 6 && std::abs(p.b - 204) < 9;
  };
  const int rows[] = {652, 664, 676, 740, 752, 764};
  double s[5] = {0, 0, 0, 0, 0}, t[3] = {0, 0, 0};  // sums of y^k and of w^2 y^k
  int measured = 0;
  for (int y : rows) {
    if (!inCap(512, y)) continue;
    int left = 512, right = 512;
    while (left > 0 && inCap(left - 1, y)) --left;
    while (right < 1023 && inCap(right + 1, y)) ++right;
    const double w = (right - left + 1) / 2.0, v = y - 700.0;
    double p = 1;
    for (int k = 0; k < 5; ++k, p *= v) {
      s[k] += p;
      if (k < 3) t[k] += w * w * p;
    }
    ++measured;
  }
  ASSERT_GE(measured, 5) << "the circle's cap is not where it was drawn";
  // Least squares of w^2 = a + b v + c v^2, by Cramer's rule.
  const double m[3][3] = {{s[0], s[1], s[2]}, {s[1], s[2], s[3]}, {s[2], s[3], s[4]}};
  auto det = [](const double q[3][3]) {
    return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) -
           q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
           q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
  };
  double mc[3][3];
  for (int i = 0; i < 3; ++i) {
    mc[i][0] = m[i][0];
    mc[i][1] = m[i][1];
    mc[i][2] = t[i];
  }
  const double c = det(mc) / det(m);
  EXPECT_NEAR(c, -1.0, 0.15) << "the circle is drawn as an oval";
}

}  // namespace
}  // namespace lumora
