#include "app/activities/animals/animal_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <typeinfo>

#include "app/activities/animals/animal_line_scenes.h"
#include "app/activities/common/animal_game_table.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/lines/line_scene_play.h"
#include "tests/support/child.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

using testing::Child;
using testing::LinePlay;

// Every animal class that has a scene: its range is its run of game numbers, and
// every number of it has a list of activities whose pictures are baked and whose places lie in
// their lists.
class AnimalContent : public ::testing::Test {
 protected:
  bool Known(const std::string& key) {
    return t.engine().service<engine::AssetCatalogue>().index().Find(key) != nullptr;
  }
  template <class T>
  void CheckKeysAndPlaces() {
    SCOPED_TRACE(T::kSceneName);
    ASSERT_TRUE(t.LoadScene(T::kSceneName));
    T* c = t.scenes().Get(T::kSceneName)->template FindFirst<T>();
    ASSERT_NE(c, nullptr);
    for (const auto& list : c->sets.lists) {
      for (const auto& a : list) {
        SCOPED_TRACE(a.instruction);
        EXPECT_FALSE(a.instruction.empty());
        EXPECT_FALSE(a.completed.empty());
        const auto& loads = c->setup().loads;
        for (int s = 0; s < static_cast<int>(loads.size()); ++s) {
          EXPECT_TRUE(Known(a.Key(s))) << a.Key(s);
          const int list = loads[static_cast<std::size_t>(s)].list;
          if (list < 0) continue;
          const int at = a.Place(s);
          EXPECT_GE(at, 0);
          EXPECT_LT(at, static_cast<int>(c->places[static_cast<std::size_t>(list)].size()));
        }
      }
    }
    t.scenes().Unload(T::kSceneName);
    t.Frame();
  }
  // The tuning the controller of a loaded scene holds, read through its description.
  const AnimalGameClass* TuningOf(const std::string& scene) {
    auto* game = t.scenes().Get(scene)->FindFirst<ActivityBase>(true);
    if (!game) return nullptr;
    engine::FieldList fields;
    game->Describe(fields);
    for (const auto& e : fields.entries) {
      if (e.name == "animalClass" && e.ref.kind == engine::FieldKind::kRecord &&
          e.ref.ops->typeName == std::string(typeid(AnimalGameClass).name())) {
        return &e.ref.As<AnimalGameClass>();
      }
    }
    return nullptr;
  }
  testing::TestEngine t;
};

TEST_F(AnimalContent, EveryNumberOfEveryBuiltClassHasActivities) {
  int built = 0;
  EXPECT_EQ(AllAnimalGameRuns().size(), 25u);
  for (const AnimalGameRun& row : AllAnimalGameRuns()) {
    const std::string scene(row.scene);
    const auto run = AnimalRunOf(scene);
    ASSERT_TRUE(run) << scene;
    ASSERT_TRUE(t.engine().registry().Has(scene)) << scene;
    SCOPED_TRACE(scene);
    ++built;
    ASSERT_TRUE(t.LoadScene(scene));
    auto* game = t.scenes().Get(scene)->FindFirst<ActivityBase>(true);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->setRange().first, run->first);
    EXPECT_EQ(game->setRange().count, run->last - run->first + 1);
    EXPECT_EQ(game->SetsWithActivities(), game->setRange().count);
    for (int number = run->first; number <= run->last; ++number) {
      EXPECT_EQ(SceneForAnimalGame(number), row.scene);
    }
    t.scenes().Unload(scene);
    t.Frame();
  }
  EXPECT_EQ(built, 25);  // every class plays: all 108 games open
}

// The frame tuning of every class as the games have always played it: the reference the
// scene data is checked against.
struct TuningCase {
  const char* scene;
  AnimalGameClass::Confetti confetti;
  AnimalGameClass::Praise praise;
  AnimalGameClass::Win win;
  bool activityWinClip = true;
  bool clearsPressedAtShow = true;
  bool speakTitle = false;
  double shortWinFirstWait = 0;
};

using Conf = AnimalGameClass::Confetti;
using Pr = AnimalGameClass::Praise;
using W = AnimalGameClass::Win;
constexpr bool kChime = true, kNoChime = false, kClears = true, kKeeps = false, kTitle = true,
               kNoTitle = false;

