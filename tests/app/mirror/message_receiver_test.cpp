/*
 * Feeds received texts to the mirroring component of a test app and checks the result: the rows
 * the receiver holds, the panels, menus and sets that open or close, the state texts sent, and the
 * log lines left by texts that do nothing. The lists at the top spell the screen commands; the
 * table test builds full texts from them, and the menu test walks the same level lists. Commands
 * may need several frames to take effect, so tests step the app with Settle or StepUntil before
 * they look at panels and scenes.
 */
#include "app/mirror/message_receiver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/activities/common/activity_host.h"
#include "app/activities/common/parent_set.h"
#include "app/activities/common/set_table.h"
#include "app/activities/common/set_table.h"
#include "app/activities/lines/line_matcher.h"
#include "app/core/play_session.h"
#include "app/mirror/message_grammar.h"
#include "app/mirror/web_sockets_manager.h"
#include "app/shell/category_menu.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "tests/support/child.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::LogCapture;
using testing::TestApp;

// The screen-command texts as the other device sends them, rule by rule.
const std::vector<std::string> kRule1 = {"_OpenLibrary", "_CloseLibrary", "_OpenMenu",
                                         "_CloseMenu",   "_CloseLogin",   "_MenuLoginLogout"};
// Used for building texts, not for indexing menus: Memory is at 5 here but at 7 in MenuIndex.
const std::vector<std::string> kCategories = {"Alphabets",     "Spellings", "PreMaths", "Maths",
                                              "IdentifyNouns", "Memory",    "Matching", "BodyParts",
                                              "Time",          "YesNo",     "Sequence"};
// The level names of each category's "_Open" and "_Close" texts.
const std::vector<std::pair<std::string, std::vector<std::string>>> kLevelTexts = {
    {"Alphabets",
     {"SpotAlphabetsLowercase", "SpotAlphabetsUppercase", "IdentifyAlphabetLowercase",
      "IdentifyAlphabetUppercase", "IdentifyWithinWords", "AlphabetWizard"}},
    {"Spellings", {"CopySpelling", "IncrementalSpelling", "SpellWord"}},
    {"PreMaths", {"PreMathsConcepts", "Colors", "Shapes"}},
    {"Maths",
     {"AdditionUsingObjects", "SubtractionUsingObjects", "AdditionSingleDigit",
      "SubtractionSingleDigit", "AdditionDoubleDigits", "SubtractionDoubleDigits"}},
    {"IdentifyNouns", {"Animals", "FruitsVegetables", "Vehicles", "Food", "Toys"}},
    {"Matching", {"MatchingBasic", "MatchingAdvanced", "MatchingShape", "MatchingMissingHalves"}},
    {"BodyParts", {"BodyPartsBasic", "BodyPartsIntermediate", "BodyPartsAdvanced"}},
    {"Memory",
     {"Object1", "Object2", "Spelling", "Pronunciation", "Alphabet", "ColorShape", "Number",
      "Math"}},
    {"Time",
     {"ReadingDigitalClock", "ReadingAnalogClock", "MatchingDigitalAnalog", "TimeAfterMinutes"}},
    {"YesNo", {"YesNo1", "YesNo2", "YesNo3", "YesNo4"}},
    {"Sequence", {"Step2", "Step3"}},
};
const std::vector<std::string> kRule6 = {"_InSet:OpenSetInstruction", "_InSet:CloseSetInstruction",
                                         "_InSet:BackFromSet"};

// Gives the position of a category's menu in categoryMenus. A name missing from the list gives 11,
// one past its last index, so callers must pass a listed category.
int MenuIndex(const std::string& category) {
  // The order of the mirroring component's menu fields.
  static const std::vector<std::string> order = {
      "Alphabets", "Spellings", "PreMaths", "Maths", "IdentifyNouns", "Matching",
      "BodyParts", "Memory",    "Time",     "YesNo", "Sequence"};
  return static_cast<int>(std::find(order.begin(), order.end(), category) - order.begin());
}

