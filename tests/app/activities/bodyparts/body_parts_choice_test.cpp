#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <string>
#include <vector>

#include "app/activities/bodyparts/body_parts_choice.h"
#include "app/motion/moving_go.h"
#include "app/store/save_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;
using Strings = std::vector<std::string>;

// How the right option's focus ends.
enum class Focus { kFadesOut, kStays, kMovesOut };

// What a test reads of the running activity, whatever the scene's record type.
struct RecordView {
  std::string instruction;
  std::vector<bool> right;
};

template <class T>
RecordView ReadCurrent(SingleAnswerChoice& scene) {
  auto& c = dynamic_cast<T&>(scene);
  const auto& a = c._activities[static_cast<std::size_t>(c.currentActivity)];
  RecordView v{a.instruction, {}};
  const int options = std::is_same_v<T, BodyParts4> ? 5 : 3;
  for (int k = 0; k < options; ++k) v.right.push_back(a.Answer(k));
  return v;
}

struct BodyCase {
  const char* scene;
  int setId;
  const char* level;
  int GameManager::*done;
  Focus focus;
  bool questionText;
  const char* question;    // the question picture's object, or ""
  const char* questionBg;  // the question's own background, or ""
  RecordView (*read)(SingleAnswerChoice&);
};

void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.scene << " set " << c.setId; }

const BodyCase kCases[] = {
    {"BodyParts3", 1812, "BodyPartsBasic", &GameManager::bpBasicDone, Focus::kFadesOut, false, "",
     "", ReadCurrent<BodyParts3>},
    {"BodyParts4", 1817, "BodyPartsBasic", &GameManager::bpBasicDone, Focus::kFadesOut, false, "",
     "", ReadCurrent<BodyParts4>},
    {"BodyParts9", 1845, "BodyPartsIntermediate", &GameManager::bpIntermediateDone,
     Focus::kFadesOut, true, "", "", ReadCurrent<BodyParts9>},
    {"BodyParts10", 1849, "BodyPartsAdvanced", &GameManager::bpAdvancedDone, Focus::kStays, true,
     "Question", "", ReadCurrent<BodyParts10>},
    {"BodyParts11", 1856, "BodyPartsAdvanced", &GameManager::bpAdvancedDone, Focus::kMovesOut,
     true, "Question", "", ReadCurrent<BodyParts11>},
    {"BodyParts12", 1864, "BodyPartsAdvanced", &GameManager::bpAdvancedDone, Focus::kFadesOut,
     false, "Question", "QuestionBg", ReadCurrent<BodyParts12>},
};

// The running scene of a case, read as a test needs it.
struct Body {
  TestApp& app;
  const BodyCase& c;

  SingleAnswerChoice* get() {
    engine::Scene* s = app.scenes().Get(c.scene);
    return s ? s->FindFirst<SingleAnswerChoice>() : nullptr;
  }
  bool waiting() { return get() && get()->waiting(); }
  RecordView activity() { return c.read(*get()); }
  int options() { return static_cast<int>(activity().right.size()); }
  std::vector<int> rights() {
    std::vector<int> out;
    const RecordView v = activity();
    for (int k = 0; k < options(); ++k) {
      if (v.right[static_cast<std::size_t>(k)]) out.push_back(k + 1);
    }
    return out;
  }
  int wrong() {
    const RecordView v = activity();
    for (int k = 0; k < options(); ++k) {
      if (!v.right[static_cast<std::size_t>(k)]) return k + 1;
    }
    return 0;
  }
  std::string Path(const std::string& name) const { return std::string(c.scene) + ":" + name; }
  std::string Option(int k) const { return Path("Option" + std::to_string(k)); }
  engine::GameObject* object(const std::string& name) { return app.Find(Path(name)); }
  engine::GameObject* option(int k) { return object("Option" + std::to_string(k)); }
  engine::SpriteRenderer* renderer(const std::string& name) {
    return object(name)->Get<engine::SpriteRenderer>();
  }
  std::string spriteKey(const std::string& name) {
    auto* r = renderer(name);
    return r->sprite ? r->sprite->key : "";
  }
  float alpha(const std::string& name) { return renderer(name)->color.a; }
  std::string Text(int k, bool right) const {
    return "_Playing:" + std::string(c.scene) + "_Option" + std::to_string(k) +
           (right ? "Correct" : "Wrong");
  }
};

Strings PlayingTexts(const Strings& sent) {
  Strings out;
  std::copy_if(sent.begin(), sent.end(), std::back_inserter(out),
               [](const std::string& t) { return t.rfind("_Playing:", 0) == 0; });
  return out;
}

