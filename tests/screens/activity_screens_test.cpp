// One activity of each mechanic as the child plays it by pointer from home: the question
// showing, a wrong answer, a right one and the finish panel, compared with their reference
// pictures at both screen sizes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/activities/choice/identify_scenes.h"
#include "app/activities/common/activity_base.h"
#include "app/activities/letters/alphabets_intermediate_set33_to44.h"
#include "app/core/media_speech.h"
#include "app/core/progress.h"
#include "engine/core/scene.h"
#include "tests/app/activities/choice/choice_play.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/app/activities/maths/maths_play.h"
#include "tests/app/activities/memory/memory_play.h"
#include "tests/app/activities/premaths/premaths_play.h"
#include "tests/app/activities/spelling/spelling_play.h"
#include "tests/support/child.h"
#include "tests/support/layout.h"
#include "tests/support/screen_check.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;

// A move the child makes on the running activity.
using Move = std::function<void()>;

// How a mechanic is reached and answered.
struct Mechanic {
  // Also part of the test's name, where its hyphens become underscores.
  const char* name;  // the references' stem
  const char* tile;  // the library tile and the level whose play button is pressed
  const char* level;
  int levelFirst, setId;  // the level's first set, and the one played (those before it done)
  // Used to look the scene up, to wait for it, and as the prefix of object paths such as
  // "Memory1:Option1".
  const char* scene;
  // The right moves that win the current activity, in order, and one wrong move.
  std::function<std::vector<Move>(TestApp&, Child&, const std::string& scene)> rights;
  // Both functions read the running activity and return moves to be made later, so they must be
  // called once its scene is ready, and again for each new activity.
  std::function<Move(TestApp&, Child&, const std::string& scene)> wrong;
  double wrongShows = 0.1;  // seconds after the wrong move when its feedback is plain to see
};

// Lets GoogleTest print a parameter by its name instead of as raw bytes.
void PrintTo(const Mechanic& m, std::ostream* os) { *os << m.name; }

// The path is copied because callers pass temporaries, while the child is held by reference and
// must outlive the move. A failed ASSERT leaves only the lambda, so whoever makes a move wraps it
// in ASSERT_NO_FATAL_FAILURE.
Move TapOn(Child& child, const std::string& path) {
  return [&child, path] { ASSERT_TRUE(child.Tap(path)); };
}

std::vector<Move> TapChoiceRights(TestApp& app, Child& child, const std::string& scene) {
  std::vector<Move> moves;
  for (const std::string& name : testing::Probe<IdentifyAnimals1>(app).rightAnswers()) {
    moves.push_back(TapOn(child, scene + ":" + name));
  }
  return moves;
}

std::vector<Move> MathsRights(TestApp& app, Child& child, const std::string& scene) {
  testing::MathsProbe probe(app, scene);
  return {TapOn(child, scene + ":Option" + std::to_string(probe.rightOption()))};
}

std::vector<Move> MemoryRights(TestApp& app, Child& child, const std::string& scene) {
  // Shared by all the moves, which are made after this function has returned.
  auto play = std::make_shared<testing::MemoryPlay>(app, scene);
  std::vector<Move> moves;
  // TapCard numbers the cards so that pair k is 2k and 2k + 1: pair 1 is cards 2 and 3.
  for (int k = 0; k < play->game()->pairCount(); ++k) {
    moves.push_back([play, k] {
      play->TapCard(2 * k);
      play->TapCard(2 * k + 1);
    });
  }
  (void)child;
  return moves;
}

std::vector<Move> LineRights(TestApp& app, Child& child, const std::string& scene) {
  auto play = std::make_shared<testing::LinePlay>(app, child, scene);
  std::vector<Move> moves;
  for (int k = 0; k < play->m().lineCount(); ++k) {
    moves.push_back([play, k] {
      // The wait belongs to the move, so it runs just before each line is drawn and not while the
      // list is built.
      play->WaitForAnswers();
      play->Join(k, false);
    });
  }
  return moves;
}

// The cards' places are fixed by name, Option1 on Option1Bg and so on, so nothing has to be read
// from the app.
std::vector<Move> SequenceRights(TestApp&, Child& child, const std::string& scene) {
  return {[&child, scene] {
            ASSERT_TRUE(child.Drag(scene + ":Cards/Option1", scene + ":Cards/Option1Bg"));
          },
          [&child, scene] {
            ASSERT_TRUE(child.Drag(scene + ":Cards/Option2", scene + ":Cards/Option2Bg"));
          }};
}

