/*
 * Plays the picture slideshow as a child would and checks how long slides stay, pausing, leaving,
 * the choice of list and the offline check of a spoken word. SlideshowLesson opens the lesson and
 * reads the lesson's own fields; OfflineCheck adds the fake microphone and the record button. A
 * slide counts as started once its index is current and its timer runs, so tests go through
 * WaitForSlide before they time it. The tests without a fixture check the word lists against the
 * grammar, the timer's length and the text comparison directly.
 */
#include "app/caregiver/lessons/slideshow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/caregiver/lessons/speech_recognition.h"
#include "app/core/lesson_launcher.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/scene.h"
#include "engine/speech/linear16.h"
#include "engine/speech/local_speech_to_text.h"
#include "engine/speech/speech_to_text.h"
#include "engine/ui/image.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::TestApp;
using Strings = std::vector<std::string>;

long Count(const Strings& clips, const std::string& clip) {
  return std::count(clips.begin(), clips.end(), clip);
}

// A slideshow opened by a child from the library's lessons, played on the virtual clock.
class SlideshowLesson : public ::testing::Test {
 protected:
  Slideshow* show() {
    // Looked up afresh on each call, because a lesson that is closed and opened again is another
    // component. The result is null while the scene is not loaded.
    engine::Scene* s = app.scenes().Get(Slideshow::kSceneName);
    return s ? s->FindFirst<Slideshow>() : nullptr;
  }
  void OpenMenu() {
    child.ReachHome();
    ASSERT_TRUE(child.Tap("HomePanel/Library"));
    ASSERT_TRUE(child.Tap("LibraryPanel/TabSwitch"));
    ASSERT_TRUE(child.Tap("LibraryPanel/ViewLessons/Content/Slideshows"));
    ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn(kMenu); }));
  }
  void Open(const std::string& category) {
    OpenMenu();
    ASSERT_TRUE(child.Tap(std::string(kMenu) + "/Tiles/Content/Tile_" + category));
    // Returns with slide 0 just started, so the steps a test takes next count from about the
    // beginning of its ten seconds.
    WaitForSlide(0);
  }
  // Waits until slide `index` is shown and its time runs.
  void WaitForSlide(int index) {
    // The index alone is not enough: it changes as soon as a slide is chosen, while the timer may
    // still be held by loading or by the pause panel. The 30 s leave room for the slide before to
    // run out.
    ASSERT_TRUE(app.StepUntil(
        [&] { return show() && show()->currentActivity == index && show()->timerIsRunning; }, 30))
        << "slide " << index << " never started";
  }
  std::string Picture() {
    const auto& sprite = show()->picture->Get<engine::SpriteRenderer>()->sprite;
    return sprite ? sprite->key : "";
  }
  std::string SlidePicture(int index) { return show()->_activities.at(index).picture; }
  // Both parts are needed, as the menu has to be back as well as the scene gone.
  bool Closed() { return !app.SceneLoaded(Slideshow::kSceneName) && app.PanelOn(kMenu); }
  std::string Path(const std::string& inCanvas) { return "Slideshow:LessonUI/" + inCanvas; }

  static constexpr const char* kMenu = "CategorySlideShowPanel";
  TestApp app;
  Child child{app};
};

TEST_F(SlideshowLesson, PlaysEverySlideForAtLeastTenSecondsAndEndsWithVictoryBackInTheMenu) {
  Open("days");
  ASSERT_EQ(show()->_activities.size(), 7u);
  // Forgets what was sent on the way to the lesson, so the empty list checked at the end speaks
  // for the slides alone.
  app.ClearSent();
  for (int i = 0; i < 7; ++i) {
    WaitForSlide(i);
    EXPECT_EQ(Picture(), SlidePicture(i));
    EXPECT_EQ(show()->audioSource->clip->name(), show()->_activities[i].audio);
    EXPECT_TRUE(show()->audioSource->isPlaying());
    // Each clip is shorter than 10 s: the slide stays 10 s, then fades out for 0.25 s.
    EXPECT_LT(show()->audioSource->clip->length(), Slideshow::kMinimumSeconds);
    app.Step(1);
    // Together with the second before, this makes 9.8 s, just short of the ten, so the slide must
    // still be current. The next WaitForSlide lets the last 0.2 s and the fade pass.
    app.Step(8.8);
    EXPECT_EQ(show()->currentActivity, i) << "slide " << i << " left early";
  }
  EXPECT_EQ(Count(app.playedClips(), "victory"), 0);
  ASSERT_TRUE(app.StepUntil([&] { return Count(app.playedClips(), "victory") == 1; }, 2));
  ASSERT_TRUE(app.StepUntil([&] { return Closed(); }, 2));
  EXPECT_EQ(app.lessons().slideshowCategory, "");
  // Nothing was recorded or sent on the way.
  EXPECT_FALSE(app.engine().service<engine::Microphone>().recording());
  EXPECT_TRUE(app.sent().empty());
}