const TuningCase kTuning[] = {
    {"AnimalsBasicSet1To5", Conf::kQuestion, Pr::kCompleted, W::kLong, kChime, kClears, kTitle},
    {"AnimalsBasicSet6To10", Conf::kOrigin, Pr::kClip, W::kShort},
    {"AnimalsBasicSet11To15", Conf::kQuestion, Pr::kCompleted, W::kLong},
    {"AnimalsBasicSet16To20", Conf::kQuestion, Pr::kCompleted, W::kLong, kNoChime},
    {"AnimalsBasicSet21To24", Conf::kQuestion, Pr::kCompleted, W::kLong},
    {"AnimalsBasicSet25To27", Conf::kQuestion, Pr::kCompleted, W::kLong},
    {"AnimalsBasicSet28To34", Conf::kLeftHalf, Pr::kCompleted, W::kLong},
    {"AnimalsBasicSet35To38", Conf::kQuestion, Pr::kCompleted, W::kLong},
    {"AnimalsBasicSet39To42", Conf::kQuestionBackground, Pr::kCompleted, W::kLong},
    {"AnimalsBasicSet43To47", Conf::kQuestionBackground, Pr::kCompleted, W::kLong},
    {"AnimalsBasicSet48To50", Conf::kOrigin, Pr::kClip, W::kShort},
    {"AnimalsBasicSet51To54", Conf::kQuestion, Pr::kClip, W::kLong},
    {"AnimalsIntermediateSet1To4", Conf::kAnswer, Pr::kCompleted, W::kLong, kChime, kClears,
     kTitle},
    {"AnimalsIntermediateSet5To8", Conf::kQuestion, Pr::kClip, W::kLong},
    {"AnimalsIntermediateSet9To11", Conf::kQuestionBackground, Pr::kCompleted, W::kLong},
    {"AnimalsIntermediateSet12To15", Conf::kQuestionBackground, Pr::kCompleted, W::kLong},
    {"AnimalsIntermediateSet16To18", Conf::kOrigin, Pr::kClip, W::kShort, kChime, kClears, kNoTitle,
     0.25},
    {"AnimalsIntermediateSet19To22", Conf::kAnswer, Pr::kCompleted, W::kLong, kChime, kClears,
     kTitle},
    {"AnimalsIntermediateSet23To27", Conf::kOrigin, Pr::kClip, W::kShort, kChime, kClears, kNoTitle,
     0.25},
    {"AnimalsIntermediateSet28To33", Conf::kOrigin, Pr::kClip, W::kShort, kChime, kClears, kTitle,
     0.25},
    {"AnimalsIntermediateSet34To39", Conf::kOrigin, Pr::kCompleted, W::kLong, kChime, kKeeps},
    {"AnimalsIntermediateSet40To42", Conf::kAnswer, Pr::kCompleted, W::kLong, kChime, kClears,
     kTitle},
    {"AnimalsIntermediateSet43To46", Conf::kOrigin, Pr::kClip, W::kLong, kChime, kKeeps},
    {"AnimalsIntermediateSet47To50", Conf::kQuestion, Pr::kClip, W::kShort, kChime, kClears,
     kNoTitle, 0.25},
    {"AnimalsIntermediateSet51To54", Conf::kOutline, Pr::kClip, W::kLong},
};

// Every class's scene gives its controller the tuning it has always played with; every class
// writes the activity's instruction.
TEST_F(AnimalContent, EveryClassPlaysWithItsOwnTuning) {
  EXPECT_EQ(std::size(kTuning), AllAnimalGameRuns().size());
  for (const TuningCase& want : kTuning) {
    SCOPED_TRACE(want.scene);
    ASSERT_TRUE(t.LoadScene(want.scene));
    const AnimalGameClass* got = TuningOf(want.scene);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->ConfettiPlace(), want.confetti);
    EXPECT_EQ(got->PraiseKind(), want.praise);
    EXPECT_EQ(got->WinKind(), want.win);
    EXPECT_EQ(got->activityWinClip, want.activityWinClip);
    EXPECT_EQ(got->clearsPressedAtShow, want.clearsPressedAtShow);
    EXPECT_EQ(got->speakTitle, want.speakTitle);
    EXPECT_TRUE(got->writesInstruction);
    EXPECT_EQ(got->shortWinFirstWait, want.shortWinFirstWait);
    t.scenes().Unload(want.scene);
    t.Frame();
  }
}

