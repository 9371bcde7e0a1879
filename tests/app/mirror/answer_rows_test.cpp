#include "app/mirror/answer_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/activities/common/activity_base.h"
#include "app/activities/common/set_table.h"
#include "app/activities/lines/line_matcher.h"
#include "app/activities/memory/memory_card_game.h"
#include "app/mirror/message_grammar.h"
#include "app/mirror/message_receiver.h"
#include "app/mirror/web_sockets_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/box_collider_2d.h"
#include "tests/app/mirror/replay_checks.h"
#include "tests/support/fixture_app.h"

namespace lumora {
namespace {

using testing::FixtureApp;

// ---- The list of every answer text and line prefix the other device sends.

struct Family {
  std::string name;
  int rows = 0;
  std::vector<std::pair<std::string, std::string>> answers;  // class, action
};
struct AnswerList {
  std::vector<Family> families;
  std::vector<std::string> exceptions;
  int prefixCount = 0;
  std::vector<std::pair<std::string, std::vector<std::string>>> groups;
};

// "Option1Correct..Option3Correct" gives Option1Correct, Option2Correct, Option3Correct.
std::vector<std::string> Expand(const std::string& word) {
  const auto dots = word.find("..");
  if (dots == std::string::npos) return {word};
  const std::string first = word.substr(0, dots);
  const std::string last = word.substr(dots + 2);
  const auto digits = [](const std::string& w, std::string& stem, std::string& tail) {
    const auto a = w.find_first_of("0123456789");
    const auto b = w.find_first_not_of("0123456789", a);
    stem = w.substr(0, a);
    tail = w.substr(b);
    return std::stoi(w.substr(a, b - a));
  };
  std::string stem, tail, stem2, tail2;
  const int from = digits(first, stem, tail);
  const int to = digits(last, stem2, tail2);
  EXPECT_EQ(stem, stem2) << word;
  EXPECT_EQ(tail, tail2) << word;
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(stem + std::to_string(n) + tail);
  return out;
}

AnswerList ReadAnswerList() {
  std::ifstream in(std::string(LUMORA_TEST_FIXTURES_DIR) + "/mirror/answer_rows.txt");
  EXPECT_TRUE(in) << "the answer list is missing";
  AnswerList list;
  bool inCoordinates = false;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first == "family") {
      Family f;
      words >> f.name >> f.rows;
      list.families.push_back(f);
      continue;
    }
    if (first == "exception") {
      std::string text;
      words >> text;
      list.exceptions.push_back(text);
      continue;
    }
    if (first == "coordinates") {
      words >> list.prefixCount;
      inCoordinates = true;
      continue;
    }
    std::vector<std::string> classes{first};
    std::string w;
    while (words >> w && w != "=") classes.push_back(w);
    std::vector<std::string> actions;
    while (words >> w) {
      for (auto& a : Expand(w)) actions.push_back(a);
    }
    for (const auto& c : classes) {
      if (inCoordinates) {
        list.groups.push_back({c, actions});
      } else {
        for (const auto& a : actions) list.families.back().answers.push_back({c, a});
      }
    }
  }
  return list;
}