float Distance(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

class BodyPartsChoiceScene : public ::testing::TestWithParam<BodyCase> {
 protected:
  TestApp app;
  Child child{app};
};

INSTANTIATE_TEST_SUITE_P(BodyPartsChoices, BodyPartsChoiceScene, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.scene); });

// From the body-parts menu a child opens one set and, in every activity, taps a wrong part and
// then a right one. Each display puts every option on its own place; each right tap shows the
// right tile; at the win every right option glides to its focus and ends there as the scene
// says; the set is recorded once and the menu comes back.
TEST_P(BodyPartsChoiceScene, ASetPlaysFromTheMenuWithWrongAndRightTaps) {
  const BodyCase& c = GetParam();
  Body body{app, c};
  child.OpenSetFromHome("BodyParts", c.level, c.setId);
  Strings expected;
  int count = 0;
  for (int i = 0;; ++i) {
    SCOPED_TRACE("activity " + std::to_string(i));
    child.WaitForScene(c.scene);
    SingleAnswerChoice* scene = body.get();
    ASSERT_EQ(scene->currentActivity, i);
    count = scene->ActivityCount();
    const RecordView now = body.activity();
    ASSERT_FALSE(body.rights().empty());
    // Every option on its place of this display, its picture in, on the option tile.
    for (int k = 1; k <= body.options(); ++k) {
      const engine::Vec3 slot = scene->optionPos[static_cast<std::size_t>(k - 1)];
      EXPECT_LT(Distance(body.option(k)->transform().position(), slot), 1e-3) << "Option" << k;
      EXPECT_EQ(body.spriteKey("Option" + std::to_string(k) + "Bg"), "tile_white");
    }
    if (c.questionText) {
      ASSERT_TRUE(scene->questionText);
      EXPECT_TRUE(scene->questionText->gameObject().activeSelf());
      EXPECT_EQ(scene->questionText->text, now.instruction);
    }
    if (*c.questionBg) {
      EXPECT_EQ(body.spriteKey(c.questionBg), "block_yellow");
    }

    const int wrong = body.wrong();
    ASSERT_TRUE(child.Tap(body.Option(wrong)));
    expected.push_back(body.Text(wrong, false));
    const std::vector<int> rights = body.rights();
    const int right = rights.back();  // whichever right one is tapped, all take the focus
    ASSERT_TRUE(child.Tap(body.Option(right)));
    expected.push_back(body.Text(right, true));
    EXPECT_EQ(body.spriteKey("Option" + std::to_string(right) + "Bg"), "bgCorrect");

    // The chime, 1 s, the praise, 0.5 s, the confetti, 0.25 s: then the fade step. A second
    // into it every right option is at its focus.
    const std::size_t clips = app.playedClips().size();
    EXPECT_EQ(app.playedClips().back(), "activityWin");
    app.Step(0.9);
    EXPECT_EQ(app.playedClips().size(), clips);
    app.Step(0.2);
    EXPECT_EQ(app.playedClips().size(), clips + 1);  // the praise
    app.Step(1.75);
    for (int k : rights) {
      auto* mover = body.option(k)->Get<MovingGO>();
      ASSERT_NE(mover, nullptr);
      EXPECT_LT(Distance(body.option(k)->transform().position(), mover->inPlace()), 0.05)
          << "Option" << k;
    }
    if (c.questionText) {
      EXPECT_FALSE(scene->questionText->gameObject().activeSelf());
    }
    if (*c.question) {
      EXPECT_LT(body.alpha(c.question), 0.05f);
    }
    if (*c.questionBg) {
      EXPECT_LT(body.alpha(c.questionBg), 0.05f);
    }
    app.Step(0.3);  // the end of the focus
    const float alpha = body.alpha("Option" + std::to_string(right));
    if (c.focus == Focus::kFadesOut) {
      EXPECT_LT(alpha, 0.7f);
    } else {
      EXPECT_GT(alpha, 0.99f);
    }
    EXPECT_LT(body.alpha("Option" + std::to_string(wrong)), 0.05f);
    if (i + 1 == count) {
      // No next display: the answer's last move is its own.
      app.Step(0.5);
      if (c.focus == Focus::kMovesOut) {
        auto* mover = body.option(right)->Get<MovingGO>();
        EXPECT_LT(Distance(body.option(right)->transform().position(), mover->outPlace()), 0.05);
      }
      break;
    }
  }
  EXPECT_EQ(PlayingTexts(app.sent()), expected);
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 10));
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{c.setId});
  EXPECT_EQ(app.gm().*c.done, 1);
  auto stored = SaveSystem::LoadPlayer(app.gm().PlayerFile());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->doneSetIds, std::vector<int32_t>{c.setId});
  EXPECT_TRUE(app.PanelOn("CategoryBodyPartsPanel"));
}