// Looks for the whole text anywhere among those sent since the last ClearSent; order and repeats
// are not judged.
bool Sent(TestApp& app, const std::string& text) {
  const auto& sent = app.sent();
  return std::find(sent.begin(), sent.end(), text) != sent.end();
}

class Receiver : public ::testing::Test {
 protected:
  void SetUp() override {
    child.ReachHome();
    // Drops what was sent on the way to the home panel, so a test sees the texts its own commands
    // cause.
    app.ClearSent();
  }
  void Receive(const std::string& text) { app.mirror().ReceivedThisMessage(text); }
  // Lets app time run on by the given seconds. The limit passed to StepUntil is one second longer,
  // so with the default the wait ends at 1.5 by the condition and not at 2.5 by the limit.
  void Settle(double seconds = 1.5) {
    const double end = app.now() + seconds;
    app.StepUntil([&] { return app.now() >= end; }, seconds + 1);
  }

  TestApp app;
  // Must stay below app: its initializer uses app, and members are built in declaration order and
  // destroyed in reverse.
  Child child{app};
};

TEST(ReceiverTable, HoldsEveryScreenCommandOnceAndNothingSpelledOtherwise) {
  TestApp app;
  auto& receiver = MessageReceiver::Instance();
  std::vector<std::string> texts = kRule1;
  for (const auto& c : kCategories) {
    texts.push_back("_OpenCategory" + c);
    texts.push_back("_CloseCategory" + c);
  }
  for (const auto& [category, levels] : kLevelTexts) {
    for (const auto& l : levels) {
      texts.push_back("_Open" + l);
      texts.push_back("_Close" + l);
    }
  }
  texts.insert(texts.end(), kRule6.begin(), kRule6.end());
  // 6 library, menu and login texts, 2 for each of 11 categories, 2 for each of 48 levels and 3
  // set commands: 6 + 22 + 96 + 3 = 127. A new level adds two here and two to the row total in the
  // answer rows test.
  ASSERT_EQ(texts.size(), 127u);
  for (const auto& t : texts) EXPECT_TRUE(receiver.HasRow(t)) << t;
  EXPECT_FALSE(receiver.HasRow("_OpenMatchingColorSize")) << "a level the other device never names";
  // Near misses of real commands: a missing s, another letter case, a trailing space. The lookup
  // takes the exact text and trims nothing.
  for (const char* t : {"_OpenSpotAlphabetLowercase", "_CloseSpotAlphabetUppercase", "_openLibrary",
                        "_OpenLibrary ", "_OpenLogin", "_InSet:backFromSet"}) {
    EXPECT_FALSE(receiver.HasRow(t)) << t;
  }
}

TEST_F(Receiver, AStateTextIsLoggedOnlyAndAnUnknownTextLeavesOneLine) {
  LogCapture log;
  Receive("_State:OpenedLibrary");
  Settle();
  EXPECT_TRUE(log.Contains("STATE - _State:OpenedLibrary"));
  // A state text has no row, so it is reported as invalid as well as logged as a state; the panels
  // stay as they were and nothing is sent.
  EXPECT_TRUE(log.Contains("\"_State:OpenedLibrary\" is no valid message"));
  EXPECT_EQ(app.mirror().currentMessage, "_State:OpenedLibrary");
  EXPECT_TRUE(app.PanelOn("HomePanel"));
  EXPECT_FALSE(app.PanelOn("LibraryPanel"));
  EXPECT_TRUE(app.sent().empty());

  // Both texts arrive with no set open. The first has a row but no running set to act on, the
  // second has no row at all.
  Receive("_Playing:IdentifyAnimals1");
  Receive("_InSet:Dance");
  EXPECT_TRUE(log.Contains("\"_InSet:Dance\" is no valid message"));
  EXPECT_TRUE(log.Contains("no running set was found"));
  app.mirror().ResetCurrentMessage();
  EXPECT_EQ(app.mirror().currentMessage, "");
}