TEST_F(SlideshowLesson, ThePausePanelHoldsTheSlideAndStepsThroughTheSlides) {
  Open("fruits");
  app.Step(0.5);  // the clip still sounds
  ASSERT_TRUE(child.Tap(Path("ButtonPause")));
  EXPECT_TRUE(show()->isPauseVisible);
  EXPECT_TRUE(show()->audioSource->paused());
  EXPECT_FALSE(show()->timerIsRunning);
  // Half a second of the ten was played, and the tap may use a few frames more, so anything from
  // 9.2 to 9.6 is accepted.
  EXPECT_NEAR(show()->timeRemaining, 9.4, 0.2);
  // Twice a slide's whole time, so a timer still running behind the panel would show as a change
  // of slide.
  app.Step(20);  // held: nothing advances
  EXPECT_EQ(show()->currentActivity, 0);
  EXPECT_FALSE(show()->buttonPrevious->activeSelf());
  EXPECT_TRUE(show()->buttonNext->activeSelf());

  // A slide chosen on the panel loads with its whole time and waits for Play.
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonNext")));
  // The index changes with the tap but the picture comes once it has loaded, so it has to be
  // waited for.
  ASSERT_TRUE(app.StepUntil([&] { return Picture() == SlidePicture(1); }));
  app.Step(1);
  EXPECT_EQ(show()->currentActivity, 1);
  EXPECT_FALSE(show()->timerIsRunning);
  EXPECT_FLOAT_EQ(show()->timeRemaining, Slideshow::kMinimumSeconds);
  EXPECT_TRUE(show()->buttonPrevious->activeSelf());
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonPrevious")));
  ASSERT_TRUE(app.StepUntil([&] { return Picture() == SlidePicture(0); }));
  EXPECT_FALSE(show()->buttonPrevious->activeSelf());
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonNext")));
  // Play follows Next without a wait for the picture, so this also covers closing the panel while
  // the chosen slide may still be loading.
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonPlay")));
  WaitForSlide(1);
  EXPECT_EQ(Picture(), SlidePicture(1));
  EXPECT_EQ(show()->audioSource->clip->name(), show()->_activities[1].audio);
  ASSERT_TRUE(app.StepUntil([&] { return !show()->pausePanel->activeSelf(); }, 1));
  EXPECT_FALSE(show()->isPauseVisible);
  // Still on slide 1 after 9.5 s: the slide got its full ten, with nothing taken off for the time
  // it was shown behind the panel.
  app.Step(9.5);
  EXPECT_EQ(show()->currentActivity, 1);
  WaitForSlide(2);
}

TEST_F(SlideshowLesson, PlayGoesOnWithTheTimeTheSlideHadLeft) {
  Open("fruits");
  app.Step(4);
  ASSERT_TRUE(child.Tap(Path("ButtonPause")));
  app.Step(5);
  ASSERT_TRUE(child.Tap(Path("PausePanel/ButtonPlay")));
  EXPECT_FALSE(show()->audioSource->paused());
  // 4 s before the pause and 5.5 s after it make 9.5 s, so slide 0 must still show. Had the 5 s of
  // pause counted, the total would be 14.5 s and the slide would have gone.
  app.Step(5.5);
  EXPECT_EQ(show()->currentActivity, 0);
  WaitForSlide(1);
}

