#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/animals/animal_card_game.h"
#include "app/activities/animals/animal_colour_game.h"
#include "app/activities/animals/animal_line_scenes.h"
#include "app/activities/animals/animal_tap_game.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "app/motion/moving_go.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/physics_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/animals/animal_map_game.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/app/activities/memory/memory_play.h"
#include "tests/support/test_app.h"

// The animal games in the whole app: each class opened from the level map by pointer, played
// through, and back on the map.
namespace lumora {
namespace {

using testing::AnimalMapGame;
using testing::KeyOf;
using testing::LinePlay;
using testing::MemoryPlay;
using testing::Spoken;
using testing::SpokenStartingWith;

// ---- The colour games.

struct ColourGame {
  const char* scene;
  int number;
};

const ColourGame kColourGames[] = {
    {"AnimalsBasicSet39To42", 41},
    {"AnimalsIntermediateSet51To54", 107},
};

engine::Color ColourOf(engine::GameObject* go) { return go->Get<engine::SpriteRenderer>()->color; }

bool SameRgb(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class AnimalColours : public AnimalMapGame, public ::testing::TestWithParam<ColourGame> {
 protected:
  AnimalColourGame* game() { return GameIn<AnimalColourGame>(GetParam().scene); }
  void WaitForAnswers() { WaitForAnswersIn<AnimalColourGame>(GetParam().scene); }
  std::string Path(engine::GameObject* go) {
    return std::string(GetParam().scene) + ":" + go->name();
  }
  bool ColliderOn(engine::GameObject* go) { return go->Get<engine::BoxCollider2D>()->enabled(); }
  // A blob put back lies at its pick-up x and y with depth 0 and takes drags again.
  void ExpectBack(engine::GameObject* blob, engine::Vec3 at) {
    const engine::Vec3 now = blob->transform().position();
    EXPECT_FLOAT_EQ(now.x, at.x);
    EXPECT_FLOAT_EQ(now.y, at.y);
    EXPECT_FLOAT_EQ(now.z, 0);
    EXPECT_TRUE(ColliderOn(blob));
  }
  // Fills every region of the activity shown, the last region's blob last.
  void FillAll() {
    AnimalColourGame& m = *game();
    for (int r = m.layout().regions - 1; r >= 0; --r) {
      ASSERT_TRUE(child.Drag(Path(m.blobs[static_cast<std::size_t>(r)]), Path(m.target())));
    }
  }
};

// From the level map, one game: the fills white and the hints in their colours; a wrong drop, a
// drop on nothing and a release with nothing held; the right drops fill the regions with the
// colour the blob shows, the hints go, the win starts in the frame of the last right drop and
// moves and fades the layers, which stay where they slide back to; the praise, the dots, the
// set's win, nothing recorded or sent, and the map again.
TEST_P(AnimalColours, AGameFromTheMapPlaysThroughAndReturnsToTheMap) {
  const ColourGame& g = GetParam();
  OpenFromMap(g.number);
  WaitForAnswers();
  AnimalColourGame& m = *game();
  const int regions = m.layout().regions;
  ASSERT_GT(m.ActivityCount(), 1);
  ASSERT_GE(m.indexCounter.size(), static_cast<std::size_t>(m.ActivityCount()));
  for (int r = 0; r < regions; ++r) {
    const auto i = static_cast<std::size_t>(r);
    EXPECT_EQ(ColourOf(m.fills[i]), (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(m.hints[i]->activeSelf());
    EXPECT_TRUE(SameRgb(ColourOf(m.hints[i]), ColourOf(m.blobs[i])));
  }
  EXPECT_FALSE(SameRgb(ColourOf(m.blobs[0]), ColourOf(m.blobs[1])));

  // A wrong drop: the distractor on the picture, or a blob on the other blob.
  const long wrong = app.timesPlayed("wrong");
  engine::GameObject* moved = regions == 1 ? m.blobs[1] : m.blobs[0];
  const engine::Vec3 movedAt = moved->transform().position();
  ASSERT_TRUE(child.Drag(Path(moved), Path(regions == 1 ? m.target() : m.blobs[1])));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 1);
  ExpectBack(moved, movedAt);
  EXPECT_EQ(ColourOf(m.fills[0]), (engine::Color{1, 1, 1, 1}));
  // A drop on nothing: silent, back where it was picked up.
  const engine::Vec3 rightAt = m.blobs[0]->transform().position();
  ASSERT_TRUE(child.DragTo(Path(m.blobs[0]), {1.5f, 3.6f, 0}));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 1);
  ExpectBack(m.blobs[0], rightAt);
  // A release on the picture with nothing held, right after the right blob went back: judged
  // as a release of no blob (the wrong sound) with one region, nothing with two; never a fill.
  ASSERT_TRUE(child.Tap(Path(m.target())));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + (regions == 1 ? 2 : 1));
  EXPECT_FALSE(m.Filled(0));
  EXPECT_EQ(ColourOf(m.fills[0]), (engine::Color{1, 1, 1, 1}));

  // With two regions the second blob first: its region only, no win yet, the other still
  // draggable.
  const long chimes = app.timesPlayed("activityWin");
  if (regions == 2) {
    ASSERT_TRUE(child.Drag(Path(m.blobs[1]), Path(m.target())));
    EXPECT_TRUE(m.Filled(1));
    EXPECT_TRUE(SameRgb(ColourOf(m.fills[1]), ColourOf(m.blobs[1])));
    EXPECT_FALSE(m.hints[1]->activeSelf());
    EXPECT_EQ(ColourOf(m.fills[0]), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(app.timesPlayed("activityWin"), chimes);
    EXPECT_TRUE(m.waiting());
  }
  // The last right drop, half dragged for a look.
  engine::GameObject* blob = m.blobs[0];
  const engine::Color shown = ColourOf(blob);
  const auto from = app.ScreenPointOf(*blob);
  const auto to = app.ScreenPointOf(*m.target());
  app.PointerDown(*from);
  app.Frame();
  app.PointerMove((*from + *to) * 0.5f);
  app.Frame();
  EXPECT_TRUE(app.DrawFrame());
  app.PointerMove(*to);
  app.Frame();
  app.PointerUp(*to);
  app.Frame();
  const double wonAt = app.now();
  EXPECT_FALSE(m.waiting());
  EXPECT_EQ(app.timesPlayed("activityWin"), chimes + 1);
  EXPECT_TRUE(SameRgb(ColourOf(m.fills[0]), shown));
  EXPECT_FALSE(m.hints[0]->activeSelf());
  EXPECT_FALSE(blob->activeSelf());
  if (regions == 1) {
    EXPECT_EQ(app.voice().texts().back().rfind("Well done! ", 0), 0u);
  } else {
    EXPECT_EQ(app.timesPlayed("nice6"), 1);
  }
  // Nothing is taken during the win.
  app.TapScreen(*app.ScreenPointOf(*m.target()));
  app.Frame();
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + (regions == 1 ? 2 : 1));
  app.Step(0.8);
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == 1; }, 3));
  EXPECT_NEAR(app.now() - wonAt, 2.0, 0.1);
  // The next show: fills white at once; the layers stay where they slid back to.
  EXPECT_EQ(ColourOf(m.fills[0]), (engine::Color{1, 1, 1, 1}));
  const engine::Vec3 home = m.questionEmpty->Get<MovingGO>()->outPlace();
  EXPECT_EQ(m.questionEmpty->transform().position(), home);
  auto* dot = m.indexCounter[0]->Get<engine::SpriteRenderer>();
  auto* next = m.indexCounter[1]->Get<engine::SpriteRenderer>();
  EXPECT_NE(dot->color.r, next->color.r);

  while (m.currentActivity < m.ActivityCount()) {
    WaitForAnswers();
    const int at = m.currentActivity;
    FillAll();
    if (at + 1 == m.ActivityCount()) break;
    ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == at + 1; }, 3));
  }
  ExpectBackOnTheMap(g.scene, app.timesPlayed("victory"));
}

