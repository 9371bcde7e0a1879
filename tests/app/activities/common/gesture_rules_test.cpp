// The answer rules every gesture keeps, as one table: a row a gesture (a tap on a picture, a
// maths option or a yes/no button, a line, a drag into a box, a pair of cards, a letter tile),
// a test a rule. Each row plays its set on the fixture host by pointer as a child does, and
// replays answers through the mirror as the other device does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/activities/animals/animal_drag_scenes.h"
#include "app/activities/bodyparts/body_parts_sorting.h"
#include "app/activities/choice/identify_scenes.h"
#include "app/activities/choice/yes_no_scenes.h"
#include "app/activities/common/set_table.h"
#include "app/activities/lines/line_matcher.h"
#include "app/activities/maths/maths_choice_scenes.h"
#include "app/activities/memory/memory_card_game.h"
#include "app/activities/premaths/premaths_scenes.h"
#include "app/activities/spelling/spelling_scenes.h"
#include "app/mirror/message_grammar.h"
#include "app/mirror/web_sockets_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/physics_2d.h"
#include "tests/app/activities/spelling/spelling_play.h"
#include "tests/app/mirror/replay_checks.h"
#include "tests/support/child.h"
#include "tests/support/fixture_app.h"
#include "tests/support/play_mode.h"

namespace lumora {
namespace {

using testing::FixtureApp;
using testing::PlayMode;

class GestureRules;

// One gesture: the set it is played in, and how a child and the other device give the right
// answers of an activity (0 .. answers-1; the last one wins it).
struct Gesture {
  const char* name;
  const char* scene;
  int setId;
  PlayMode mode;
  // A tap in the wait at the end of a show is ignored (the child taps again).
  bool tapGate;
  int (*answers)(GestureRules&);
  // The object whose collider takes answer k.
  std::string (*object)(GestureRules&, int k);
  // Answer k by pointer, as a child does once it stands still; and at once, wherever it stands.
  void (*answer)(GestureRules&, int k);
  void (*again)(GestureRules&, int k);
  // Answer k has been taken in the activity shown.
  bool (*taken)(GestureRules&, int k);
  // Answer k as the other device sends it; nullptr: the gesture is not mirrored.
  void (*replay)(GestureRules&, int k);
  // A replayed wrong answer that sounds when it is taken; nullptr: none does.
  void (*replayWrong)(GestureRules&);
  // Held pieces: where piece k goes, and a world point over nothing.
  std::string (*target)(GestureRules&, int k);
  engine::Vec3 nowhere;
};

void PrintTo(const Gesture& g, std::ostream* os) { *os << g.name; }

class GestureRules : public ::testing::TestWithParam<Gesture> {
 public:
  const Gesture& g() const { return GetParam(); }
  template <class T = ActivityBase>
  T* Scene() {
    engine::Scene* s = app.scenes().Get(g().scene);
    return s ? s->FindFirst<T>() : nullptr;
  }
  std::string Path(const std::string& name) const { return std::string(g().scene) + ":" + name; }
  bool ColliderOn(const std::string& name) { return testing::ColliderOn(app, g().scene, name); }
  long Clips(const std::string& clip) const { return app.timesPlayed(clip); }
  void Receive(const std::string& action) {
    app.mirror().ReceivedThisMessage(mirror::PlayingText(g().scene, action));
  }
  void ReceivePoint(const std::string& action, engine::Vec3 p) {
    app.mirror().ReceivedThisMessage(testing::PointText(g().scene, action, p));
  }
  bool Waiting() { return Scene() && Scene()->waiting(); }
  // A press on one object and a release over another, at once, in a few frames.
  void DragNow(const std::string& from, const std::string& to) {
    const auto a = app.ScreenPointOf(*app.Find(Path(from)));
    const auto b = app.ScreenPointOf(*app.Find(Path(to)));
    ASSERT_TRUE(a && b) << from << " to " << to;
    app.DragScreen(*a, *b, 4);
  }
  bool Opens(int k) { return Scene() && ColliderOn(g().object(*this, k)); }
  void WaitForAnswers() {
    ASSERT_TRUE(app.StepUntil([&] { return Waiting() && Opens(0); }, 15))
        << g().scene << " never took answers";
  }

