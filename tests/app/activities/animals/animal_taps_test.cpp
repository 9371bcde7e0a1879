#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/activities/animals/animal_card_game.h"
#include "app/activities/animals/animal_tap_game.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/animals/animal_map_game.h"
#include "tests/app/activities/memory/memory_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

using testing::AnimalMapGame;
using testing::Child;
using testing::MemoryPlay;

std::string KeyOf(engine::GameObject* go) {
  auto* r = go ? go->Get<engine::SpriteRenderer>() : nullptr;
  return r && r->sprite ? r->sprite->key : std::string();
}

long Spoken(testing::TestApp& app, const std::string& text) {
  const auto said = app.voice().texts();
  return std::count(said.begin(), said.end(), text);
}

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
  EXPECT_EQ(app.gm().setNumber, g.number);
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

// The sized pictures: base (2, 2, 1) times the record's scale, (2s, 2s, s), set afresh at
// every show; the praise is the record's completed text.
TEST(AnimalSizeTaps, EachPictureIsDrawnAtItsRecordsSizeFromTheBaseEveryShow) {
  testing::TestApp app;
  app.gm().SplashScreenFinished();
  app.gm().OpenAnimalGame(73);
  auto game = [&] {
    engine::Scene* s = app.scenes().Get(AnimalsIntermediateSet19To22::kSceneName);
    return s ? s->FindFirst<AnimalsIntermediateSet19To22>() : nullptr;
  };
  ASSERT_TRUE(app.StepUntil([&] { return game() && game()->waiting(); }));
  AnimalsIntermediateSet19To22& m = *game();
  for (int activity = 0; activity < 2; ++activity) {
    ASSERT_TRUE(app.StepUntil([&] { return m.waiting() && m.currentActivity == activity; }, 4));
    const auto& r = m.At(activity);
    for (int k = 0; k < 3; ++k) {
      const float s = r.Scale(k);
      const engine::Vec3 scale = m.pictures[static_cast<std::size_t>(k)]->transform().localScale();
      EXPECT_FLOAT_EQ(scale.x, 2 * s);
      EXPECT_FLOAT_EQ(scale.y, 2 * s);
      EXPECT_FLOAT_EQ(scale.z, s);
    }
    EXPECT_GT(r.answerScale, std::max(r.option1Scale, r.option2Scale));  // game 73 asks big
    app.TapScreen(*app.ScreenPointOf(*m.answer()));
    app.Frame();
    EXPECT_EQ(Spoken(app, r.completed), 1);
  }
}

// Loads that fail: a sound plays nothing and the activity is played as usual; a picture keeps
// the one shown before.
TEST(AnimalTapLoads, AFailedSoundOrPictureLeavesWhatWasAndTheGameGoesOn) {
  testing::TestApp app;
  app.gm().SplashScreenFinished();
  app.gm().OpenAnimalGame(94);
  auto game = [&] {
    engine::Scene* s = app.scenes().Get(AnimalsIntermediateSet40To42::kSceneName);
    return s ? s->FindFirst<AnimalsIntermediateSet40To42>() : nullptr;
  };
  ASSERT_TRUE(app.StepUntil([&] { return game() && game()->waiting(); }));
  AnimalsIntermediateSet40To42& m = *game();
  const std::string shown = KeyOf(m.pictures[0]);
  m._activities[1].answerSound = "no_such_sound";
  m._activities[1].option = "no_such_picture";
  app.TapScreen(*app.ScreenPointOf(*m.answer()));
  ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == 1 && m.waiting(); }, 8));
  EXPECT_FALSE(m.audioSource->isPlaying());
  EXPECT_EQ(KeyOf(m.pictures[0]), shown);
  // Speaker says the instruction again and never the sound.
  const long said = Spoken(app, m.At(1).instruction);
  m.Speaker();
  EXPECT_EQ(Spoken(app, m.At(1).instruction), said + 1);
  EXPECT_FALSE(m.audioSource->isPlaying());
  app.TapScreen(*app.ScreenPointOf(*m.answer()));
  ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == 2; }, 3));
}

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