INSTANTIATE_TEST_SUITE_P(Games, AnimalColours, ::testing::ValuesIn(kColourGames),
                         [](const auto& info) { return std::string(info.param.scene); });

// ---- The drag games.

// One animal drag class as the child meets it: the game the map opens, the pieces and where
// each belongs, a wrong drop, what sounds, and how long its win lasts.
struct DragGame {
  const char* scene;
  int number;
  std::vector<std::string> pieces;   // dragged in this order ...
  std::vector<std::string> targets;  // ... onto these
  std::string wrongPiece;            // let go over wrongTarget: a wrong drop ("" none)
  std::string wrongTarget;
  bool wrongDropSounds;  // the wrong-answer clip at that wrong drop
  bool nothingSounds;    // ... at a drop on nothing
  bool sweepSounds;      // a press on nothing let go over the first target sounds
  double winSeconds;     // from the solving drop to the next activity
  const char* praise;    // how the spoken praise begins ("": the praise clip)
  bool chime;            // the activity-won clip
};

void PrintTo(const DragGame& g, std::ostream* os) { *os << g.scene; }

const std::vector<std::string> kAnswer{"Answer"};
const std::vector<std::string> kQuestion{"Question"};
const std::vector<std::string> kGap{"QuestionBg"};

const DragGame kDragGames[] = {
    {"AnimalsBasicSet16To20", 17, kAnswer, kQuestion, "Option2", "Question", true, false, true, 2,
     "You found the ", false},
    {"AnimalsBasicSet21To24", 22, kAnswer, kQuestion, "Option2", "Question", true, false, true, 2,
     "Yum! The ", true},
    {"AnimalsBasicSet25To27", 26, kAnswer, kQuestion, "Option2", "Question", false, true, false, 2,
     "The ", true},
    {"AnimalsBasicSet35To38", 36, kAnswer, kQuestion, "Answer", "Option2", true, false, true, 2,
     "The little ", true},
    {"AnimalsBasicSet51To54", 53, kAnswer, kQuestion, "Option2", "Question", true, false, true, 2,
     "", true},
    {"AnimalsIntermediateSet5To8", 60, kAnswer, kQuestion, "Option2", "Question", true, false, true,
     2, "", true},
    {"AnimalsBasicSet28To34",
     30,
     {"Left"},
     {"Right"},
     "",
     "",
     false,
     false,
     true,
     2,
     "It is a ",
     true},
    // The rows: only a drop on nothing sounds, a wrong piece in the gap goes back silently.
    {"AnimalsBasicSet43To47", 45, kAnswer, kGap, "Option2", "QuestionBg", false, true, false, 2,
     "Yes! The ", true},
    {"AnimalsIntermediateSet9To11", 64, kAnswer, kGap, "Option2", "QuestionBg", false, true, false,
     2, "Yes! The ", true},
    {"AnimalsIntermediateSet12To15", 67, kAnswer, kGap, "Answer", "Option2", false, true, false, 2,
     "Yes! The ", true},
    // The pattern: the reverse, a wrong piece on the question mark sounds; the short win.
    {"AnimalsIntermediateSet47To50", 102, kAnswer, kQuestion, "Option2", "Question", true, false,
     true, 0.5, "", true},
    // The slots: each answer onto its own slot; a release with nothing held over a slot does
    // nothing in the size game and is a wrong drop in the scene games.
    {"AnimalsIntermediateSet28To33",
     84,
     {"Answer1", "Answer2", "Answer3"},
     {"Question1", "Question2", "Question3"},
     "Answer2",
     "Question1",
     true,
     false,
     false,
     0.5,
     "",
     true},
    {"AnimalsIntermediateSet34To39",
     89,
     {"Answer1", "Answer2"},
     {"Question1", "Question2"},
     "Answer2",
     "Question1",
     true,
     false,
     true,
     2,
     "The ",
     true},
    {"AnimalsIntermediateSet43To46",
     98,
     {"Answer1", "Answer2"},
     {"Question1", "Question2"},
     "Answer1",
     "Answer2",
     true,
     false,
     true,
     2,
     "",
     true},
};