  FixtureApp app;
  testing::Child child{app};
};

// ---- Taps: one right option an activity; taken once the win's chime sounds.

template <class T>
int RightOption(GestureRules& r) {
  T* s = r.Scene<T>();
  const auto& a = s->_activities[static_cast<std::size_t>(s->currentActivity)];
  for (int k = 0; k < 3; ++k) {
    if (a.Answer(k)) return k + 1;
  }
  return 0;
}
template <class T>
std::string RightName(GestureRules& r) {
  if constexpr (requires { &T::YesCorrect; }) {
    T* s = r.Scene<T>();
    return s->_activities[static_cast<std::size_t>(s->currentActivity)].yes ? "Yes" : "No";
  } else {
    return "Option" + std::to_string(RightOption<T>(r));
  }
}
template <class T>
std::string WrongName(GestureRules& r) {
  if constexpr (requires { &T::YesCorrect; }) {
    return RightName<T>(r) == "Yes" ? "No" : "Yes";
  } else {
    return RightOption<T>(r) == 1 ? "Option2" : "Option1";
  }
}
int One(GestureRules&) { return 1; }
template <class T>
std::string TapObject(GestureRules& r, int) {
  return RightName<T>(r);
}
template <class T>
void Tap(GestureRules& r, int) {
  ASSERT_TRUE(r.child.Tap(r.Path(RightName<T>(r))));
}
template <class T>
void TapNow(GestureRules& r, int) {
  ASSERT_TRUE(r.app.Tap(r.Path(RightName<T>(r))));
}
// Every win opens with the chime, so an activity's win has begun when the chimes outnumber the
// activities won before it.
bool WinBegun(GestureRules& r, int) { return r.Clips("activityWin") > r.Scene()->currentActivity; }
template <class T>
void ReplayTap(GestureRules& r, int) {
  r.Receive(RightName<T>(r) + "Correct");
  r.app.Frame();
}
template <class T>
void ReplayWrongTap(GestureRules& r) {
  r.Receive(WrongName<T>(r) + "Wrong");
  r.app.Frame();
}

// ---- Lines: each line from its question to its answer.

LineMatcher& Lines(GestureRules& r) { return *r.Scene<LineMatcher>(); }
int LineCount(GestureRules& r) { return Lines(r).lineCount(); }
std::string LineObject(GestureRules& r, int k) { return Lines(r).Question(k)->name(); }
void DrawLine(GestureRules& r, int k) {
  ASSERT_TRUE(
      r.child.Drag(r.Path(Lines(r).Question(k)->name()), r.Path(Lines(r).Answer(k)->name()), 4));
}
void DrawLineNow(GestureRules& r, int k) {
  r.DragNow(Lines(r).Question(k)->name(), Lines(r).Answer(k)->name());
}
bool LineFinished(GestureRules& r, int k) { return Lines(r).Finished(k); }
void ReplayLine(GestureRules& r, int k) {
  const std::string line = "Line" + std::to_string(k + 1);
  r.ReceivePoint(line + "Start", Lines(r).Question(k)->transform().position());
  r.ReceivePoint(line + "Draw", Lines(r).Answer(k)->transform().position());
  r.Receive(line + "End");
  r.app.Frame();
}

// ---- Cards: pair k is card 2k and card 2k+1.

MemoryCardGame& Cards(GestureRules& r) { return *r.Scene<MemoryCardGame>(); }
int PairCount(GestureRules& r) { return Cards(r).pairCount(); }
std::string CardObject(GestureRules&, int k) { return MemoryCardGame::CardName(2 * k); }
void TurnPair(GestureRules& r, int k) {
  ASSERT_TRUE(r.child.Tap(r.Path(MemoryCardGame::CardName(2 * k))));
  ASSERT_TRUE(r.child.Tap(r.Path(MemoryCardGame::CardName(2 * k + 1))));
}
void TurnPairNow(GestureRules& r, int k) {
  ASSERT_TRUE(r.app.Tap(r.Path(MemoryCardGame::CardName(2 * k))));
  ASSERT_TRUE(r.app.Tap(r.Path(MemoryCardGame::CardName(2 * k + 1))));
}
bool PairFound(GestureRules& r, int k) { return Cards(r).PairFound(k); }
void ReplayPair(GestureRules& r, int k) {
  r.Receive(MemoryCardGame::CardName(2 * k) + "Selected");
  r.Receive(MemoryCardGame::CardName(2 * k + 1) + "Selected");
  r.app.Frame();
}
// Cards of two pairs: the wrong sound once both turn.
void ReplayMismatch(GestureRules& r) {
  r.Receive(MemoryCardGame::CardName(0) + "Selected");
  r.Receive(MemoryCardGame::CardName(3) + "Selected");
  r.app.Frame();
}

// ---- Held pieces: a picture into its box or its side's box, an animal onto its target, a
// letter tile onto its slot.

void DropPiece(GestureRules& r, int k) {
  ASSERT_TRUE(r.child.Drag(r.Path(r.g().object(r, k)), r.Path(r.g().target(r, k)), 4));
}
void DropPieceNow(GestureRules& r, int k) { r.DragNow(r.g().object(r, k), r.g().target(r, k)); }

int Three(GestureRules&) { return 3; }
std::string BoxPicture(GestureRules&, int k) { return "Boxes/Answer" + std::to_string(k + 1); }
std::string Box(GestureRules&, int k) { return "Boxes/Question" + std::to_string(k + 1); }
bool PicturePlaced(GestureRules&, int k) { return PreMaths2::correct[static_cast<std::size_t>(k)]; }

int Six(GestureRules&) { return 6; }
std::string SortedPicture(GestureRules&, int k) { return "Option" + std::to_string(k + 1); }
std::string SortingBox(GestureRules&, int k) { return k < 3 ? "LeftBoxBg" : "RightBoxBg"; }
bool PictureSorted(GestureRules&, int k) {
  return BodyParts2::correct[static_cast<std::size_t>(k)];
}

// An animal picture onto its target: placed, the picture goes.
std::string AnimalPicture(GestureRules&, int) { return "Answer"; }
std::string AnimalTarget(GestureRules&, int) { return "Question"; }
bool AnimalPlaced(GestureRules& r, int) { return !r.app.Find(r.Path("Answer"))->activeSelf(); }

testing::SpellingPlay Spelling(GestureRules& r) {
  return testing::SpellingPlay(r.app, r.child, r.g().scene);
}
// The tiles the word on show laid out, in number order (a placed tile stays on show).
std::vector<int> WordTiles(GestureRules& r) {
  std::vector<int> out;
  testing::SpellingPlay play = Spelling(r);
  for (int n = 1; n <= SpellingBoard::kSlots; ++n) {
    if (play.Tile(n)->activeSelf()) out.push_back(n);
  }
  return out;
}
int TileNumber(GestureRules& r, int k) {
  const std::vector<int> tiles = WordTiles(r);
  return k < static_cast<int>(tiles.size()) ? tiles[static_cast<std::size_t>(k)] : 1;
}
int TileCount(GestureRules& r) { return static_cast<int>(WordTiles(r).size()); }
std::string TileObject(GestureRules& r, int k) {
  return "Board/Answer" + std::to_string(TileNumber(r, k));
}
std::string TileSlot(GestureRules& r, int k) {
  return "Board/Question" + std::to_string(Spelling(r).Target(TileNumber(r, k)));
}
bool TilePlaced(GestureRules& r, int k) { return r.Scene<SpellingBoard>()->flag(TileNumber(r, k)); }

// ---- The table.

const Gesture kTap = {.name = "Tap",
                      .scene = "IdentifyAnimals1",
                      .setId = 1201,
                      .mode = PlayMode::kSingle,
                      .tapGate = true,
                      .answers = One,
                      .object = TapObject<IdentifyAnimals1>,
                      .answer = Tap<IdentifyAnimals1>,
                      .again = TapNow<IdentifyAnimals1>,
                      .taken = WinBegun,
                      .replay = ReplayTap<IdentifyAnimals1>,
                      .replayWrong = ReplayWrongTap<IdentifyAnimals1>};
const Gesture kMathsTap = {.name = "MathsTap",
                           .scene = "MathsAddition1",
                           .setId = 0,
                           .mode = PlayMode::kSingle,
                           .tapGate = false,
                           .answers = One,
                           .object = TapObject<MathsAddition1>,
                           .answer = Tap<MathsAddition1>,
                           .again = TapNow<MathsAddition1>,
                           .taken = WinBegun,
                           .replay = ReplayTap<MathsAddition1>,
                           .replayWrong = ReplayWrongTap<MathsAddition1>};
const Gesture kYesNoTap = {.name = "YesNoTap",
                           .scene = "YesNo2",
                           .setId = 0,
                           .mode = PlayMode::kSingle,
                           .tapGate = true,
                           .answers = One,
                           .object = TapObject<YesNo2>,
                           .answer = Tap<YesNo2>,
                           .again = TapNow<YesNo2>,
                           .taken = WinBegun,
                           .replay = ReplayTap<YesNo2>,
                           .replayWrong = ReplayWrongTap<YesNo2>};
const Gesture kLine = {.name = "Line",
                       .scene = "Matching2",
                       .setId = 1558,
                       .mode = PlayMode::kSingle,
                       .tapGate = false,
                       .answers = LineCount,
                       .object = LineObject,
                       .answer = DrawLine,
                       .again = DrawLineNow,
                       .taken = LineFinished,
                       .replay = ReplayLine};
const Gesture kCard = {.name = "Card",
                       .scene = "Memory2",
                       .setId = 2121,
                       .mode = PlayMode::kSingle,
                       .tapGate = false,
                       .answers = PairCount,
                       .object = CardObject,
                       .answer = TurnPair,
                       .again = TurnPairNow,
                       .taken = PairFound,
                       .replay = ReplayPair,
                       .replayWrong = ReplayMismatch};
const Gesture kDrag = {.name = "Drag",
                       .scene = "PreMaths2",
                       .setId = 636,
                       .mode = PlayMode::kSingle,
                       .tapGate = false,
                       .answers = Three,
                       .object = BoxPicture,
                       .answer = DropPiece,
                       .again = DropPieceNow,
                       .taken = PicturePlaced,
                       .target = Box,
                       .nowhere = {8.8f, -4.6f, 0}};
const Gesture kSorting = {.name = "Sorting",
                          .scene = "BodyParts2",
                          .setId = 1806,
                          .mode = PlayMode::kSingle,
                          .tapGate = false,
                          .answers = Six,
                          .object = SortedPicture,
                          .answer = DropPiece,
                          .again = DropPieceNow,
                          .taken = PictureSorted,
                          .target = SortingBox,
                          .nowhere = {8.9f, -4.4f, 0}};
// The animal game's drop hook places whatever it is given, so only the cleared name keeps a
// release with nothing held from placing the picture.
const Gesture kAnimalDrag = {.name = "AnimalDrag",
                             .scene = "AnimalsBasicSet16To20",
                             .setId = 16,
                             .mode = PlayMode::kAnimalGame,
                             .tapGate = false,
                             .answers = One,
                             .object = AnimalPicture,
                             .answer = DropPiece,
                             .again = DropPieceNow,
                             .taken = AnimalPlaced,
                             .target = AnimalTarget,
                             .nowhere = {8.8f, -4.6f, 0}};
const Gesture kTile = {.name = "Tile",
                       .scene = "SpellingsBasicSet1To20",
                       .setId = 301,
                       .mode = PlayMode::kSingle,
                       .tapGate = false,
                       .answers = TileCount,
                       .object = TileObject,
                       .answer = DropPiece,
                       .again = DropPieceNow,
                       .taken = TilePlaced,
                       .target = TileSlot,
                       .nowhere = {8.8f, 4.6f, 0}};

std::string RowName(const ::testing::TestParamInfo<Gesture>& info) { return info.param.name; }

// The first set of a row whose set ID is 0.
int SetOf(const Gesture& g) { return g.setId ? g.setId : SetRangeOfScene(g.scene)->first; }

// ---- R1: flags are cleared before the colliders go on, so an answer given as soon as its
// object takes taps is never lost; a tap gate that waits out the show ignores it instead, and
// the child taps again.
TEST_P(GestureRules, AnAnswerInTheFirstQuarterSecondCountsUnlessATapGateIgnoresIt) {
  ASSERT_TRUE(app.OpenSet(SetOf(g()), g().mode));
  ASSERT_TRUE(app.StepUntil([&] { return Opens(0); }, 15)) << "no answer object ever opened";
  const double open = app.now();
  app.ClearSent();
  ASSERT_NO_FATAL_FAILURE(g().answer(*this, 0));
  ASSERT_LT(app.now() - open, 0.25) << "the answer came after the show's last wait";
  app.Step(0.3);  // past the end of the show: still counted
  EXPECT_EQ(g().taken(*this, 0), !g().tapGate);
  if (!g().tapGate) return;
  EXPECT_TRUE(app.sent().empty()) << "an ignored tap is no answer to mirror";
  ASSERT_NO_FATAL_FAILURE(WaitForAnswers());
  ASSERT_NO_FATAL_FAILURE(g().answer(*this, 0));
  EXPECT_TRUE(g().taken(*this, 0)) << "the tap again, once the gate is open";
}

// ---- R3: one win an activity. A second right answer in the frame of the win, or during it,
// wins nothing more: each activity advances once with one chime, and the set is won once.
TEST_P(GestureRules, OneWinPerActivity) {
  const int setId = SetOf(g());
  ASSERT_TRUE(app.OpenSet(setId, g().mode));
  const int count = Scene()->ActivityCount();
  ASSERT_GT(count, 0);
  for (int a = 0; a < count; ++a) {
    SCOPED_TRACE("activity " + std::to_string(a));
    ASSERT_NO_FATAL_FAILURE(WaitForAnswers());
    ASSERT_EQ(Scene()->currentActivity, a);
    const int n = g().answers(*this);
    for (int k = 0; k + 1 < n; ++k) ASSERT_NO_FATAL_FAILURE(g().answer(*this, k));
    ASSERT_NO_FATAL_FAILURE(g().answer(*this, n - 1));
    ASSERT_FALSE(Waiting()) << "the last right answer wins";
    if (g().replay) g().replay(*this, n - 1);  // in the frame of the win
    ASSERT_NO_FATAL_FAILURE(g().again(*this, n - 1));
    app.Step(0.3);
    ASSERT_NO_FATAL_FAILURE(g().again(*this, n - 1));
    if (g().replay) g().replay(*this, n - 1);
    ASSERT_TRUE(app.StepUntil([&] { return !Scene() || Scene()->currentActivity != a; }, 10));
    EXPECT_EQ(Clips("activityWin"), a + 1);
    if (Scene()) {
      EXPECT_EQ(Scene()->currentActivity, a + 1) << "an activity skipped";
    }
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(g().scene); }, 15));
  EXPECT_EQ(app.doneList(), std::vector<int>{setId});
  EXPECT_EQ(Clips("activityWin"), count);
  EXPECT_EQ(Clips("victory"), 1) << "the set is won once";
}