TEST(AnswerRows, AreExactlyTheListedTextsEachCallingItsOwnClassAndHandler) {
  FixtureApp app;
  const auto& receiver = MessageReceiver::Instance();
  const AnswerList list = ReadAnswerList();

  std::set<std::pair<std::string, std::string>> listed;
  int total = 0;
  for (const auto& f : list.families) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(static_cast<int>(f.answers.size()), f.rows);
    total += f.rows;
    for (const auto& [cls, action] : f.answers) {
      EXPECT_TRUE(listed.insert({cls, action}).second) << cls << " " << action << " twice";
      EXPECT_TRUE(receiver.HasRow(mirror::PlayingText(cls, action))) << cls << "_" << action;
    }
  }
  EXPECT_EQ(total, 625);

  // The receiver's own record of its rows: the same classes and handlers, no other row.
  std::set<std::pair<std::string, std::string>> rows;
  for (const auto& r : receiver.answerRows()) rows.insert({r.className, r.action});
  EXPECT_EQ(receiver.answerRows().size(), rows.size()) << "a row added twice";
  for (const auto& row : rows) {
    EXPECT_TRUE(listed.count(row)) << "a row nobody sends: " << row.first << "_" << row.second;
  }
  for (const auto& row : listed) {
    EXPECT_TRUE(rows.count(row)) << "no row for " << row.first << "_" << row.second;
  }
  std::set<std::string> classes;
  for (const auto& row : listed) classes.insert(row.first);
  EXPECT_EQ(classes.size(), 92u);

  ASSERT_EQ(list.exceptions.size(), 1u);
  EXPECT_TRUE(receiver.HasRow(list.exceptions[0]));
  // The screen commands, the answers and the exception: nothing else has a row.
  EXPECT_EQ(receiver.rowCount(), 127u + 625u + 1u);

  // The line prefixes in the order they are tested.
  const auto& groups = receiver.coordinateGroups();
  ASSERT_GE(groups.size(), list.groups.size());
  int prefixes = 0;
  for (std::size_t g = 0; g < list.groups.size(); ++g) {
    SCOPED_TRACE(list.groups[g].first);
    EXPECT_EQ(groups[g].className, list.groups[g].first);
    std::vector<std::string> actions;
    for (const auto& p : groups[g].prefixes) actions.push_back(p.action);
    EXPECT_EQ(actions, list.groups[g].second);
    prefixes += static_cast<int>(actions.size());
  }
  EXPECT_EQ(list.groups.size(), 22u);
  EXPECT_EQ(prefixes, list.prefixCount);
  EXPECT_EQ(prefixes, 102);
  // The classes with line prefixes are the classes with line rows, with as many lines.
  std::map<std::string, int> lineEnds;
  for (const auto& [cls, action] : listed) {
    if (action.starts_with("Line") && action.ends_with("End")) ++lineEnds[cls];
  }
  std::map<std::string, int> lineStarts;
  for (const auto& [cls, actions] : list.groups) {
    lineStarts[cls] = static_cast<int>(std::count_if(
        actions.begin(), actions.end(), [](const std::string& a) { return a.ends_with("Start"); }));
  }
  EXPECT_EQ(lineEnds, lineStarts);
}

// A family's rows go in once however often the app registers its components, and one family
// name cannot stand for two row lists (the second would be dropped without a word).
TEST(AnswerRows, AFamilyAddsItsRowsOnceAndItsNameServesOneList) {
  static int added = 0;
  const auto rows = +[](MessageReceiver&) { ++added; };
  mirror::AddReplayRows("AnswerRowsTestFamily", rows);
  mirror::AddReplayRows("AnswerRowsTestFamily", rows);
  EXPECT_EQ(added, 1);
  EXPECT_THROW(mirror::AddReplayRows(
                   "AnswerRowsTestFamily", +[](MessageReceiver&) {}),
               std::logic_error);
  EXPECT_EQ(added, 1);
}

// The families add their line prefixes in the order they register; that order cannot matter,
// because no prefix of one class starts a text of another ("Matching1_" against "Matching10_").
TEST(AnswerRows, NoLinePrefixOfOneClassStartsAnotherClasssText) {
  FixtureApp app;
  const auto& groups = MessageReceiver::Instance().coordinateGroups();
  std::vector<std::pair<std::string, std::string>> prefixes;  // class, whole prefix
  for (const auto& g : groups) {
    for (const auto& p : g.prefixes) {
      prefixes.push_back({g.className, mirror::PlayingText(g.className, p.action) + ":"});
    }
  }
  for (const auto& [classA, a] : prefixes) {
    for (const auto& [classB, b] : prefixes) {
      if (classA == classB) continue;
      EXPECT_FALSE(b.starts_with(a)) << a << " starts " << b;
    }
  }
}

// ---- Received texts playing in the running activity.

long Count(const std::vector<std::string>& clips, const std::string& clip) {
  return std::count(clips.begin(), clips.end(), clip);
}