TEST_F(SlideshowLesson, TheBackButtonAndTheBackKeyLeaveOnceAndTheMenuStays) {
  Open("toys");
  child.PressBack();
  app.Frame();
  EXPECT_TRUE(show()->closing());
  // A second back, by key or button, while the lesson leaves: nothing more, and the menu
  // under the lesson does not take the key.
  ASSERT_TRUE(app.Tap(Path("ButtonBack")));
  child.PressBack();
  app.Step(0.4);
  // The scene is still loaded here, which proves that the second tap and key press fell while the
  // lesson was leaving.
  EXPECT_TRUE(app.SceneLoaded(Slideshow::kSceneName));
  ASSERT_TRUE(app.StepUntil([&] { return Closed(); }, 1));
  // Gives a back key that was wrongly passed on to the menu time to open the library.
  app.Step(1);
  EXPECT_TRUE(app.PanelOn(kMenu));
  EXPECT_FALSE(app.PanelOn("LibraryPanel"));
  EXPECT_EQ(Count(app.playedClips(), "victory"), 0);
}

TEST_F(SlideshowLesson, AsTheDailyLessonItReturnsToTheLibrary) {
  // Set before Daily Lessons is tapped, since this level is what makes that button open the
  // planets: eight slides, starting with Mercury.
  app.progress().parentAssignedLessonLevel = "ssplanets";
  child.ReachHome();
  ASSERT_TRUE(child.Tap("HomePanel/Library"));
  ASSERT_TRUE(child.Tap("LibraryPanel/DailyLessons"));
  WaitForSlide(0);
  EXPECT_EQ(Picture(), "ss_mercury");
  ASSERT_EQ(show()->_activities.size(), 8u);
  ASSERT_TRUE(child.Tap(Path("ButtonBack")));
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Slideshow::kSceneName); }, 2));
  ASSERT_TRUE(app.StepUntil([&] { return app.PanelOn("LibraryPanel"); }, 2));
  EXPECT_FALSE(app.play()._dailyLessonsMode);
  EXPECT_FALSE(app.PanelOn(kMenu));
}

TEST_F(SlideshowLesson, TheCategoryStringChoosesItsListExactlyAndAnyOtherPlaysTheAnimals) {
  struct Case {
    const char* category;
    const char* first;  // the first slide's picture
  };
  const Case cases[] = {
      {"bodyParts", "eye"},  {"relations", "ss_mommy"}, {"vehicles", "car"},
      {"BodyParts", "lion"}, {"animals", "lion"},       {"", "lion"},
      {"fruits ", "lion"},
  };
  child.ReachHome();
  for (const Case& c : cases) {
    // Opened through the launcher because strings such as "" or "fruits " stand for no tile. The
    // match is exact: "bodyParts" finds its list, while "BodyParts" and "fruits " with its
    // trailing space fall back to the animals and their lion.
    app.lessons().OpenSlideshow(c.category);
    WaitForSlide(0);
    EXPECT_EQ(Picture(), c.first) << "'" << c.category << "'";
    show()->Back();
    // The old scene must be gone before the next one opens, or show() could find the lesson just
    // left and the check would read its picture.
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Slideshow::kSceneName); }, 2));
  }
}

// --- The spoken-word check, offline -------------------------------------------------------------

class OfflineCheck : public SlideshowLesson {
 protected:
  // The virtual microphone says a clip of the bake: the word alone.
  void Say(const std::string& word) {
    // "apple" becomes sounds/lessons/ss_apple_word.wav. Call this before recording; a test that
    // leaves it out runs without a fake input.
    app.engine().service<engine::Microphone>().SetFakeInput(
        std::filesystem::path(LUMORA_DEFAULT_ASSETS_DIR) / "sounds/lessons" /
        ("ss_" + word + "_word.wav"));
  }
  // Holds the record button for a while and lets it go.
  void Record(double seconds = 1.5) {
    ASSERT_TRUE(child.Press(Path("ButtonRecord")));
    EXPECT_TRUE(show()->recordAnim->activeSelf());
    // Recording holds the slide's time and stops its clip, so the slide cannot change in the
    // middle of a word. Letting go starts the time again at once, before any result is known.
    EXPECT_FALSE(show()->timerIsRunning);
    EXPECT_FALSE(show()->audioSource->isPlaying());
    app.Step(seconds);
    child.Release();
    EXPECT_FALSE(show()->recordAnim->activeSelf());
    EXPECT_TRUE(show()->timerIsRunning);
  }
  bool ResultShown() { return show()->resultImage->activeSelf(); }
  // Compared with the lesson's yay and ok sprites to tell which of the two faces is shown.
  engine::SpritePtr Result() { return show()->resultImage->Get<engine::Image>()->sprite; }
};