long Clips(const testing::TestApp& app, const std::string& clip) {
  const auto played = app.playedClips();
  return std::count(played.begin(), played.end(), clip);
}

class AnimalDrags : public testing::AnimalMapGame, public ::testing::TestWithParam<DragGame> {
 protected:
  ActivityBase* game() { return GameIn<ActivityBase>(GetParam().scene); }
  void WaitForAnswers() { WaitForAnswersIn<ActivityBase>(GetParam().scene); }
  std::string Path(const std::string& name) { return std::string(GetParam().scene) + ":" + name; }
  engine::GameObject* Object(const std::string& name) { return app.Find(Path(name)); }
  // Drags every piece onto its target, from the `first`.
  void PlaceAll(std::size_t first = 0) {
    const DragGame& g = GetParam();
    for (std::size_t k = first; k < g.pieces.size(); ++k) {
      ASSERT_TRUE(child.Drag(Path(g.pieces[k]), Path(g.targets[k])));
    }
  }
  engine::Vec2 Screen(engine::Vec3 world) {
    return *engine::Physics2D::WorldToScreen(app.engine(), world);
  }
};

const engine::Vec3 kNothing{0, 3.6f, 0};

// From the level map, one game: a wrong drop, a drop on nothing and a sweep from nothing
// onto the target (each with the class's sound, never a right drop, the piece back where it was
// picked up at depth 0), then the right drops, the praise, the win's length, the dots, the set's
// win with nothing recorded or sent, and the map again.
TEST_P(AnimalDrags, AGameFromTheMapPlaysThroughAndReturnsToTheMap) {
  const DragGame& g = GetParam();
  OpenFromMap(g.number);
  WaitForAnswers();
  ActivityBase& m = *game();
  ASSERT_GT(m.ActivityCount(), 1);
  ASSERT_GE(m.indexCounter.size(), static_cast<std::size_t>(m.ActivityCount()));
  EXPECT_EQ(app.play().setNumber, g.number);
  long wrong = Clips(app, "wrong");
  auto expectBack = [&](engine::GameObject* piece, engine::Vec3 from) {
    const engine::Vec3 at = piece->transform().position();
    EXPECT_FLOAT_EQ(at.x, from.x);
    EXPECT_FLOAT_EQ(at.y, from.y);
    EXPECT_FLOAT_EQ(at.z, 0);
    EXPECT_TRUE(piece->Get<engine::BoxCollider2D>()->enabled());
  };

  if (!g.wrongPiece.empty()) {
    engine::GameObject* piece = Object(g.wrongPiece);
    const engine::Vec3 from = piece->transform().position();
    ASSERT_TRUE(child.Drag(Path(g.wrongPiece), Path(g.wrongTarget)));
    wrong += g.wrongDropSounds ? 1 : 0;
    EXPECT_EQ(Clips(app, "wrong"), wrong);
    expectBack(piece, from);
  }
  // The right piece let go over nothing goes back; its name goes with it, so a press on
  // nothing let go over the target next is not taken for its drop.
  engine::GameObject* piece = Object(g.pieces[0]);
  const engine::Vec3 from = piece->transform().position();
  ASSERT_TRUE(child.DragTo(Path(g.pieces[0]), kNothing));
  wrong += g.nothingSounds ? 1 : 0;
  EXPECT_EQ(Clips(app, "wrong"), wrong);
  expectBack(piece, from);
  app.DragScreen(Screen(kNothing), *app.ScreenPointOf(*Object(g.targets[0])));
  wrong += g.sweepSounds ? 1 : 0;
  EXPECT_EQ(Clips(app, "wrong"), wrong);
  EXPECT_TRUE(m.waiting());
  EXPECT_EQ(Clips(app, "activityWin"), 0);

  // The first right drop, with a look mid-drag; then the others.
  const auto a = app.ScreenPointOf(*piece);
  const auto b = app.ScreenPointOf(*Object(g.targets[0]));
  app.PointerDown(*a);
  app.Frame();
  app.PointerMove((*a + *b) * 0.5f);
  app.Frame();
  EXPECT_TRUE(app.DrawFrame());
  app.PointerMove(*b);
  app.Frame();
  app.PointerUp(*b);
  app.Frame();
  PlaceAll(1);
  EXPECT_FALSE(m.waiting());
  EXPECT_EQ(Clips(app, "activityWin"), g.chime ? 1 : 0);
  if (*g.praise) {
    EXPECT_EQ(SpokenStartingWith(app, g.praise), 1);
    EXPECT_EQ(Clips(app, "nice6"), 0);
  } else {
    EXPECT_EQ(Clips(app, "nice6"), 1);
  }
  // Nothing is taken during the win: a sweep over nothing and onto the target is silent.
  app.DragScreen(Screen(kNothing), Screen({1.5f, 3.6f, 0}), 2);
  app.DragScreen(Screen(kNothing), *b, 2);
  EXPECT_EQ(Clips(app, "wrong"), wrong);
  EXPECT_TRUE(app.DrawFrame());
  // The win lasts its time: the next activity starts then, not before.
  app.Step(g.winSeconds - 0.4);
  EXPECT_EQ(m.currentActivity, 0);
  app.Step(0.3);
  EXPECT_EQ(m.currentActivity, 1);
  WaitForAnswers();
  auto* dot = m.indexCounter[0]->Get<engine::SpriteRenderer>();
  auto* next = m.indexCounter[1]->Get<engine::SpriteRenderer>();
  EXPECT_NE(dot->color.r, next->color.r);  // the first dot is marked, the second not yet

  while (m.currentActivity < m.ActivityCount() - 1) {
    const int shown = m.currentActivity;
    PlaceAll();
    ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity > shown && m.waiting(); }, 5));
  }
  const long victories = Clips(app, "victory");
  PlaceAll();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(g.scene); }, 15));
  EXPECT_EQ(Clips(app, "victory"), victories + 1);
  EXPECT_TRUE(app.PanelOn("LevelPanel"));
  EXPECT_TRUE(app.progress().doneSetIds.empty());
  EXPECT_FALSE(app.play().animalGameOpen);
  for (const auto& t : app.sent()) EXPECT_EQ(t.find("_Playing:"), std::string::npos) << t;
}

