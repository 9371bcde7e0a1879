/*
 * Pages through the affirmations and the quote cards of the parents' corner and checks that text,
 * picture, end buttons and background loop keep in step. The fixture's tests first call
 * OpenCorner, open a scene through the lesson launcher, and wait until Lesson finds its component
 * before they keep a raw pointer to it. That pointer belongs to the scene, so the checks after
 * leaving ask the app and not the lesson. A last test does without the fixture and loads the two
 * scenes directly, to check their lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/caregiver/lessons/affirmations.h"
#include "app/caregiver/lessons/positive_quotes.h"
#include "app/core/lesson_launcher.h"
#include "app/core/panel_navigation.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_engine.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;

// The kind words opened from the parents' corner.
class KindWords : public ::testing::Test {
 protected:
  template <class T>
  T* Lesson() {
    // Null until the scene is loaded and holds a T, which lets the tests use this lookup as the
    // condition they wait on.
    engine::Scene* s = app.scenes().Get(T::kSceneName);
    return s ? s->FindFirst<T>() : nullptr;
  }
  void OpenCorner() {
    child.ReachHome();
    app.navigation().OpenParentCornerPanel();
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ParentCornerPanel"); }));
  }
  long MusicPlays() {
    // Each play of the loop that the audio engine has listed adds 1, so a count still at 1 after
    // paging and muting shows that the clip was not started again.
    long n = 0;
    for (const auto& p : app.engine().service<engine::AudioEngine>().plays()) {
      n += p.clip == "calm_loop";
    }
    return n;
  }
  std::string Path(const char* scene, const std::string& inCanvas) {
    return std::string(scene) + ":LessonUI/" + inCanvas;
  }
  TestApp app;
  Child child{app};
};

TEST_F(KindWords, AffirmationsPageBothWaysOverMusicThatMutesAndNeverRestarts) {
  OpenCorner();
  app.lessons().OpenAffirmations();
  ASSERT_TRUE(app.StepUntil([&] { return Lesson<Affirmations>() != nullptr; }));
  Affirmations* a = Lesson<Affirmations>();
  const auto text = [&] { return a->textAffirmation->text; };
  // The component can be found before its first text is set, so this waits for the text instead of
  // reading it at once.
  ASSERT_TRUE(app.StepUntil([&] { return text() == a->_activities[0].affirmation; }));
  EXPECT_EQ(text(), "I am kind.");
  EXPECT_EQ(MusicPlays(), 1);
  EXPECT_TRUE(a->audioSource->isPlaying());
  EXPECT_FALSE(a->buttonPrevious->activeSelf());
  EXPECT_TRUE(a->buttonNext->activeSelf());
  // The extra second passes only when the variable is set, so the checks below must hold with and
  // without it.
  if (std::getenv("LUMORA_SCREENSHOTS")) {
    app.Step(1);
    EXPECT_TRUE(app.DrawFrame());
  }

  ASSERT_TRUE(child.Tap(Path("Affirmations", "ButtonAudioToggle")));
  EXPECT_FALSE(a->audioOn);
  EXPECT_FLOAT_EQ(a->audioSource->volume, 0);
  EXPECT_TRUE(a->audioSource->isPlaying());  // muted, still playing
  // With n items the loop taps Next n - 1 times, which ends on the last index, where the next
  // button must be gone.
  const int last = a->ItemCount() - 1;
  for (int i = 1; i <= last; ++i) {
    ASSERT_TRUE(child.Tap(Path("Affirmations", "ButtonNext")));
    EXPECT_EQ(text(), a->_activities[i].affirmation);
    EXPECT_TRUE(a->buttonPrevious->activeSelf());
  }
  EXPECT_FALSE(a->buttonNext->activeSelf());
  ASSERT_TRUE(child.Tap(Path("Affirmations", "ButtonPrevious")));
  EXPECT_EQ(text(), a->_activities[last - 1].affirmation);
  // Paging must not undo the mute: the volume stays 0 until the toggle is tapped again.
  EXPECT_FLOAT_EQ(a->audioSource->volume, 0);
  ASSERT_TRUE(child.Tap(Path("Affirmations", "ButtonAudioToggle")));
  EXPECT_FLOAT_EQ(a->audioSource->volume, 1);
  app.Step(60);  // the loop goes on by itself
  EXPECT_TRUE(a->audioSource->isPlaying());
  EXPECT_EQ(MusicPlays(), 1);

  child.PressBack();
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Affirmations::kSceneName); }, 2));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ParentCornerPanel"); }, 2));
}

TEST_F(KindWords, QuotesPageTheirCardsAndAFailedCardKeepsTheOneBefore) {
  OpenCorner();
  app.lessons().OpenPositiveQuotes();
  ASSERT_TRUE(app.StepUntil([&] { return Lesson<PositiveQuotes>() != nullptr; }));
  PositiveQuotes* q = Lesson<PositiveQuotes>();
  const auto shown = [&] {
    // A null sprite gives an empty key, which matches none of the awaited names, so waiting on
    // shown() is fine before the first card has loaded.
    const auto& s = q->picture->Get<engine::SpriteRenderer>()->sprite;
    return s ? s->key : std::string();
  };
  ASSERT_TRUE(app.StepUntil([&] { return shown() == "pq_1"; }));
  EXPECT_EQ(MusicPlays(), 1);
  if (std::getenv("LUMORA_SCREENSHOTS")) {
    app.Step(1);
    EXPECT_TRUE(app.DrawFrame());
  }
  ASSERT_TRUE(child.Tap(Path("PositiveQuotes", "ButtonNext")));
  ASSERT_TRUE(app.StepUntil([&] { return shown() == "pq_2"; }));
  // Index 2 is the third card, and its name must be changed before the tap that loads it. The page
  // then moves to index 2 while the picture stays pq_2, and one more tap reaches index 3, pq_4.
  q->_activities[2].picture = "pq_missing";  // a card that fails to load
  ASSERT_TRUE(child.Tap(Path("PositiveQuotes", "ButtonNext")));
  app.Step(1);
  EXPECT_EQ(q->currentActivity, 2);
  EXPECT_EQ(shown(), "pq_2");
  ASSERT_TRUE(child.Tap(Path("PositiveQuotes", "ButtonNext")));
  ASSERT_TRUE(app.StepUntil([&] { return shown() == "pq_4"; }));
  EXPECT_EQ(MusicPlays(), 1);

  ASSERT_TRUE(child.Tap(Path("PositiveQuotes", "ButtonBack")));
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(PositiveQuotes::kSceneName); }, 2));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("ParentCornerPanel"); }, 2));
}

TEST(KindWordsContent, EveryQuoteCardIsBakedAndTheAffirmationsAreThere) {
  TestApp app;
  ASSERT_TRUE(app.LoadScene(PositiveQuotes::kSceneName));
  auto* q = app.scenes().Get(PositiveQuotes::kSceneName)->FindFirst<PositiveQuotes>();
  const auto& index = app.engine().service<engine::AssetCatalogue>().index();
  EXPECT_GE(q->_activitiesPQ1.size(), 20u);
  // Streaming the picture's name into the check makes a failure say which card is not in the
  // index.
  for (const auto& card : q->_activitiesPQ1) EXPECT_TRUE(index.Find(card.picture)) << card.picture;
  ASSERT_TRUE(index.Find("calm_loop"));
  ASSERT_TRUE(app.LoadScene(Affirmations::kSceneName));
  auto* a = app.scenes().Get(Affirmations::kSceneName)->FindFirst<Affirmations>();
  EXPECT_GE(a->_activitiesAffirmations.size(), 20u);
  for (const auto& line : a->_activitiesAffirmations) EXPECT_FALSE(line.affirmation.empty());
}

}  // namespace
}  // namespace lumora