TEST(ReceiverSetText, OpensTheSetThroughTheMenuOfItsRangeOrNothing) {
  struct Case {
    std::string text;
    bool opens;
    bool parseError;
  };
  // Spaces around the number and a plus sign are accepted. 137, 0 and -5 read as integers and open
  // nothing without a parse error; 12a, a missing number and 99999999999, which is beyond a 32-bit
  // int, fail to parse.
  const std::vector<Case> cases = {
      {"_SetId:1207", true, false},        {"_SetId: 1207 ", true, false},
      {"_SetId:+1207", true, false},       {"_SetId:137", false, false},
      {"_SetId:0", false, false},          {"_SetId:-5", false, false},
      {"_SetId:12a", false, true},         {"_SetId:", false, true},
      {"_SetId:99999999999", false, true},
  };
  const std::string scene(SceneForSet(1207).value());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh app for each case, because a set left open by one case would make the next text be
    // ignored.
    TestApp app;
    Child child(app);
    child.ReachHome();
    LogCapture log;
    app.mirror().ReceivedThisMessage(c.text);
    // A case that opens nothing steps through the full three seconds before it counts as closed.
    EXPECT_EQ(app.StepUntil([&] { return app.SceneLoaded(scene); }, 3), c.opens);
    EXPECT_EQ(log.Contains("Failed to parse setNumStr as an integer."), c.parseError);
    // Logged for the texts that do open a set too, so this line alone does not mean that nothing
    // happened.
    EXPECT_TRUE(log.Contains("is no valid message"));
  }
}

TEST_F(Receiver, ASetTextIsIgnoredWhileASetIsOpenAndOneWithoutASceneBringsTheMenuBack) {
  const std::string first(SceneForSet(1207).value());
  Receive("_SetId:1207");
  ASSERT_TRUE(app.StepUntil([&] { return app.SceneLoaded(first); }, 5));
  const std::string other(SceneForSet(1201).value());
  // Neither text may replace the open set, whatever range its number lies in.
  Receive("_SetId:2705");
  Receive("_SetId:1201");
  Settle();
  EXPECT_TRUE(app.SceneLoaded(first));
  EXPECT_EQ(app.activityHost().PlayingSetNumber(), 1207);
  // Two set numbers can share a scene. In that case the scene check would fail for no reason, and
  // the playing set number above is what shows that nothing changed.
  if (other != first) {
    EXPECT_FALSE(app.SceneLoaded(other));
  }

  Receive("_InSet:BackFromSet");
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(first); }, 5));
  // Set 650 lies in the pre-maths range; when no scene plays it, the menu comes back.
  if (!SceneForSet(650)) {
    Receive("_SetId:650");
    Settle(3);
    // No longer busy means the play session has given up on the set that has no scene.
    EXPECT_FALSE(app.play().SetSceneBusy());
  }
}

TEST_F(Receiver, ControllerCommandsShowTheirScreensAndAnnounceThem) {
  Receive("_OpenLibrary");
  Settle();
  EXPECT_TRUE(app.PanelOn("LibraryPanel"));
  // The sent list is not cleared between the steps of this test; that works because each step
  // looks for a different text.
  EXPECT_TRUE(Sent(app, "_State:OpenedLibrary"));
  Receive("_CloseLibrary");
  Settle();
  EXPECT_FALSE(app.PanelOn("LibraryPanel"));
  EXPECT_TRUE(app.PanelOn("HomePanel"));
  EXPECT_TRUE(Sent(app, "_State:ClosedLibrary"));
  Receive("_OpenMenu");
  Settle();
  EXPECT_TRUE(app.PanelOn("MenuPanel"));
  EXPECT_TRUE(Sent(app, "_State:OpenedMenu"));
  Receive("_CloseMenu");
  Settle();
  EXPECT_TRUE(Sent(app, "_State:ClosedMenu"));
  // Nobody is logged in: the login panel opens, and only this way.
  Receive("_MenuLoginLogout");
  Settle();
  EXPECT_TRUE(app.PanelOn("LoginPanel"));
  Receive("_CloseLogin");
  Settle();
  EXPECT_FALSE(app.PanelOn("LoginPanel"));
}