INSTANTIATE_TEST_SUITE_P(Gestures, GestureRules,
                         ::testing::Values(kTap, kMathsTap, kYesNoTap, kLine, kDrag, kSorting,
                                           kCard, kTile),
                         RowName);

// ---- R4: a replayed answer acts only where a local one would be taken: while the activity
// waits, on an object whose collider is on. It does nothing during the show, on a found
// object, or during the win, and it sends nothing.
class ReplayedGestures : public GestureRules {};

TEST_P(ReplayedGestures, ActOnlyWhileTheActivityWaitsOnAnOpenObjectAndSendNothing) {
  ASSERT_TRUE(app.OpenSet(SetOf(g()), g().mode));
  app.ClearSent();
  const int n = g().answers(*this);
  ASSERT_GE(n, 1);
  // During the show, before the answer objects take taps.
  ASSERT_FALSE(Waiting());
  ASSERT_FALSE(Opens(0));
  g().replay(*this, 0);
  if (g().replayWrong) g().replayWrong(*this);
  if (n > 1) {
    EXPECT_FALSE(g().taken(*this, 0)) << "taken during the show";
  }
  EXPECT_EQ(Clips("wrong"), 0);
  ASSERT_NO_FATAL_FAILURE(WaitForAnswers());
  EXPECT_FALSE(g().taken(*this, 0));
  EXPECT_EQ(Scene()->currentActivity, 0);

  // While it waits: a wrong answer sounds, a right one is taken.
  if (g().replayWrong) {
    g().replayWrong(*this);
    EXPECT_EQ(Clips("wrong"), 1);
    ASSERT_TRUE(app.StepUntil([&] { return Opens(0) && Opens(n - 1); }, 3));
  }
  const long wrongs = Clips("wrong");
  g().replay(*this, 0);
  EXPECT_TRUE(g().taken(*this, 0));
  // On the found object: nothing. A wrong answer that begins on it (cards: a found card,
  // then a card of another pair) judges only the other object, which sounds nothing.
  if (n > 1) {
    if (g().replayWrong) {
      g().replayWrong(*this);
    } else {
      g().replay(*this, 0);
    }
    EXPECT_EQ(Clips("wrong"), wrongs) << "a found object was judged again";
    for (int k = 1; k < n; ++k) {
      g().replay(*this, k);
      if (k + 1 < n) {
        EXPECT_TRUE(g().taken(*this, k));
      }
    }
    EXPECT_EQ(Clips("wrong"), wrongs);
  }
  ASSERT_FALSE(Waiting()) << "the last right answer wins";

  // During the win.
  app.Step(0.1);
  g().replay(*this, 0);
  if (n > 1) {
    EXPECT_FALSE(g().taken(*this, 0)) << "taken during the win";
  }
  if (g().replayWrong) g().replayWrong(*this);
  EXPECT_EQ(Clips("wrong"), wrongs) << "judged during the win";
  ASSERT_TRUE(app.StepUntil([&] { return Scene()->currentActivity != 0; }, 10));
  EXPECT_EQ(Scene()->currentActivity, 1);
  EXPECT_EQ(Clips("activityWin"), 1);
  EXPECT_TRUE(app.sent().empty()) << "a replay sent " << app.sent().front();
}