using Handler = void (SingleAnswerChoice::*)();
struct NamedHandler {
  const char* action;
  Handler handler;
};
const NamedHandler kHandlers[] = {
    {"Option1Correct", &SingleAnswerChoice::Option1Correct},
    {"Option2Correct", &SingleAnswerChoice::Option2Correct},
    {"Option3Correct", &SingleAnswerChoice::Option3Correct},
    {"Option4Correct", &SingleAnswerChoice::Option4Correct},
    {"Option5Correct", &SingleAnswerChoice::Option5Correct},
    {"Option1Wrong", &SingleAnswerChoice::Option1Wrong},
    {"Option2Wrong", &SingleAnswerChoice::Option2Wrong},
    {"Option3Wrong", &SingleAnswerChoice::Option3Wrong},
    {"Option4Wrong", &SingleAnswerChoice::Option4Wrong},
    {"Option5Wrong", &SingleAnswerChoice::Option5Wrong},
};

// The texts one run sends, handed as they arrive to the handlers of a second run, win the
// second run's set. A duplicate right replay during each win and a replayed wrong answer while
// the win runs start nothing, so the activity count is never passed; the Speaker past the last
// activity says nothing.
TEST_P(BodyPartsChoiceScene, ARunsTextsFedToTheHandlersOfASecondRunWinIt) {
  const BodyCase& c = GetParam();
  Strings texts;
  {
    TestApp first;
    Body body{first, c};
    first.OpenSet(c.setId);
    for (int i = 0; i < 5; ++i) {
      ASSERT_TRUE(first.StepUntil([&] { return body.waiting(); }));
      ASSERT_TRUE(first.Tap(body.Option(body.wrong())));
      ASSERT_TRUE(first.Tap(body.Option(body.rights().front())));
    }
    ASSERT_TRUE(first.StepUntil([&] { return !first.SceneLoaded(c.scene); }, 12));
    texts = PlayingTexts(first.sent());
  }
  ASSERT_EQ(texts.size(), 10u);
  Body body{app, c};
  app.OpenSet(c.setId);
  app.ClearSent();
  const std::string prefix = "_Playing:" + std::string(c.scene) + "_";
  auto handler = [&](const std::string& action) {
    const auto* h = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                 [&](const NamedHandler& n) { return n.action == action; });
    return h == std::end(kHandlers) ? nullptr : h->handler;
  };
  for (const std::string& text : texts) {
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    const Handler h = handler(text.substr(prefix.size()));
    ASSERT_NE(h, nullptr) << text;
    ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); })) << text;
    SingleAnswerChoice* scene = body.get();
    (scene->*h)();
    if (text.find("Correct") != std::string::npos) {
      (scene->*h)();  // both devices tapped
      (scene->*handler("Option1Wrong"))();
      app.Frame();
      EXPECT_FALSE(scene->waiting());
    }
    app.Frame();
  }
  SingleAnswerChoice* scene = body.get();
  ASSERT_TRUE(app.StepUntil([&] { return scene->currentActivity == scene->ActivityCount(); }, 6));
  const std::size_t said = app.voice().texts().size();
  scene->Speaker();
  app.Frame();
  EXPECT_EQ(app.voice().texts().size(), said);
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 12));
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{c.setId});
  EXPECT_TRUE(PlayingTexts(app.sent()).empty());
  const Strings clips = app.playedClips();
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "activityWin"), 5);
  EXPECT_EQ(std::count(clips.begin(), clips.end(), "wrong"), 5);
}

// A set ID outside the scene's range gives no activities: the show stops after its fade and
// shuffle, the loading display stays, nothing answers, and Back leaves.
TEST_P(BodyPartsChoiceScene, AnUnknownSetIdKeepsTheLoadingDisplayAndBackLeaves) {
  const BodyCase& c = GetParam();
  app.gm().setNumber = 1799;
  ASSERT_TRUE(app.LoadScene(c.scene));
  app.Step(2);
  Body body{app, c};
  SingleAnswerChoice* scene = body.get();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->ActivityCount(), 0);
  EXPECT_TRUE(scene->loading->activeSelf());
  EXPECT_FALSE(scene->waiting());
  scene->Speaker();
  scene->Option1Correct();
  app.Step(0.5);
  EXPECT_TRUE(app.voice().texts().empty());
  EXPECT_EQ(scene->currentActivity, 0);
  scene->Back();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(c.scene); }, 3));
  EXPECT_TRUE(app.gm().doneSetIds.empty());
}