INSTANTIATE_TEST_SUITE_P(Games, AnimalDrags, ::testing::ValuesIn(kDragGames),
                         [](const auto& info) { return std::string(info.param.scene); });

// ---- The line games.

const std::string kMap = "Main:Canvas/LevelPanel";

struct LineGame {
  const char* scene;
  int number;           // the game's Animals number, as its map button names it
  bool finals;          // the question shows a final picture once joined
  const char* praise;   // how the spoken praise begins ("": the praise clip instead)
  bool linesStayGreen;  // the green line stays through the win
};

const LineGame kLineGames[] = {
    {"AnimalsBasicSet1To5", 4, true, "You found the ", false},
    {"AnimalsBasicSet11To15", 12, true, "Yum! The ", true},
    {"AnimalsBasicSet6To10", 9, true, "", true},
    {"AnimalsBasicSet48To50", 50, true, "", true},
    {"AnimalsIntermediateSet16To18", 71, false, "", true},
};

class AnimalLines : public testing::AnimalMapGame, public ::testing::TestWithParam<LineGame> {
 protected:
  static bool Collapsed(const LineMatcher& m, int k) {
    return m.Point(k, 0) == engine::Vec3{0, 0, 0} && m.Point(k, 1) == engine::Vec3{0, 0, 0};
  }
  engine::Vec2 Screen(engine::Vec3 world) {
    return *engine::Physics2D::WorldToScreen(app.engine(), world);
  }
};