TEST_F(OfflineCheck, TheSlidesWordGivesTheBeamingFaceWithConfettiThenItHides) {
  Open("fruits");
  // The test rests on the first fruit being apple; this stops it here if the list's order changes.
  ASSERT_EQ(show()->_activities[0].pronunciation, "apple");
  Say("apple");
  ASSERT_TRUE(child.Press(Path("ButtonRecord")));
  app.Step(0.8);
  app.Step(0.7);
  child.Release();
  ASSERT_TRUE(app.StepUntil([&] { return ResultShown(); }, 10));
  EXPECT_EQ(Result(), show()->yay);
  EXPECT_TRUE(show()->confetti->activeSelf());
  EXPECT_TRUE(show()->celebrationAnim->activeSelf());
  EXPECT_TRUE(show()->isCelebrationPlaying);
  app.Step(0.5);
  // With the 0.5 s before, 3.1 s have passed since the result appeared, by which time picture and
  // celebration must both be over.
  app.Step(2.6);
  EXPECT_FALSE(ResultShown());
  EXPECT_FALSE(show()->celebrationAnim->activeSelf());
  EXPECT_FALSE(show()->isCelebrationPlaying);
}

TEST_F(OfflineCheck, AnotherWordOfTheListGivesTheThumbAndSilenceGivesNothing) {
  Open("fruits");
  // Banana is a word of the list but not of slide 0, so it is recognised and still does not match:
  // the thumb without confetti.
  Say("banana");
  Record();
  ASSERT_TRUE(app.StepUntil([&] { return ResultShown(); }, 10));
  EXPECT_EQ(Result(), show()->ok);
  EXPECT_FALSE(show()->confetti->activeSelf());
  EXPECT_FALSE(show()->isCelebrationPlaying);
  // The thumb has to be gone first, or the check after the silence would see the old picture.
  ASSERT_TRUE(app.StepUntil([&] { return !ResultShown(); }, 4));

  // Silence: the recording is heard as nothing and no picture shows.
  const auto silence = app.dataDir() / "silence.wav";
  {
    // 16,000 zero samples at 16,000 Hz make one second of silence. The inner block closes the
    // stream, so the file is fully written before the microphone is given it.
    std::ofstream out(silence, std::ios::binary);
    out << engine::linear16::EncodeWav(std::vector<int16_t>(16000, 0), 16000);
  }
  app.engine().service<engine::Microphone>().SetFakeInput(silence);
  Record();
  // Nothing can be waited for when no picture is expected, so a fixed time passes instead.
  app.Step(4);
  EXPECT_FALSE(ResultShown());
}

TEST_F(OfflineCheck, WithoutAMicrophoneTheButtonAnimatesAndNoPictureFollows) {
  Open("animals");
  // No Say comes before this, so there is no input to record. Record itself checks that the
  // animation and the timer behave as usual, and the null recording below shows that nothing was
  // captured.
  Record();
  app.Step(4);
  EXPECT_FALSE(ResultShown());
  EXPECT_EQ(show()->_speechRecognition->client()->lastRecording(), nullptr);
}