// The letter bubbles of the current activity that carry the asked letter, or another one.
std::vector<std::string> LetterBubbles(TestApp& app, const std::string& scene, bool right) {
  using Letters = AlphabetsIntermediateSet33To44;
  Letters* c = app.scenes().Get(scene)->FindFirst<Letters>();
  // The bubbles' letters are said as they are dragged: wait until they can be.
  EXPECT_TRUE(app.StepUntil([&] { return c->alphabetsPronunciation.done(); }, 10));
  // The letters belong to the current activity alone, so a list made here is stale once the
  // activity changes.
  const auto& a = c->_activities[static_cast<std::size_t>(c->currentActivity)];
  std::vector<std::string> out;
  for (int k = 0; k < Letters::kBubbles; ++k) {
    const std::string& key = a.optionAlphabet[static_cast<std::size_t>(k)];
    // An empty key is a bubble without a letter; unless skipped, it could be taken for a wrong
    // answer. Comparing the search result with right lets one test serve both requests: for the
    // letter b, a key containing "b" is kept when right is true and dropped when it is false.
    if (!key.empty() && (key.find(a.answerAlphabet) != std::string::npos) == right) {
      // The index starts at 0 but the objects at 1, so k = 0 is Option1.
      out.push_back(scene + ":Option" + std::to_string(k + 1));
    }
  }
  return out;
}

std::vector<Move> LetterRights(TestApp& app, Child& child, const std::string& scene) {
  std::vector<Move> moves;
  // Finding the bubbles may itself step the app, for up to 10 s, until the letters' sounds are
  // ready.
  for (const std::string& bubble : LetterBubbles(app, scene, true)) {
    moves.push_back(
        [&child, bubble, scene] { ASSERT_TRUE(child.Drag(bubble, scene + ":Question")); });
  }
  return moves;
}

// Each tile of the word carried to its slot, the tiles on show looked up as each move is made.
std::vector<Move> SpellingRights(TestApp& app, Child& child, const std::string& scene) {
  auto play = std::make_shared<testing::SpellingPlay>(app, child, scene);
  std::vector<Move> moves;
  // Only the number of tiles is fixed here. A word with three tiles gives three identical moves,
  // each carrying whichever tile is first when its turn comes.
  for (std::size_t n = play->Tiles().size(); n > 0; --n) {
    moves.push_back([play, &child] {
      const std::vector<int> tiles = play->Tiles();
      // Calling front on an empty list would be undefined, so the move fails here first.
      ASSERT_FALSE(tiles.empty());
      const int k = tiles.front();
      ASSERT_TRUE(child.Drag(play->TilePath(k), play->SlotPath(play->Target(k))));
    });
  }
  return moves;
}

testing::TapProbe<PreMaths1, 2> PreMathsProbe(TestApp& app) { return {app, "Options/"}; }

std::vector<Move> PreMathsRights(TestApp& app, Child& child, const std::string&) {
  std::vector<Move> moves;
  auto probe = PreMathsProbe(app);
  for (int k : probe.RightOptions()) moves.push_back(TapOn(child, probe.Path(k)));
  return moves;
}

// Each row fills Mechanic by position and is run at every layout size. A row that leaves out the
// last value takes the default wrongShows of 0.1 s.
const Mechanic kMechanics[] = {
    {"tap-choice", "IdentifyNouns", "Animals", 1201, 1201, "IdentifyAnimals1", TapChoiceRights,
     [](TestApp& app, Child& child, const std::string& scene) {
       return TapOn(child, scene + ":" + testing::Probe<IdentifyAnimals1>(app).wrongAnswer());
     }},
    {"maths-choice", "Maths", "AdditionUsingObjects", 901, 901, "MathsAddition1", MathsRights,
     [](TestApp& app, Child& child, const std::string& scene) {
       return TapOn(child, scene + ":Option" +
                               std::to_string(testing::MathsProbe(app, scene).wrongOption()));
     }},
    {"memory", "Memory", "Object1", 2101, 2101, "Memory1", MemoryRights,
     [](TestApp& app, Child&, const std::string& scene) -> Move {
       auto play = std::make_shared<testing::MemoryPlay>(app, scene);
       return [play] {
         // By the numbering MemoryRights uses, card 0 is in pair 0 and card 3 in pair 1, so they
         // never match.
         play->TapCard(0);
         play->TapCard(3);
       };
     },
     0.4},  // both faces up
    {"lines", "Matching", "MatchingBasic", 1501, 1531, "Matching2", LineRights,
     [](TestApp& app, Child& child, const std::string& scene) -> Move {
       auto play = std::make_shared<testing::LinePlay>(app, child, scene);
       // Joins question 0 to answer 1, so the activity needs at least two lines.
       return [play, &child] { ASSERT_TRUE(child.Drag(play->QuestionOf(0), play->AnswerOf(1))); };
     }},
    {"letters", "Alphabets", "IdentifyAlphabetLowercase", 53, 53, "AlphabetsIntermediateSet33To44",
     LetterRights,
     [](TestApp& app, Child& child, const std::string& scene) -> Move {
       const std::string bubble = LetterBubbles(app, scene, false).front();
       return [&child, bubble, scene] { ASSERT_TRUE(child.Drag(bubble, scene + ":Question")); };
     }},
    {"spelling", "Spellings", "CopySpelling", 301, 301, "SpellingsBasicSet1To20", SpellingRights,
     [](TestApp& app, Child& child, const std::string& scene) -> Move {
       auto play = std::make_shared<testing::SpellingPlay>(app, child, scene);
       return [play, &child] {
         const int k = play->Tiles().front();
         ASSERT_TRUE(child.Drag(play->TilePath(k), play->SlotPath(play->SlotOfAnotherLetter(k))));
       };
     }},
    {"premaths", "PreMaths", "PreMathsConcepts", 601, 601, "PreMaths1", PreMathsRights,
     [](TestApp& app, Child& child, const std::string&) {
       return TapOn(child, PreMathsProbe(app).Path(PreMathsProbe(app).WrongOption()));
     }},
    {"drag", "Sequence", "Step2", 3001, 3001, "Sequence2Cards", SequenceRights,
     [](TestApp&, Child& child, const std::string& scene) -> Move {
       return [&child, scene] {
         // The first card is carried to the second card's place.
         ASSERT_TRUE(child.Drag(scene + ":Cards/Option1", scene + ":Cards/Option2Bg"));
       };
     }},
};