// Received texts played in a running set on the fixture host.
class Replay : public ::testing::Test {
 protected:
  // Opens the first set of a scene class and waits for its first activity to take answers.
  ActivityBase& Open(const std::string& scene) {
    const auto range = SetRangeOfScene(scene);
    EXPECT_TRUE(range) << scene;
    EXPECT_TRUE(app.OpenSet(range ? range->first : 0)) << scene;
    EXPECT_TRUE(app.StepUntil([&] { return Running(scene) && Running(scene)->waiting(); }))
        << scene << " never waited for an answer";
    app.ClearSent();
    return *Running(scene);
  }
  ActivityBase* Running(const std::string& scene) {
    engine::Scene* s = app.scenes().Get(scene);
    return s ? s->FindFirst<ActivityBase>() : nullptr;
  }
  void Receive(const std::string& text) {
    app.mirror().ReceivedThisMessage(text);
    app.Frame();
  }
  void ReceiveAnswer(const std::string& scene, const std::string& action) {
    Receive(mirror::PlayingText(scene, action));
  }
  // The text of a line action with a point.
  static std::string PointText(const std::string& scene, const std::string& action,
                               engine::Vec3 p) {
    return testing::PointText(scene, action, p);
  }
  bool ColliderOn(const std::string& scene, const std::string& object) {
    return testing::ColliderOn(app, scene, object);
  }
  long Wrongs() const { return Count(app.playedClips(), "wrong"); }

  FixtureApp app;
};

// One received answer of each kind of handler, in a running set of its class: it has the
// effect of the same local answer, and sends nothing.
TEST_F(Replay, AReceivedAnswerActsAsTheLocalAnswerInTheRunningClass) {
  enum class Effect { kWins, kTakesObject, kWrongSound };
  struct Case {
    std::string scene;
    std::string action;
    Effect effect;
    std::string object;  // the object that stops taking answers
  };
  const std::vector<Case> cases = {
      {"IdentifyAnimals1", "Option2Correct", Effect::kWins, "Option2"},
      {"IdentifyAnimals1", "Option3Wrong", Effect::kWrongSound, ""},
      {"IdentifyAnimals2", "Option4Correct", Effect::kTakesObject, "Option4"},
      {"IdentifyToys3", "Option1Wrong", Effect::kWrongSound, ""},
      {"YesNo2", "NoCorrect", Effect::kWins, "No"},
      {"YesNo2", "YesWrong", Effect::kWrongSound, ""},
      {"AlphabetsIntermediateSet1To32", "Question2Correct", Effect::kTakesObject, "Question2"},
      {"AlphabetsAdvancedSet25To40", "Option3Correct", Effect::kTakesObject, "Option3"},
      {"MathsAddition1", "Option1Correct", Effect::kTakesObject, "Option1"},
      {"MathsSubtraction2", "Option3Wrong", Effect::kWrongSound, ""},
      {"PreMaths1", "Option2Correct", Effect::kWins, "Options/Option2"},
      {"PreMaths6", "Option6Correct", Effect::kTakesObject, "Option6"},
      {"Memory4", "Answer4Selected", Effect::kTakesObject, "Answer4"},
      {"BodyParts8", "Question1Selected", Effect::kTakesObject, "Question1"},
      {"Time1", "Option1Wrong", Effect::kWrongSound, ""},
      {"BodyParts4", "Option5Wrong", Effect::kWrongSound, ""},
      {"BodyParts12", "Option3Correct", Effect::kWins, "Option3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scene + "_" + c.action);
    ActivityBase& scene = Open(c.scene);
    const long wrongs = Wrongs();
    ReceiveAnswer(c.scene, c.action);
    switch (c.effect) {
      case Effect::kWins:
        EXPECT_FALSE(scene.waiting()) << "the win starts";
        EXPECT_FALSE(ColliderOn(c.scene, c.object));
        break;
      case Effect::kTakesObject:
        EXPECT_FALSE(ColliderOn(c.scene, c.object));
        EXPECT_EQ(Wrongs(), wrongs);
        break;
      case Effect::kWrongSound:
        EXPECT_EQ(Wrongs(), wrongs + 1);
        EXPECT_TRUE(scene.waiting());
        break;
    }
    EXPECT_TRUE(app.sent().empty()) << "a replay sends nothing, a yes/no answer included";
    Receive("_InSet:BackFromSet");
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 5));
  }
}

// A row acts only on exactly its class: while another class runs, even one of the same
// mechanic and a similar name, it does nothing.
TEST_F(Replay, ARowForAnotherClassDoesNothing) {
  struct Case {
    std::string running;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"Memory8", "_Playing:Memory7_Question1Selected"},
      {"IdentifyAnimals1", "_Playing:IdentifyAnimals2_Option1Correct"},
      {"IdentifyAnimals1", "_Playing:IdentifyAnimals1"},  // the exception row, while it runs
      {"Matching2", "_Playing:Matching1_Line1End"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " while " + c.running + " runs");
    ActivityBase& scene = Open(c.running);
    const long wrongs = Wrongs();
    Receive(c.text);
    app.Step(0.5);
    EXPECT_TRUE(scene.waiting());
    EXPECT_EQ(Wrongs(), wrongs);
    EXPECT_EQ(scene.currentActivity, 0);
    if (auto* cards = dynamic_cast<MemoryCardGame*>(&scene)) {
      EXPECT_EQ(cards->lastFlipped, nullptr);
    }
    Receive("_InSet:BackFromSet");
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.running); }, 5));
  }
}