INSTANTIATE_TEST_SUITE_P(Gestures, ReplayedGestures,
                         ::testing::Values(kTap, kMathsTap, kYesNoTap, kLine, kCard), RowName);

// ---- R6: a release with nothing held is never a right drop, even over the target of the
// piece picked up last.
class HeldGestures : public GestureRules {};

TEST_P(HeldGestures, AReleaseWithNothingHeldIsNeverARightDrop) {
  ASSERT_TRUE(app.OpenSet(SetOf(g()), g().mode));
  ASSERT_NO_FATAL_FAILURE(WaitForAnswers());
  const std::string piece = Path(g().object(*this, 0));
  const std::string target = Path(g().target(*this, 0));
  // The piece picked up, then let go over nothing: it goes back.
  ASSERT_TRUE(child.DragTo(piece, g().nowhere, 4));
  ASSERT_TRUE(Opens(0));
  // A tap on its target, and a drag from nothing onto it.
  ASSERT_TRUE(child.Tap(target));
  const auto from = engine::Physics2D::WorldToScreen(app.engine(), g().nowhere);
  const auto to = app.ScreenPointOf(*app.Find(target));
  ASSERT_TRUE(from && to);
  app.DragScreen(*from, *to, 4);
  app.Frame();
  EXPECT_FALSE(g().taken(*this, 0));
  EXPECT_TRUE(Opens(0)) << "the piece was placed";
  EXPECT_TRUE(Waiting());
  // The drop itself still counts.
  ASSERT_NO_FATAL_FAILURE(g().answer(*this, 0));
  EXPECT_TRUE(g().taken(*this, 0));
}

INSTANTIATE_TEST_SUITE_P(Gestures, HeldGestures,
                         ::testing::Values(kDrag, kSorting, kAnimalDrag, kTile), RowName);

}  // namespace
}  // namespace lumora