TEST_F(AnimalContent, EveryPictureIsBakedAndEveryPlaceInItsList) {
  CheckKeysAndPlaces<AnimalsBasicSet1To5>();
  CheckKeysAndPlaces<AnimalsBasicSet11To15>();
  CheckKeysAndPlaces<AnimalsBasicSet6To10>();
  CheckKeysAndPlaces<AnimalsBasicSet48To50>();
  CheckKeysAndPlaces<AnimalsIntermediateSet16To18>();
}

// The games on the fixture host, opened as animal games.
class AnimalGame : public ::testing::Test {
 protected:
  void Open(int number) { ASSERT_TRUE(app.OpenSet(number, testing::PlayMode::kAnimalGame)); }
  testing::FixtureApp app;
  Child child{app};
};

// A number outside the class's run (the map never passes one): the show stops after the fade
// with the loading display on, Speaker says nothing, and Back leaves.
TEST_F(AnimalGame, ANumberOutsideTheRunShowsNothingAndBackLeaves) {
  app.host().setNumber = 30;
  app.host().playingAnimalGame = true;
  app.scenes().LoadAdditive(AnimalsBasicSet1To5::kSceneName);
  app.Step(2);
  auto* game = app.scenes().Get("AnimalsBasicSet1To5")->FindFirst<AnimalsBasicSet1To5>();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->ActivityCount(), 0);
  EXPECT_TRUE(game->loading->activeSelf());
  const auto said = app.voice().texts().size();
  game->Speaker();
  app.Frame();
  EXPECT_EQ(app.voice().texts().size(), said);
  ASSERT_TRUE(child.Tap("AnimalsBasicSet1To5:Frame/ButtonBack"));
  EXPECT_TRUE(app.StepUntil([&] { return !app.SceneLoaded("AnimalsBasicSet1To5"); }, 3));
}

// A release on the partner before the line has any length stops the drawing, joins nothing
// and sounds nothing; the next press starts afresh.
TEST_F(AnimalGame, AReleaseOnThePartnerWithNoLengthStopsTheDrawing) {
  Open(2);
  LinePlay play(app, child, "AnimalsBasicSet1To5");
  play.WaitForAnswers();
  LineMatcher& m = play.m();
  auto wrongs = [&] {
    const auto played = app.playedClips();
    return std::count(played.begin(), played.end(), "wrong");
  };
  const auto wrong = wrongs();
  app.PointerDown(*app.ScreenPointOf(*m.Answer(0)));
  app.Frame();
  EXPECT_TRUE(m.Drawing(0));
  app.PointerUp(*app.ScreenPointOf(*m.Question(0)));  // no held frame on the way
  app.Frame();
  EXPECT_FALSE(m.Drawing(0));
  EXPECT_FALSE(m.Finished(0));
  EXPECT_EQ(wrongs(), wrong);
  play.Join(0, false);
  EXPECT_TRUE(m.Finished(0));
}

// Pictures that do not load leave what was shown before, and the game goes on: the answer
// keeps the last activity's picture and the question takes the last final picture loaded.
TEST_F(AnimalGame, PicturesThatDoNotLoadLeaveThePreviousOnesAndTheGameGoesOn) {
  Open(13);
  LinePlay play(app, child, "AnimalsBasicSet11To15");
  play.WaitForAnswers();
  auto* game = app.scenes().Get("AnimalsBasicSet11To15")->FindFirst<AnimalsBasicSet11To15>();
  ASSERT_NE(game, nullptr);
  ASSERT_GE(game->_activities.size(), 2u);
  const std::string firstAnswer = game->_activities[0].answer;
  const std::string firstFinal = game->_activities[0].final;
  game->_activities[1].answer = "no_such_picture";
  game->_activities[1].final = "no_such_final";
  auto keyOf = [](engine::GameObject* go) {
    return go->Get<engine::SpriteRenderer>()->sprite->key;
  };
  play.PlayActivity();
  EXPECT_EQ(game->currentActivity, 1);
  EXPECT_EQ(keyOf(game->Answer(0)), firstAnswer);
  play.Join(0, true);
  EXPECT_TRUE(game->Finished(0));
  EXPECT_EQ(keyOf(game->Question(0)), firstFinal);
  play.WaitForAnswers();
  EXPECT_EQ(game->currentActivity, 2);
}

}  // namespace
}  // namespace lumora