// A right answer received again during the win starts no second win: one activity is won once.
TEST_F(Replay, ADuplicateRightAnswerDuringAWinWinsNothingMore) {
  for (const std::string scene : {"IdentifyAnimals1", "YesNo3"}) {
    SCOPED_TRACE(scene);
    ActivityBase& running = Open(scene);
    const std::string action = scene == "YesNo3" ? "YesCorrect" : "Option1Correct";
    ReceiveAnswer(scene, action);
    ASSERT_FALSE(running.waiting());
    ReceiveAnswer(scene, action);
    app.Step(0.2);
    ReceiveAnswer(scene, action);
    ASSERT_TRUE(app.StepUntil([&] { return running.waiting(); }, 10));
    EXPECT_EQ(running.currentActivity, 1) << "no activity skipped";
    Receive("_InSet:BackFromSet");
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(scene); }, 5));
  }
}

// Lines drawn from the other device: Start, Draw and End give a green line; Discard and Reset
// clear an open line (Discard with the wrong sound) and leave a finished one; a point that is
// no number, or not finite, is ignored.
TEST_F(Replay, ReceivedLineTextsDrawJudgeAndClearTheLine) {
  for (const std::string scene :
       {"Matching2", "PreMaths5", "Time4", "MathsSubtraction7", "BodyParts1"}) {
    SCOPED_TRACE(scene);
    auto& lines = dynamic_cast<LineMatcher&>(Open(scene));
    const int last = lines.lineCount() - 1;
    const auto from = lines.Question(last)->transform().position();
    const auto to = lines.Answer(last)->transform().position();
    const std::string k = "Line" + std::to_string(last + 1);

    // An open line, discarded, then reset: cleared each time.
    Receive(PointText(scene, k + "Start", from));
    Receive(PointText(scene, k + "Draw", to));
    EXPECT_TRUE(lines.Drawing(last));
    const long wrongs = Wrongs();
    ReceiveAnswer(scene, k + "Discard");
    EXPECT_EQ(Wrongs(), wrongs + 1);
    EXPECT_FALSE(lines.Drawing(last));
    EXPECT_FALSE(lines.Finished(last));
    EXPECT_EQ(lines.Point(last, 0), lines.Point(last, 1)) << "the line is cleared";
    Receive(PointText(scene, k + "Start", from));
    Receive(PointText(scene, k + "Draw", to));
    ReceiveAnswer(scene, k + "Reset");
    EXPECT_EQ(Wrongs(), wrongs + 1) << "a reset is silent";
    EXPECT_FALSE(lines.Drawing(last));

    // Points that do not read leave the line as it is.
    Receive(PointText(scene, k + "Start", from));
    const auto drawnTo = lines.Point(last, 1);
    for (const char* bad : {"nan,1", "1,inf", "x,2", "1;2", "1"}) {
      Receive("_Playing:" + scene + "_" + k + "Draw:" + bad);
      EXPECT_EQ(lines.Point(last, 1), drawnTo) << bad;
    }

    // Drawn to its partner and ended: green, its pair taken; a discard then leaves it. A
    // scene's only line wins the activity at once.
    Receive(PointText(scene, k + "Draw", to));
    ReceiveAnswer(scene, k + "End");
    EXPECT_FALSE(ColliderOn(scene, lines.Question(last)->name()));
    if (lines.lineCount() == 1) {
      EXPECT_FALSE(lines.waiting()) << "the win starts";
    } else {
      EXPECT_TRUE(lines.Finished(last));
      ReceiveAnswer(scene, k + "Discard");
      EXPECT_TRUE(lines.Finished(last));
      EXPECT_NE(lines.Point(last, 0), lines.Point(last, 1)) << "the green line stays";
    }
    EXPECT_TRUE(app.sent().empty());
    Receive("_InSet:BackFromSet");
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(scene); }, 5));
  }
}

}  // namespace
}  // namespace lumora