// Every game of the tap and card classes: each picture, won picture and sound is baked, each
// place lies in its list, and the texts are there.
class AnimalTapContent : public ::testing::Test {
 protected:
  bool Known(const std::string& key) {
    return t.engine().service<engine::AssetCatalogue>().index().Find(key) != nullptr;
  }
  template <class T, class Check>
  void ForEachRecord(Check check) {
    SCOPED_TRACE(T::kSceneName);
    ASSERT_TRUE(t.LoadScene(T::kSceneName));
    T* c = t.scenes().Get(T::kSceneName)->template FindFirst<T>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->SetsWithActivities(), c->setRange().count);
    for (const auto& list : c->sets.lists) {
      for (const auto& a : list) {
        SCOPED_TRACE(a.instruction);
        EXPECT_FALSE(a.instruction.empty());
        EXPECT_FALSE(a.completed.empty());
        check(*c, a);
      }
    }
    t.scenes().Unload(T::kSceneName);
    t.Frame();
  }
  template <class T>
  void CheckPictures(int pictures) {
    ForEachRecord<T>([&](T& c, const typename T::Activity& a) {
      for (int k = 0; k < pictures; ++k) {
        EXPECT_TRUE(Known(a.Key(k))) << a.Key(k);
        EXPECT_GE(a.Place(k), 0);
        EXPECT_LT(a.Place(k), static_cast<int>(c.optionPos.size()));
      }
    });
  }
  testing::TestEngine t;
};

TEST_F(AnimalTapContent, EveryKeyIsBakedAndEveryPlaceInItsList) {
  CheckPictures<AnimalsIntermediateSet1To4>(3);
  CheckPictures<AnimalsIntermediateSet19To22>(3);
  CheckPictures<AnimalsIntermediateSet40To42>(2);
  CheckPictures<AnimalsIntermediateSet23To27>(6);
  ForEachRecord<AnimalsIntermediateSet1To4>([&](auto&, const auto& a) {
    EXPECT_TRUE(Known(a.final)) << a.final;
    EXPECT_FALSE(a.colorName.empty());
    EXPECT_NE(a.instruction.find(a.colorName.substr(1)), std::string::npos);
  });
  ForEachRecord<AnimalsIntermediateSet40To42>([&](auto&, const auto& a) {
    EXPECT_TRUE(Known(a.answerSound)) << a.answerSound;
    EXPECT_NE(a.option, a.answer);
  });
  for (const char* key : {AnimalTapGame::kBlock, AnimalTapGame::kWonBlock, "bg_card_blue"}) {
    EXPECT_TRUE(Known(key)) << key;
  }
}

// A number outside a class's run: no list, the show stops with the loading display on,
// Speaker says nothing, and Back leaves.
class AnimalOutOfRun : public ::testing::TestWithParam<const char*> {};

TEST_P(AnimalOutOfRun, ShowsNothingAndBackLeaves) {
  testing::TestApp app;
  Child child{app};
  const std::string scene = GetParam();
  app.gm().SplashScreenFinished();
  app.gm().setNumber = 30;
  app.gm().animalGameOpen = true;
  app.scenes().LoadAdditive(scene);
  app.Step(2);
  auto* game = app.scenes().Get(scene)->FindFirst<ActivityBase>(true);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->ActivityCount(), 0);
  EXPECT_TRUE(game->loading->activeSelf());
  const auto said = app.voice().texts().size();
  game->Speaker();
  app.Step(0.5);
  EXPECT_EQ(app.voice().texts().size(), said);
  ASSERT_TRUE(child.Tap(scene + ":Frame/ButtonBack"));
  EXPECT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(scene); }, 3));
}

INSTANTIATE_TEST_SUITE_P(Classes, AnimalOutOfRun,
                         ::testing::Values("AnimalsIntermediateSet1To4",
                                           "AnimalsIntermediateSet19To22",
                                           "AnimalsIntermediateSet40To42",
                                           "AnimalsIntermediateSet23To27",
                                           "AnimalsBasicSet39To42",
                                           "AnimalsIntermediateSet51To54"));

}  // namespace
}  // namespace lumora