TEST_F(Receiver, CategoryAndLevelCommandsSteerEveryMenu) {
  // The library has to be open first: a category panel takes its place, and closing the category
  // brings it back for the next round.
  Receive("_OpenLibrary");
  Settle();
  for (const auto& [category, levels] : kLevelTexts) {
    SCOPED_TRACE(category);
    const std::string panel = "Category" + category + "Panel";
    // Cleared per category, so the opened and closed texts found below belong to this round.
    app.ClearSent();
    Receive("_OpenCategory" + category);
    Settle();
    ASSERT_TRUE(app.PanelOn(panel));
    EXPECT_FALSE(app.PanelOn("LibraryPanel"));
    EXPECT_TRUE(Sent(app, "_State:Opened" + panel));
    CategoryMenu* menu = app.mirror().categoryMenus[static_cast<std::size_t>(MenuIndex(category))];
    ASSERT_NE(menu, nullptr);
    for (const auto& level : levels) {
      SCOPED_TRACE(level);
      // The spot-the-letter texts say Alphabets where the menu's rows say Alphabet.
      std::string stem = level;
      // Index 12 is the s that ends "SpotAlphabets", so SpotAlphabetsLowercase becomes
      // SpotAlphabetLowercase.
      if (stem.rfind("SpotAlphabets", 0) == 0) stem.erase(12, 1);
      const int row = menu->LevelByStem(stem);
      // Fatal, because a negative row cast to size_t would index far outside levelPanels.
      ASSERT_GE(row, 0);
      engine::GameObject* levelPanel = menu->levelPanels[static_cast<std::size_t>(row)];
      Receive("_Open" + level);
      Settle(0.8);
      EXPECT_TRUE(levelPanel->activeSelf());
      Receive("_Close" + level);
      Settle(0.8);
      EXPECT_FALSE(levelPanel->activeSelf());
    }
    Receive("_CloseCategory" + category);
    Settle();
    EXPECT_TRUE(app.PanelOn("LibraryPanel"));
    EXPECT_FALSE(app.PanelOn(panel));
    EXPECT_TRUE(Sent(app, "_State:Closed" + panel));
  }
}

TEST_F(Receiver, SetCommandsReachTheRunningSetAndNothingWithoutOne) {
  LogCapture log;
  Receive("_InSet:OpenSetInstruction");
  Receive("_InSet:BackFromSet");
  EXPECT_TRUE(log.Contains("no set is running"));
  EXPECT_EQ(app.mirror().parentComponent, nullptr);

  child.OpenSetFromHome("IdentifyNouns", "Animals", 1201);
  const std::string scene(SceneForSet(1201).value());
  child.WaitForScene(scene);
  app.ClearSent();
  Receive("_InSet:OpenSetInstruction");
  // Checked after the first set command has been received, and fatal because the next line
  // dereferences the pointer.
  ASSERT_NE(app.mirror().parentComponent, nullptr);
  // Valid only while the set's scene is loaded, so it is not touched after BackFromSet.
  ParentSet& running = *app.mirror().parentComponent;
  Settle(0.5);
  EXPECT_TRUE(running.instructionPanel->activeSelf());
  Receive("_InSet:CloseSetInstruction");
  Settle(0.5);
  EXPECT_FALSE(running.instructionPanel->activeSelf());
  Receive("_InSet:BackFromSet");
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(scene); }, 5));
  Settle();
  EXPECT_TRUE(app.PanelOn(child.menuPanel()));
  EXPECT_EQ(app.mirror().parentComponent, nullptr) << "it never dangles";
  // The list was last cleared before the instruction panel opened, so opening and closing that
  // panel must not announce a state either.
  EXPECT_TRUE(std::none_of(app.sent().begin(), app.sent().end(), [](const std::string& t) {
    return t.rfind("_State:", 0) == 0;
  })) << "leaving a single set announces nothing";
}