class ActivityScreens : public ::testing::TestWithParam<std::tuple<Mechanic, engine::ScreenSize>> {
 protected:
  // The draws are seeded before any activity is opened, since the pictures can only match their
  // references if the same content comes up on every run.
  ActivityScreens() : app(std::get<1>(GetParam())), child(app) { testing::SeedDraws(app); }
  const Mechanic& mechanic() const { return std::get<0>(GetParam()); }
  // Null while the scene is not there or holds no activity. It is looked up afresh on each call,
  // so no pointer is kept across a change of scene.
  ActivityBase* activity() {
    engine::Scene* s = app.scenes().Get(mechanic().scene);
    return s ? s->FindFirst<ActivityBase>() : nullptr;
  }
  void ExpectScreen(const std::string& state, double settle) {
    // Time is stepped first so that the moment of the picture is part of the check; "tap-choice"
    // and "wrong" give "tap-choice-wrong".
    app.Step(settle);
    EXPECT_SCREEN(app, std::string(mechanic().name) + "-" + state);
  }

  TestApp app;
  Child child;
};

TEST_P(ActivityScreens, ShowingWrongRightAndFinished) {
  const Mechanic& m = mechanic();
  // Marks the sets before the chosen one as done. For "lines" that is 1501 to 1530, leaving 1531
  // next; where both numbers are equal the loop does nothing.
  for (int id = m.levelFirst; id < m.setId; ++id) app.progress().SetDone(id);
  child.ReachHome();
  ASSERT_TRUE(app.StepUntil([&] { return app.media().downloadedAnimations; }, 60));
  child.OpenCategory(m.tile);
  ASSERT_NO_FATAL_FAILURE(child.PlayLevel(m.level));
  ASSERT_NO_FATAL_FAILURE(child.WaitForScene(m.scene));
  ExpectScreen("showing", 1.5);
  const Move wrong = m.wrong(app, child, m.scene);
  ASSERT_NO_FATAL_FAILURE(wrong());
  ExpectScreen("wrong", m.wrongShows);
  // The wrong answer's feedback has to pass before the right moves are read and made.
  ASSERT_NO_FATAL_FAILURE(child.WaitForScene(m.scene));
  std::vector<Move> moves = m.rights(app, child, m.scene);
  ASSERT_FALSE(moves.empty());
  // The first right move is made alone so that its feedback can be pictured; the loop below makes
  // the others, starting at 1.
  ASSERT_NO_FATAL_FAILURE(moves.front()());
  ExpectScreen("right", 0.3);
  for (std::size_t k = 1; k < moves.size(); ++k) ASSERT_NO_FATAL_FAILURE(moves[k]());
  auto finished = [&] { return activity() && activity()->finishPanel->activeSelf(); };
  // Each round waits for the activity just answered to end, then answers the next one. The cap of
  // 20 stops a set that keeps going round.
  for (int played = 1;; ++played) {
    ASSERT_LT(played, 20) << "the set never ended";
    // Read after the activity's last move, as the value whose change shows that the activity has
    // ended.
    const int before = activity()->currentActivity;
    ASSERT_TRUE(app.StepUntil(
        [&] { return finished() || (activity() && activity()->currentActivity != before); }, 8))
        << "activity " << before << " never ended";
    // The index can pass the last activity before the finish panel shows: with 5 activities it
    // goes from 4 to 5. Leaving here keeps the rights functions from reading an activity that does
    // not exist.
    if (finished() || activity()->currentActivity >= activity()->ActivityCount()) break;
    ASSERT_NO_FATAL_FAILURE(child.WaitForScene(m.scene));
    // The answers differ from one activity to the next, so the moves are built anew.
    for (const Move& move : m.rights(app, child, m.scene)) ASSERT_NO_FATAL_FAILURE(move());
  }
  // Covers leaving the loop by the index, when the panel may still be on its way.
  ASSERT_TRUE(app.StepUntil(finished, 8)) << "no finish panel";
  ExpectScreen("finished", 1.5);
}

INSTANTIATE_TEST_SUITE_P(Mechanics, ActivityScreens,
                         ::testing::Combine(::testing::ValuesIn(kMechanics),
                                            ::testing::ValuesIn(testing::kLayoutSizes)),
                         [](const auto& info) {
                           std::string name = std::get<0>(info.param).name;
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so "tap-choice" becomes "tap_choice" before the size is added.
                           for (char& c : name) c = c == '-' ? '_' : c;
                           return name + "_" + testing::SizeName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace lumora