// From the level map, one game: a tap, a wrong release and a release on nothing, then lines
// drawn both ways; the praise, the gate closed through the win, the dots, the set's win with
// nothing recorded and nothing sent, and the map again.
TEST_P(AnimalLines, AGameFromTheMapPlaysThroughAndReturnsToTheMap) {
  const LineGame& g = GetParam();
  OpenFromMap(g.number);
  LinePlay play(app, child, g.scene);
  play.WaitForAnswers();
  LineMatcher& m = play.m();
  ASSERT_GT(m.ActivityCount(), 1);
  ASSERT_GE(m.indexCounter.size(), static_cast<std::size_t>(m.ActivityCount()));
  EXPECT_EQ(app.play().setNumber, g.number);
  const int n = m.lineCount();
  const long wrong = app.timesPlayed("wrong");

  // A tap on a picture: wrong, and the line collapses.
  ASSERT_TRUE(child.Tap(play.AnswerOf(0)));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 1);
  EXPECT_TRUE(Collapsed(m, 0));
  EXPECT_FALSE(m.Drawing(0));
  // A release on a wrong picture: the distractor, or another pair's answer.
  const std::string other = n > 1 ? play.AnswerOf(1) : std::string(g.scene) + ":Option2";
  ASSERT_TRUE(child.Drag(play.QuestionOf(0), other));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 2);
  EXPECT_TRUE(Collapsed(m, 0));
  // A release on nothing: silent, collapsed.
  ASSERT_TRUE(child.DragTo(play.QuestionOf(0), {0, 3.0f, 0}));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 2);
  EXPECT_TRUE(Collapsed(m, 0));
  for (int k = 0; k < n; ++k) EXPECT_FALSE(m.Finished(k));

  // The first line from its answer, half drawn for a look; the rest both ways.
  const auto from = app.ScreenPointOf(*m.Answer(0));
  const auto to = app.ScreenPointOf(*m.Question(0));
  app.PointerDown(*from);
  app.Frame();
  app.PointerMove((*from + *to) * 0.5f);
  app.Frame();
  EXPECT_TRUE(m.Drawing(0));
  EXPECT_TRUE(app.DrawFrame());
  app.PointerUp(*to);
  app.Frame();
  EXPECT_TRUE(m.Finished(0));
  // The question shows its final picture: the animal over its shadow, or the animal with its
  // food or home.
  if (g.finals) {
    EXPECT_EQ(KeyOf(m.Question(0)).find("animal_shadow_"), std::string::npos);
  }
  if (g.finals && n > 1) {
    EXPECT_EQ(KeyOf(m.Question(0)).rfind("animal_", 0), 0u) << KeyOf(m.Question(0));
  }
  for (int k = 1; k < n; ++k) play.Join(k, k % 2 == 1);
  EXPECT_GE(app.timesPlayed("activityWin"), 1);
  if (*g.praise) {
    EXPECT_EQ(SpokenStartingWith(app, g.praise), 1);
    EXPECT_EQ(app.timesPlayed("nice6"), 0);
  } else {
    EXPECT_EQ(app.timesPlayed("nice6"), 1);
  }
  // The gate stays closed through the win: a swipe over nothing leaves the green lines.
  app.DragScreen(Screen({0, 3.0f, 0}), Screen({1.5f, 3.0f, 0}), 2);
  for (int k = 0; k < n; ++k) EXPECT_TRUE(m.Finished(k));
  if (g.linesStayGreen) {
    EXPECT_FALSE(Collapsed(m, 0));
  }
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 2);
  app.Step(0.1);
  EXPECT_TRUE(app.DrawFrame());
  // Once the question starts to move, one single-line game rests its line, the other keeps it.
  app.Step(0.1);
  if (n == 1) {
    EXPECT_EQ(Collapsed(m, 0), !g.linesStayGreen);
  }

  play.WaitForAnswers();
  EXPECT_EQ(m.currentActivity, 1);
  auto* dot = m.indexCounter[0]->Get<engine::SpriteRenderer>();
  auto* next = m.indexCounter[1]->Get<engine::SpriteRenderer>();
  EXPECT_NE(dot->color.r, next->color.r);  // the first dot is marked, the second not yet
  for (int k = 0; k < n; ++k) EXPECT_TRUE(Collapsed(m, k));
  while (m.currentActivity < m.ActivityCount() - 1) play.PlayActivity();
  const long victories = app.timesPlayed("victory");
  play.PlayActivity();
  ExpectBackOnTheMap(g.scene, victories);
}