TEST(SlideshowContent, EveryPronunciationOfEveryListIsInTheOfflineGrammar) {
  TestApp app;
  ASSERT_TRUE(app.LoadScene(Slideshow::kSceneName));
  Slideshow* show = app.scenes().Get(Slideshow::kSceneName)->FindFirst<Slideshow>();
  // The lists are named by hand, so one added to the slideshow must be added here too or its words
  // go unchecked.
  const std::vector<Slideshow::Activity>* lists[] = {
      &show->_activitiesActions,    &show->_activitiesAnimals,   &show->_activitiesBodyParts,
      &show->_activitiesDays,       &show->_activitiesEmotions,  &show->_activitiesFood,
      &show->_activitiesFruits,     &show->_activitiesHome,      &show->_activitiesMonths,
      &show->_activitiesPlanets,    &show->_activitiesRelations, &show->_activitiesToys,
      &show->_activitiesVegetables, &show->_activitiesVehicles};
  // A set, because a word that stands in two lists should count once and the order does not
  // matter.
  std::set<std::string> words;
  for (const auto* list : lists) {
    EXPECT_GE(list->size(), 7u);
    EXPECT_LE(list->size(), 12u);
    for (const Slideshow::Activity& a : *list) words.insert(a.pronunciation);
  }
  engine::LocalSpeechToText stt(app.engine());
  stt.SetPhrases({words.begin(), words.end()});
  const Strings grammar = stt.GrammarPhrases();
  // Equality works both ways: a word missing from the grammar fails, and so does a phrase that no
  // list contains.
  EXPECT_EQ(std::set<std::string>(grammar.begin(), grammar.end()), words);
}

TEST(SlideTimer, ASlideStaysForItsClipAndAtLeastTenSeconds) {
  // Pairs of clip length and expected time: 7 s is raised to 10, 12.5 s is kept, and an empty clip
  // still gets 10.
  const std::pair<double, float> cases[] = {{7, 10}, {10, 10}, {12.5, 12.5}, {0, 10}};
  for (const auto& [length, seconds] : cases) {
    Slideshow show;
    // The length is turned into samples at 16,000 Hz, so 12.5 s become 200,000 of them.
    show.ResetTimer(std::make_shared<engine::AudioClip>(
        "clip", std::vector<int16_t>(static_cast<std::size_t>(length * 16000)), 16000));
    EXPECT_FLOAT_EQ(show.timeRemaining, seconds) << length;
  }
}

// --- What the check compares --------------------------------------------------------------------

engine::RecognizeResponse Heard(const Strings& words) {
  engine::RecognizeResponse r;
  // One result with one alternative is made even for an empty word list, which is a different
  // input from the response without results tried at the end of the next test.
  r.results.emplace_back().alternatives.emplace_back();
  for (const std::string& w : words) {
    r.results[0].alternatives[0].words.push_back({"0s", "1s", w});
  }
  return r;
}

TEST(SpokenWordCheck, WordsAreJoinedTrimmedAndLoseOneMarkNeverALetter) {
  struct Case {
    Strings words;
    const char* pronunciation;
    const char* heard;
    bool match;
  };
  // "Thank" and "you." are joined by a space, put in lower case and lose the final mark: "thank
  // you". "apple!!" loses one mark only and stays "apple!", a mismatch. The pronunciation "apple "
  // keeps its trailing space and so does not match the trimmed "apple".
  const Case cases[] = {
      {{"Thank", "you."}, "Thank You", "thank you", true},
      {{"Apple."}, "apple", "apple", true},
      {{"apple"}, "apple", "apple", true},
      {{" apple", "pie? "}, "apple pie", "apple pie", true},
      {{"apple!!"}, "apple", "apple!", false},
      {{"Apple."}, "apple ", "apple", false},
      {{"."}, "apple", "", false},
      {{}, "apple", "", false},
  };
  for (const Case& c : cases) {
    const std::string heard = Slideshow::HeardText(Heard(c.words));
    EXPECT_EQ(heard, c.heard) << c.pronunciation;
    // An empty text must not count as a match, whatever the pronunciation, so it is ruled out
    // before the two are compared.
    EXPECT_EQ(!heard.empty() && heard == Slideshow::ComparedPronunciation(c.pronunciation), c.match)
        << c.pronunciation;
  }
  EXPECT_EQ(Slideshow::HeardText({}), "");
}

}  // namespace
}  // namespace lumora