void ExpectColor(engine::Color got, engine::Color want) {
  EXPECT_NEAR(got.r, want.r, 1e-4);
  EXPECT_NEAR(got.g, want.g, 1e-4);
  EXPECT_NEAR(got.b, want.b, 1e-4);
  EXPECT_NEAR(got.a, want.a, 1e-4);
}

// The one-colour parts end opaque in their activity's tint, whatever alpha the tint gives.
TEST(BodyPartsTint, TheTintedPartsEndOpaqueInTheActivitysColour) {
  TestApp app;
  Body body{app, kCases[2]};
  app.OpenSet(1843);
  ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
  auto& scene = dynamic_cast<BodyParts9&>(*body.get());
  app.Step(0.6);
  for (int k = 1; k <= 3; ++k) {
    ExpectColor(body.renderer("Option" + std::to_string(k))->color,
                scene._activities[0].optionColor);
  }
  engine::Color clear = scene._activities[1].optionColor;
  clear.a = 0;
  scene._activities[1].optionColor = clear;
  scene.Option1Correct();
  ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
  app.Step(0.6);
  for (int k = 1; k <= 3; ++k) {
    ExpectColor(body.renderer("Option" + std::to_string(k))->color, {clear.r, clear.g, clear.b, 1});
  }
}

// A picture that does not load leaves the option's last picture, unfaded, and a right-tile
// picture that does not load leaves the last one; the activity still plays and is won.
TEST(BodyPartsLoads, AFailedPictureOrRightTileLeavesThePreviousOneAndPlayGoesOn) {
  TestApp app;
  Body body{app, kCases[1]};
  app.OpenSet(1814);
  ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
  auto& scene = dynamic_cast<BodyParts4&>(*body.get());
  const std::string before = body.spriteKey("Option1");
  scene._activities[1].option1 = "no_such_picture";
  scene.bgCorrect = "no_such_tile";
  ASSERT_TRUE(app.Tap(body.Option(body.rights().front())));
  ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
  EXPECT_EQ(body.spriteKey("Option1"), before);
  app.Step(0.6);
  EXPECT_LT(body.alpha("Option1"), 0.05f);
  EXPECT_GT(body.alpha("Option2"), 0.99f);
  const int right = body.rights().front();
  ASSERT_TRUE(app.Tap(body.Option(right)));
  EXPECT_EQ(body.spriteKey("Option" + std::to_string(right) + "Bg"), "bgCorrect");
  ASSERT_TRUE(app.StepUntil([&] { return scene.currentActivity == 2; }, 5));
}

// A right option that leaves the screen after its focus is stopped once the next display
// places it, so it takes taps on its place and never ends at its far place.
TEST(BodyPartsMoveOut, TheNextDisplayKeepsARightOptionOnItsPlace) {
  TestApp app;
  Body body{app, kCases[4]};
  app.OpenSet(1853);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE("activity " + std::to_string(i));
    ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
    const int right = body.rights().front();
    ASSERT_TRUE(app.Tap(body.Option(right)));
    ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }));
    app.Step(0.5);  // well past the end of the far move
    const engine::Vec3 slot = body.get()->optionPos[static_cast<std::size_t>(right - 1)];
    EXPECT_LT(Distance(body.option(right)->transform().position(), slot), 1e-3);
  }
}

TEST(BodyPartsLook, EachBodyPartsChoiceMidAnswerAndAtItsWin) {
  for (const BodyCase& c : kCases) {
    SCOPED_TRACE(c.scene);
    TestApp app;
    Body body{app, c};
    app.OpenSet(c.setId);
    ASSERT_TRUE(app.StepUntil([&] { return body.waiting(); }, 15));
    app.Step(0.5);
    ASSERT_TRUE(app.Tap(body.Option(body.wrong())));
    app.Step(0.1);
    EXPECT_TRUE(app.DrawFrame());
    ASSERT_TRUE(app.Tap(body.Option(body.rights().front())));
    app.Step(2.8);
    EXPECT_TRUE(app.DrawFrame());
  }
}

}  // namespace
}  // namespace lumora