INSTANTIATE_TEST_SUITE_P(Games, AnimalLines, ::testing::ValuesIn(kLineGames),
                         [](const auto& info) { return std::string(info.param.scene); });

// ---- The tap and card games.

struct TapGame {
  const char* scene;
  int number;  // the game's Animals number, as its map button names it
};

const TapGame kTapGames[] = {
    {"AnimalsIntermediateSet1To4", 57},
    {"AnimalsIntermediateSet19To22", 76},
    {"AnimalsIntermediateSet40To42", 95},
};

class AnimalTaps : public AnimalMapGame, public ::testing::TestWithParam<TapGame> {
 protected:
  AnimalTapGame* game() { return GameIn<AnimalTapGame>(GetParam().scene); }
  void WaitForAnswers() { WaitForAnswersIn<AnimalTapGame>(GetParam().scene); }
  std::string Path(engine::GameObject* go) {
    std::string path = go->name();
    for (engine::GameObject* p = go->parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return std::string(GetParam().scene) + ":" + path;
  }
  bool SoundPlaying() { return game()->audioSource && game()->audioSource->isPlaying(); }
};

// From the level map, one game: wrong taps only sound, the sound starts 3 s after the
// instruction and a wrong tap leaves it, the right tap stops it and shows the won picture or
// block; the long win takes 2 s with the spoken praise and no taps; the dots, the set's win,
// nothing recorded or sent, and the map again.
TEST_P(AnimalTaps, AGameFromTheMapPlaysThroughAndReturnsToTheMap) {
  const TapGame& g = GetParam();
  OpenFromMap(g.number);
  ASSERT_TRUE(app.StepUntil([&] { return game() != nullptr; }, 5));
  AnimalTapGame& m = *game();
  const bool sound = m.layout().sound;
  if (sound) {
    ASSERT_TRUE(app.StepUntil([&] { return Spoken(app, "Listen! Which animal says that?") > 0; }));
    const double spokenAt = app.now();
    EXPECT_FALSE(m.waiting());
    ASSERT_TRUE(app.StepUntil([&] { return SoundPlaying(); }, 5));
    EXPECT_GE(app.now() - spokenAt, 3.0);
    EXPECT_LT(app.now() - spokenAt, 3.3);
  }
  WaitForAnswers();
  ASSERT_GT(m.ActivityCount(), 1);
  ASSERT_GE(m.indexCounter.size(), static_cast<std::size_t>(m.ActivityCount()));
  EXPECT_EQ(app.play().setNumber, g.number);
  if (m.layout().colourName) {
    ASSERT_NE(m.quesColorName, nullptr);
    EXPECT_TRUE(m.quesColorName->gameObject().activeInHierarchy());
    EXPECT_FALSE(m.quesColorName->text.empty());
    // Written in its own colour, not in the ink of the other texts.
    EXPECT_NE(m.quesColorName->color, m.instructionText->color);
  }
  if (m.layout().blocks) {
    for (engine::GameObject* b : {m.blocks[0], m.answerBg()}) {
      EXPECT_EQ(KeyOf(b), AnimalTapGame::kBlock);
      EXPECT_FLOAT_EQ(b->transform().position().z, m.answer()->transform().position().z + 1);
    }
  }

  // Wrong taps: the wrong sound each time, nothing else; the sound plays on.
  const long wrong = app.timesPlayed("wrong");
  ASSERT_TRUE(child.Tap(Path(m.pictures[0])));
  ASSERT_TRUE(child.Tap(Path(m.pictures[0])));
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 2);
  EXPECT_TRUE(m.waiting());
  if (sound) {
    EXPECT_TRUE(SoundPlaying());
  }
  EXPECT_TRUE(app.DrawFrame());