TEST_F(Receiver, CoordinateTextsReachOnlyTheRunningClassWithTheirFirstTwoNumbers) {
  // Static, because the handler added below stays in the shared receiver after this test ends, and
  // a lambda without captures can still reach a static.
  static std::vector<engine::Vec2> points;
  static bool added = false;
  const std::string scene(SceneForSet(1201).value());
  // Keeps a repeated run in the same process from adding the group twice, which could record a
  // point more than once.
  if (!added) {
    MessageReceiver::Instance().AddCoordinateGroup(
        {scene, {{"Line1Start", [](ParentSet&, engine::Vec2 p) { points.push_back(p); }}}});
    added = true;
  }
  points.clear();
  const std::string prefix = "_Playing:" + scene + "_Line1Start:";
  Receive(prefix + "1.5,-2");
  EXPECT_TRUE(points.empty()) << "the class is not running";
  child.OpenSetFromHome("IdentifyNouns", "Animals", 1201);
  child.WaitForScene(scene);
  // Three of the seven texts read as points: " 3 , 4 ,9" gives 3 and 4 with the 9 dropped, while a
  // single number, a letter in either number or an empty first number never reaches the handler.
  for (const char* rest : {"1.5,-2", " 3 , 4 ,9", "1E-05,2", "1", "x,2", "1,2y", ",2"}) {
    Receive(prefix + rest);
  }
  ASSERT_EQ(points.size(), 3u);
  EXPECT_FLOAT_EQ(points[0].x, 1.5f);
  EXPECT_FLOAT_EQ(points[0].y, -2.0f);
  EXPECT_FLOAT_EQ(points[1].x, 3.0f);
  EXPECT_FLOAT_EQ(points[1].y, 4.0f);
  EXPECT_FLOAT_EQ(points[2].x, 1e-05f);
}

// A proven peer may end a line as far off as a float reaches: the point is taken as it reads,
// nothing clamped, and the frames with that line in them are drawn without fault.
TEST_F(Receiver, ALineDrawnToAFarPointIsTakenAsItReadsAndItsFramesAreDrawn) {
  const std::string scene = "MathsAddition4";
  child.OpenSetFromHome("Maths", "AdditionUsingObjects", 946);
  child.WaitForScene(scene);
  auto* lines = app.scenes().Get(scene)->FindFirst<LineMatcher>();
  ASSERT_TRUE(lines);
  const engine::Vec3 from = lines->Question(0)->transform().position();
  // Opens the line at its question, so the Draw texts below have a line whose end they can move.
  Receive(mirror::CoordinateText(scene, "Line1Start", from.x, from.y));
  // All values are finite floats, but arithmetic on them may not be: 1e20 squared is 1e40, and
  // 3e38 minus -3e38 is 6e38, both above the float maximum of about 3.4e38.
  const struct {
    const char* point;
    engine::Vec2 read;
  } cases[] = {{"1e20,5", {1e20f, 5}},
               {"-1e20,5", {-1e20f, 5}},
               {"3,-1e20", {3, -1e20f}},
               {"1e20,1e20", {1e20f, 1e20f}},
               {"-3e38,3e38", {-3e38f, 3e38f}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point);
    Receive("_Playing:" + scene + "_Line1Draw:" + c.point);
    // Compared exactly, since a clamped or rounded point would differ; the received x and y are
    // kept and z is 0.
    EXPECT_EQ(lines->Point(0, 1), (engine::Vec3{c.read.x, c.read.y, 0}));
    // Runs a frame with the far point in place before drawing, so both the update and the drawing
    // have to cope with it.
    app.Frame();
    EXPECT_TRUE(app.DrawFrame());
  }
}

}  // namespace
}  // namespace lumora
