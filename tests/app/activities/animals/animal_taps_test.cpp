/*
 * Checks the tap and card games on their own, without the level map. Two tests play a real game by
 * screen taps in a FixtureApp: one reads the sizes of the pictures, the other spoils the next
 * record before it is shown. The content tests play nothing: they load each scene in a bare
 * TestEngine and walk its records against the asset index. The last test opens six scenes with a
 * number they have no list for and leaves by the Back button.
 */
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
#include "tests/app/activities/animals/animal_game.h"
#include "tests/support/child.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

using testing::Child;
using testing::KeyOf;
using testing::Spoken;

// The sized pictures: base (2, 2, 1) times the record's scale, (2s, 2s, s), set afresh at
// every show; the praise is the record's completed text.
TEST(AnimalSizeTaps, EachPictureIsDrawnAtItsRecordsSizeFromTheBaseEveryShow) {
  testing::FixtureApp app;
  ASSERT_TRUE(app.OpenSet(73, testing::PlayMode::kAnimalGame));
  // Looks the scene up afresh at each call and gives null until it is loaded, so the wait below
  // can poll it from the first frame.
  auto game = [&] {
    engine::Scene* s = app.scenes().Get(AnimalsIntermediateSet19To22::kSceneName);
    return s ? s->FindFirst<AnimalsIntermediateSet19To22>() : nullptr;
  };
  ASSERT_TRUE(app.StepUntil([&] { return game() && game()->waiting(); }));
  AnimalsIntermediateSet19To22& m = *game();
  // The second activity is what catches a scale multiplied onto the previous one. With scales 0.5
  // then 0.8, x must go from 1 to 1.6; built up from the last show it would be 0.8.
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
  testing::FixtureApp app;
  ASSERT_TRUE(app.OpenSet(94, testing::PlayMode::kAnimalGame));
  auto game = [&] {
    engine::Scene* s = app.scenes().Get(AnimalsIntermediateSet40To42::kSceneName);
    return s ? s->FindFirst<AnimalsIntermediateSet40To42>() : nullptr;
  };
  ASSERT_TRUE(app.StepUntil([&] { return game() && game()->waiting(); }));
  AnimalsIntermediateSet40To42& m = *game();
  const std::string shown = KeyOf(m.pictures[0]);
  // Changed while activity 0 is on screen, so the bad keys are first met when activity 1 is shown.
  m._activities[1].answerSound = "no_such_sound";
  m._activities[1].option = "no_such_picture";
  app.TapScreen(*app.ScreenPointOf(*m.answer()));
  // Reaching waiting() again is the main point: a sound that never starts must not keep the
  // answers closed.
  ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == 1 && m.waiting(); }, 8));
  EXPECT_FALSE(m.audioSource->isPlaying());
  EXPECT_EQ(KeyOf(m.pictures[0]), shown);
  // Speaker says the instruction again and never the sound.
  const long said = Spoken(app, m.At(1).instruction);
  // Counted as a difference, since showing the activity may already have spoken the same
  // instruction.
  m.Speaker();
  EXPECT_EQ(Spoken(app, m.At(1).instruction), said + 1);
  EXPECT_FALSE(m.audioSource->isPlaying());
  app.TapScreen(*app.ScreenPointOf(*m.answer()));
  ASSERT_TRUE(app.StepUntil([&] { return m.currentActivity == 2; }, 3));
}

// Every game of the tap and card classes: each picture, won picture and sound is baked, each
// place lies in its list, and the texts are there.
class AnimalTapContent : public ::testing::Test {
 protected:
  bool Known(const std::string& key) {
    return t.engine().service<engine::AssetCatalogue>().index().Find(key) != nullptr;
  }
  // Loads T's scene, runs the check on each record while the component is alive, then unloads, as
  // some scenes are loaded twice in one test. A failed ASSERT leaves only this helper, so the
  // caller goes on to its next class.
  template <class T, class Check>
  void ForEachRecord(Check check) {
    SCOPED_TRACE(T::kSceneName);
    ASSERT_TRUE(t.LoadScene(T::kSceneName));
    T* c = t.scenes().Get(T::kSceneName)->template FindFirst<T>();
    ASSERT_NE(c, nullptr);
    // A game with an empty list would slip through the loops below unnoticed, so it is caught
    // here.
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
        // Place is an index into optionPos: with six positions 5 passes and 6 fails.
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
  // Six pictures are the three pairs of cards.
  CheckPictures<AnimalsIntermediateSet23To27>(6);
  ForEachRecord<AnimalsIntermediateSet1To4>([&](auto&, const auto& a) {
    EXPECT_TRUE(Known(a.final)) << a.final;
    EXPECT_FALSE(a.colorName.empty());
    // The first letter is dropped so that its case does not matter: "Blue" is found in "the blue
    // bird" through "lue".
    EXPECT_NE(a.instruction.find(a.colorName.substr(1)), std::string::npos);
  });
  ForEachRecord<AnimalsIntermediateSet40To42>([&](auto&, const auto& a) {
    EXPECT_TRUE(Known(a.answerSound)) << a.answerSound;
    // With equal keys the child would see the same picture twice, one right and one wrong.
    EXPECT_NE(a.option, a.answer);
  });
  // The loops above read only keys held by records, so these shared ones are checked by name.
  for (const char* key : {AnimalTapGame::kBlock, AnimalTapGame::kWonBlock, "bg_card_blue"}) {
    EXPECT_TRUE(Known(key)) << key;
  }
}

// A number outside a class's run: no list, the show stops with the loading display on,
// Speaker says nothing, and Back leaves.
class AnimalOutOfRun : public ::testing::TestWithParam<const char*> {};

TEST_P(AnimalOutOfRun, ShowsNothingAndBackLeaves) {
  testing::FixtureApp app;
  Child child{app};
  const std::string scene = GetParam();
  // Game 30 belongs to AnimalsBasicSet28To34, which is not among the scenes listed below. The
  // number is set before the load so that the scene finds it when it starts.
  app.host().setNumber = 30;
  app.host().playingAnimalGame = true;
  app.scenes().LoadAdditive(scene);
  app.Step(2);
  auto* game = app.scenes().Get(scene)->FindFirst<ActivityBase>(true);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->ActivityCount(), 0);
  EXPECT_TRUE(game->loading->activeSelf());
  const auto said = app.voice().texts().size();
  game->Speaker();
  // Gives late speech time to show up before the count is compared.
  app.Step(0.5);
  EXPECT_EQ(app.voice().texts().size(), said);
  ASSERT_TRUE(child.Tap(scene + ":Frame/ButtonBack"));
  EXPECT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(scene); }, 3));
}

// The test reaches each game through ActivityBase, so a further class needs only its scene name
// here, as long as 30 lies outside its run.
INSTANTIATE_TEST_SUITE_P(Classes, AnimalOutOfRun,
                         ::testing::Values("AnimalsIntermediateSet1To4",
                                           "AnimalsIntermediateSet19To22",
                                           "AnimalsIntermediateSet40To42",
                                           "AnimalsIntermediateSet23To27",
                                           "AnimalsBasicSet39To42",
                                           "AnimalsIntermediateSet51To54"));

}  // namespace
}  // namespace lumora