  // The right tap.
  const long chimes = app.timesPlayed("activityWin");
  ASSERT_TRUE(child.Tap(Path(m.answer())));
  const double wonAt = app.now();
  EXPECT_FALSE(m.waiting());
  EXPECT_EQ(app.timesPlayed("activityWin"), chimes + 1);
  // The record's praise is spoken ("Yes! ...").
  ASSERT_FALSE(app.voice().texts().empty());
  EXPECT_EQ(app.voice().texts().back().rfind("Yes! ", 0), 0u) << app.voice().texts().back();
  if (sound) {
    EXPECT_FALSE(SoundPlaying());
  }
  if (m.layout().blocks) {
    EXPECT_EQ(KeyOf(m.answerBg()), AnimalTapGame::kWonBlock);
  } else {
    EXPECT_EQ(KeyOf(m.answer()).rfind("animal_found_", 0), 0u) << KeyOf(m.answer());
  }
  // No tap counts during the win, right or wrong.
  TapAt(m.pictures[0]);
  TapAt(m.answer());
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 2);
  EXPECT_EQ(app.timesPlayed("activityWin"), chimes + 1);
  app.Step(0.5);
  EXPECT_TRUE(app.DrawFrame());
  if (m.layout().colourName) {
    EXPECT_FALSE(m.quesColorName->gameObject().activeInHierarchy());
  }
  ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == 1; }, 3));
  EXPECT_NEAR(app.now() - wonAt, 2.0, 0.1);
  auto* dot = m.indexCounter[0]->Get<engine::SpriteRenderer>();
  auto* next = m.indexCounter[1]->Get<engine::SpriteRenderer>();
  EXPECT_NE(dot->color.r, next->color.r);

  while (m.currentActivity < m.ActivityCount()) {
    WaitForAnswers();
    const int at = m.currentActivity;
    ASSERT_TRUE(child.Tap(Path(m.answer())));
    if (at + 1 < m.ActivityCount()) {
      ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == at + 1; }, 3));
    } else {
      break;
    }
  }
  const long victories = app.timesPlayed("victory");
  ExpectBackOnTheMap(g.scene, victories);
}

