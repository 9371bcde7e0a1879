/*
 * Checks when an ActivityRound takes an answer and what it then sends to the peer. The fixture
 * builds a scene with a controller, a host, one answer object and a mirroring component on a
 * memory channel, so sent texts can be read back. Reach steps the round through showing, waiting
 * and winning by its own calls, in that order. The parameterised test covers combinations of
 * phase, origin and collider state; the remaining ones cover repeated right answers, leaving the
 * scene, and texts sent without an answer.
 */
#include "app/activities/common/activity_round.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/common/parent_set.h"
#include "app/mirror/web_sockets_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/box_collider_2d.h"
#include "tests/support/fixture_host.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

using Origin = ActivityRound::Origin;
using Phase = ActivityRound::Phase;

// A scene with an activity controller, its host, a mirroring component and one answer object.
class Round : public ::testing::Test {
 protected:
  // scene is a reference into the engine t, so t has to be declared, and thus constructed, before
  // it.
  Round() : scene(t.scenes().CreateScene("Fixture")) {
    mirror = &scene.CreateObject("Mirror").Add<WebSocketsManager>();
    mirror->UseChannel(std::make_unique<MemoryChannel>());
    controller = &scene.CreateObject("Controller").Add<ParentSet>();
    controller->_gameManager = &scene.CreateObject("Host").Add<testing::FixtureHost>();
    answer = &scene.CreateObject("Option1");
    collider = &answer->Add<engine::BoxCollider2D>();
    round = std::make_unique<ActivityRound>(*controller, "PreMaths1");
  }
  // Each phase is reached through the ones before it: kWinning runs BeginShow, OpenAnswers and
  // BeginWin, while kShowing stops after the first call.
  void Reach(Phase phase) {
    round->BeginShow();
    if (phase == Phase::kShowing) return;
    round->OpenAnswers();
    if (phase == Phase::kWinning) round->BeginWin();
  }
  const std::vector<std::string>& sent() { return mirror->memoryChannel()->sent(); }

  testing::TestEngine t;
  engine::Scene& scene;
  WebSocketsManager* mirror = nullptr;
  ParentSet* controller = nullptr;
  engine::GameObject* answer = nullptr;
  engine::BoxCollider2D* collider = nullptr;
  // Built on a reference to the controller, which the engine's scene holds. Being declared last it
  // is destroyed first, while the controller still exists.
  std::unique_ptr<ActivityRound> round;
};

// One row of the table: the state of the round and of the collider, the answer given, and whether
// it should be taken. wrongDuringWin is copied to the round's flag of that name, which lets a
// local wrong answer through during a win.
struct AnswerCase {
  const char* name;
  Phase phase;
  Origin origin;
  bool right;
  bool colliderOn;
  bool wrongDuringWin;
  bool taken;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class RoundAnswers : public Round, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RoundAnswers, TakesAnAnswerOnlyWhereALocalTapWouldBe) {
  const AnswerCase& c = GetParam();
  round->wrongDuringWin = c.wrongDuringWin;
  Reach(c.phase);
  // Set after Reach, so Answer meets exactly the collider state the row asks for.
  collider->SetEnabled(c.colliderOn);
  int applied = 0;
  // The callback is the answer's effect. Counting its runs shows that a refused answer has none
  // and a taken one has it exactly once.
  const bool taken = round->Answer(c.origin, c.right, answer,
                                   c.right ? "Option1Correct" : "Option1Wrong", [&] { ++applied; });
  EXPECT_EQ(taken, c.taken);
  EXPECT_EQ(applied, c.taken ? 1 : 0);
  // Only a taken local answer goes to the peer, after its effect; a replay sends nothing.
  const bool sends = c.taken && c.origin == Origin::kLocal;
  EXPECT_EQ(sent().size(), sends ? 1u : 0u);
  if (sends) {
    EXPECT_EQ(sent()[0],
              std::string("_Playing:PreMaths1_") + (c.right ? "Option1Correct" : "Option1Wrong"));
  }
}