INSTANTIATE_TEST_SUITE_P(Games, AnimalTaps, ::testing::ValuesIn(kTapGames),
                         [](const auto& info) { return std::string(info.param.scene); });

// The animal card game from the map: cards where the record puts them with the blue backs; a
// try that is no pair turns back on time while a third card starts the next try; a card
// tapped as it turns back ends face up; the short win with the praise clip; the set's win.
class AnimalCards : public AnimalMapGame, public ::testing::Test {};

TEST_F(AnimalCards, AGameFromTheMapPlaysThroughAndReturnsToTheMap) {
  MemoryPlay play(app, AnimalsIntermediateSet23To27::kSceneName);
  OpenFromMap(79);
  ASSERT_TRUE(app.StepUntil([&] { return play.game() != nullptr; }, 5));
  auto& m = static_cast<AnimalsIntermediateSet23To27&>(*play.game());
  play.WaitTakes(0);
  ASSERT_EQ(m.ActivityCount(), 3);
  for (int c = 0; c < 6; ++c) {
    const engine::Vec3 at = m.optionPos[static_cast<std::size_t>(m._activities[0].Place(c))];
    EXPECT_EQ(m.Card(c)->transform().position(), at) << c;
    EXPECT_EQ(KeyOf(m.BackOf(c)), "bg_card_blue");
    EXPECT_TRUE(play.FaceDown(c));
  }

  // Question 1 and answer 2: the wrong sound; both turn back 0.5 s after the second tap.
  const long wrong = app.timesPlayed("wrong");
  play.TapCard(0);
  play.TapCard(3);
  const double secondAt = app.now();
  EXPECT_EQ(app.timesPlayed("wrong"), wrong + 1);
  // A third card during the wait is the first of a new try.
  app.Step(0.2);
  play.TapCard(4);
  EXPECT_EQ(m.lastFlipped, m.Card(4));
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(app.StepUntil([&] { return play.ColliderOn(0) && play.ColliderOn(3); }, 2));
  EXPECT_NEAR(app.now() - secondAt, 0.5, 0.05);
  ASSERT_TRUE(app.StepUntil([&] { return play.FaceDown(0) && play.FaceDown(3); }, 2));
  EXPECT_NEAR(app.now() - secondAt, 1.0, 0.1);
  EXPECT_TRUE(play.FaceUp(4));
  play.TapCard(5);  // answer 3: the pair of the third card
  EXPECT_TRUE(m.PairFound(2));

  // Another try that is no pair, and its first card tapped again as it turns back.
  play.Mismatch(0, 3);
  app.Step(0.15);
  ASSERT_FALSE(play.FaceUp(0));
  ASSERT_FALSE(play.FaceDown(0));
  play.TapCard(0);
  app.Step(1.0);
  EXPECT_TRUE(play.FaceUp(0)) << "face " << play.FaceTurn(0) << ", back " << play.BackTurn(0);
  EXPECT_TRUE(play.FaceDown(3));

  // The last pairs: the short win, the chime and the first praise clip at once, nothing said.
  const long chimes = app.timesPlayed("activityWin");
  const auto said = app.voice().texts().size();
  play.TapCard(1);
  play.TapCard(3);
  play.TapCard(2);
  const double wonAt = app.now();
  app.Frame();
  EXPECT_EQ(app.timesPlayed("activityWin"), chimes + 1);
  EXPECT_EQ(app.timesPlayed("nice6"), 1);
  EXPECT_EQ(app.voice().texts().size(), said);
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == 1; }, 2));
  EXPECT_NEAR(app.now() - wonAt, 0.5, 0.05);

  const long victories = app.timesPlayed("victory");
  play.PlayActivity(false);
  play.PlayActivity(false);
  ExpectBackOnTheMap(AnimalsIntermediateSet23To27::kSceneName, victories);
}

}  // namespace
}  // namespace lumora