// Rows differ in few fields, so each shows one condition. During a win with wrongDuringWin on, a
// local wrong answer is taken, but a right one or a replayed wrong one is not. A replay also needs
// the collider on, though no pointer is involved.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundAnswers,
    ::testing::Values(
        AnswerCase{"RightWhileShowing", Phase::kShowing, Origin::kLocal, true, true, false, false},
        AnswerCase{"RightWhileWaiting", Phase::kWaiting, Origin::kLocal, true, true, false, true},
        AnswerCase{"RightWhileWinning", Phase::kWinning, Origin::kLocal, true, true, true, false},
        AnswerCase{"WrongWhileWinningHeldBack", Phase::kWinning, Origin::kLocal, false, true, false,
                   false},
        AnswerCase{"WrongWhileWinningSounds", Phase::kWinning, Origin::kLocal, false, true, true,
                   true},
        AnswerCase{"ReplayedWrongWhileWinning", Phase::kWinning, Origin::kReplay, false, true, true,
                   false},
        AnswerCase{"ReplayWhileWaiting", Phase::kWaiting, Origin::kReplay, true, true, false, true},
        AnswerCase{"ReplayOnAColliderThatIsOff", Phase::kWaiting, Origin::kReplay, true, false,
                   false, false},
        AnswerCase{"ReplayWhileShowing", Phase::kShowing, Origin::kReplay, false, true, false,
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first answer moves the round to kWinning, so the replay and the second local answer are
// refused before their callback runs. That leaves one win and one sent text from three calls.
TEST_F(Round, TwoRightAnswersInOneFrameWinOnce) {
  Reach(Phase::kWaiting);
  int wins = 0;
  const auto win = [&] {
    if (round->BeginWin()) ++wins;
  };
  round->Answer(Origin::kLocal, true, answer, "Option1Correct", win);
  round->Answer(Origin::kReplay, true, answer, "Option1Correct", win);
  round->Answer(Origin::kLocal, true, answer, "Option1Correct", win);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(round->phase(), Phase::kWinning);
  EXPECT_EQ(sent().size(), 1u);
  // The next activity takes answers again once its show has opened them.
  round->BeginShow();
  // BeginShow alone ends the win but does not open the round: this answer is refused, and the same
  // one after OpenAnswers brings wins to 2.
  EXPECT_FALSE(round->Answer(Origin::kLocal, true, answer, "Option1Correct", win));
  round->OpenAnswers();
  EXPECT_TRUE(round->Answer(Origin::kLocal, true, answer, "Option1Correct", win));
  EXPECT_EQ(wins, 2);
}

// The refused calls pass nullptr as the effect, since a refused answer never runs it.
TEST_F(Round, NothingIsTakenOnceTheSceneLeavesOrOnAnInactiveObject) {
  Reach(Phase::kWaiting);
  answer->SetActive(false);
  EXPECT_FALSE(round->Answer(Origin::kReplay, true, answer, "Option1Correct", nullptr));
  // Switched on again so that the next refusal comes from GoBack and not from the inactive object.
  answer->SetActive(true);
  controller->GoBack();
  EXPECT_FALSE(round->Answer(Origin::kLocal, true, answer, "Option1Correct", nullptr));
  EXPECT_FALSE(round->Answer(Origin::kLocal, true, nullptr, "Option1Correct", nullptr));
}

// Neither Send nor SendPoint needs an open round, as no phase is entered here. The point {1.5, -3,
// 0} goes out as "1.5,-3", without its z. With sendsTexts off the second Line1Reset is dropped, so
// two texts remain from three calls.
TEST_F(Round, PointsAndUnjudgedTextsGoOutThroughTheGrammar) {
  round->SendPoint("Line1Draw", {1.5f, -3, 0});
  round->Send("Line1Reset");
  round->sendsTexts = false;
  round->Send("Line1Reset");
  EXPECT_EQ(sent(), (std::vector<std::string>{"_Playing:PreMaths1_Line1Draw:1.5,-3",
                                              "_Playing:PreMaths1_Line1Reset"}));
}

}  // namespace
}  // namespace lumora
