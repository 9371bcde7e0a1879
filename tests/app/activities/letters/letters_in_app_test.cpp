#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/letters/letters_play.h"
#include "tests/app/activities/letters/spot_the_letter_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using Strings = std::vector<std::string>;
using testing::Heard;
constexpr engine::Color kDotDone{0.0f, 0.4901961f, 1.0f, 1.0f};
const Strings kFeedback{"wrong", "activityWin", "a_pronunciation", "wellDone4", "amazing2"};

// The letter sets played in the whole app: opened from the alphabets menu by pointer, they end
// back in the menu or at the finish panel, which goes on through the level.
using SpotTheLetterInApp = testing::SpotTheLetterOn<testing::TestApp>;
using IdentifyTheLetterInApp = testing::IdentifyTheLetterOn<testing::TestApp>;
using TapEveryLetterInApp = testing::TapEveryLetterOn<testing::TestApp>;
using LettersWithinWordsInApp = testing::LettersWithinWordsOn<testing::TestApp>;
using LetterPairsInApp = testing::LetterPairsOn<testing::TestApp>;

TEST_F(SpotTheLetterInApp, ASmallLetterSetPlaysThroughWithItsSoundsAndReturnsToItsMenu) {
  Open("SpotAlphabetLowercase", 1);
  ASSERT_EQ(c()->_activities.size(), 5u);

  // Tap the letter: a tap beside it gives no feedback at all.
  play.TapWorld({-7.5f, 3.0f, 0});
  app.Step(0.3);
  EXPECT_TRUE(Heard(app.playedClips(), kFeedback).empty());
  EXPECT_EQ(c()->currentActivity, 0);
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
  play.AnswerRight();
  play.WaitFor(1);
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());

  // Choose between two: a wrong letter shakes and sounds, the activity stays open.
  ASSERT_TRUE(play.Tap("Act2Section/Act2Option"));
  app.Step(0.1);
  EXPECT_EQ(c()->currentActivity, 1);
  EXPECT_TRUE(c()->waiting());
  play.AnswerRight();
  play.WaitFor(2);

  // Drag the bubble: a wrong bubble on the picture, the right one on another bubble, the
  // right one let go over nothing (silently back), then a tap on the picture, which holds
  // nothing and so is wrong, and at last the right drop.
  engine::GameObject* answer = c()->act3bubbles[0];
  const engine::Vec3 rest = Where(answer);
  ASSERT_TRUE(play.Drag("Act3Section/Act3Option1Bg", "Act3Section/Act3Question"));
  ASSERT_TRUE(play.Drag("Act3Section/Act3AnswerBg", "Act3Section/Act3Option2Bg"));
  EXPECT_EQ(Where(answer), rest);
  EXPECT_TRUE(ColliderOn(answer));
  const auto wrongsBefore = Heard(app.playedClips(), {"wrong"}).size();
  ASSERT_TRUE(play.DragTo("Act3Section/Act3AnswerBg", {0.0f, 3.6f, 0}));
  EXPECT_EQ(Heard(app.playedClips(), {"wrong"}).size(), wrongsBefore);
  EXPECT_EQ(Where(answer), rest);
  ASSERT_TRUE(play.Tap("Act3Section/Act3Question"));
  app.Step(0.3);
  EXPECT_EQ(c()->currentActivity, 2);
  EXPECT_TRUE(c()->waiting()) << "a tap after a put-back was taken for a drop";
  // The right drop, with a look at the bubble held over the picture.
  const auto from = app.ScreenPointOf(*answer);
  const auto to = app.ScreenPointOf(*c()->act3question);
  ASSERT_TRUE(from && to);
  app.PointerDown(*from);
  app.Frame();
  for (int i = 1; i <= 6; ++i) {
    app.PointerMove(*from + (*to - *from) * (static_cast<float>(i) / 6.0f));
    app.Frame();
  }
  EXPECT_FALSE(ColliderOn(answer));  // held: the release finds what lies beneath
  EXPECT_TRUE(app.DrawFrame());
  app.PointerUp(*to);
  app.Frame();
  app.Step(0.1);
  EXPECT_FALSE(answer->activeSelf());
  ASSERT_TRUE(SpriteOf(c()->act3question));
  EXPECT_EQ(SpriteOf(c()->act3question)->key, "al_word_apple");
  play.WaitFor(3);

  // Choose among three, then find them all.
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(play.Tap("Act4Section/Act4Option1"));
  play.AnswerRight();
  play.WaitFor(4);
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
  const std::vector<int> others = play.Tiles(false);
  ASSERT_FALSE(others.empty());
  ASSERT_TRUE(play.Tap(testing::SpotPlay::Tile(others[0])));
  play.AnswerRight();
  app.Step(0.6);
  EXPECT_TRUE(app.DrawFrame());
  ASSERT_TRUE(app.StepUntil([&] { return c()->currentActivity == 5; }, 5));

  EXPECT_EQ(app.voice().texts(),
            (Strings{"Tap the letter a", "Find the letter a", "Drag the letter a to the apple.",
                     "Which one is the letter a", "Tap every letter a"}));
  EXPECT_EQ(Heard(app.playedClips(), kFeedback),
            (Strings{"activityWin", "a_pronunciation",                       // tap
                     "wrong", "activityWin", "a_pronunciation",              // two
                     "wrong", "wrong", "wrong", "activityWin", "wellDone4",  // drag
                     "wrong", "activityWin", "a_pronunciation",              // three
                     "wrong", "activityWin", "amazing2"}));                  // find
  for (auto* dot : c()->indexCounter) {
    EXPECT_EQ(dot->Get<engine::SpriteRenderer>()->color, kDotDone);
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Scene::kSceneName); }, 6));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{1});
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
}

TEST_F(SpotTheLetterInApp, ACapitalSetSoundsItsSmallLetterAndTheFinishPanelReplaysAndGoesOn) {
  child.ReachHome();
  child.OpenCategory("Alphabets");
  child.PlayLevel("SpotAlphabetUppercase");
  play.WaitFor(0);
  play.WaitForClips();
  EXPECT_EQ(app.play().setNumber, 27);
  EXPECT_EQ(SpriteOf(c()->act1answer)->key, "A_white");
  play.PlayToTheEnd();
  const auto finished = [&] { return c() && c()->finishPanel->activeSelf(); };
  ASSERT_TRUE(app.StepUntil(finished, 6));
  // "A" is heard as its small letter after each tap activity; the drag and the tiles have
  // their praise.
  EXPECT_EQ(
      Heard(app.playedClips(), kFeedback),
      (Strings{"activityWin", "a_pronunciation", "activityWin", "a_pronunciation", "activityWin",
               "wellDone4", "activityWin", "a_pronunciation", "activityWin", "amazing2"}));
  EXPECT_EQ(app.voice().texts().front(), "Tap the letter A");
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{27});

  ASSERT_TRUE(child.Tap(play.At("Frame/FinishPanel/Card/Replay")));
  play.WaitFor(0);
  ASSERT_TRUE(app.StepUntil([&] { return !c()->finishPanel->activeSelf(); }, 2));
  for (auto* dot : c()->indexCounter) {
    EXPECT_NE(dot->Get<engine::SpriteRenderer>()->color, kDotDone);
  }
  play.PlayToTheEnd();
  ASSERT_TRUE(app.StepUntil(finished, 6));
  ASSERT_TRUE(child.Tap(play.At("Frame/FinishPanel/Card/Next")));
  ASSERT_TRUE(app.StepUntil([&] { return app.play().setNumber == 28; }, 3));
  play.WaitFor(0);
  EXPECT_EQ(SpriteOf(c()->act1answer)->key, "B_white");
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{27});
}

TEST_F(IdentifyTheLetterInApp, ASmallLetterSetBringsEachPictureIntoColourBubbleByBubble) {
  Open("IdentifyAlphabetLowercase", 53);
  ASSERT_EQ(c()->_activities.size(), 5u);
  const Strings letters{"a", "b", "c", "d", "e"};
  Strings heard;
  for (int i = 0; i < 5; ++i) {
    WaitFor(i);
    const Scene::Activity a = Current();
    EXPECT_EQ(a.answerAlphabet, letters[static_cast<std::size_t>(i)]);
    const std::vector<int> right = Bubbles(true);
    const std::vector<int> wrong = Bubbles(false);
    ASSERT_EQ(right.size(), a.finals.size());
    ASSERT_GE(wrong.size(), 2u);
    EXPECT_EQ(PictureKey(), a.question);
    if (i == 0) {
      // Right after the show a tap on the picture is wrong (nothing was picked up yet).
      ASSERT_TRUE(child.Tap(At("Question")));
      heard.push_back("wrong");
      // A wrong bubble on the picture: shake, wrong, back; one on another bubble: wrong, back;
      // one let go over nothing: back, silently.
      const engine::Vec3 rest =
          c()->options[static_cast<std::size_t>(wrong[0])]->transform().position();
      ASSERT_TRUE(child.Drag(Bubble(wrong[0]), At("Question")));
      ASSERT_TRUE(child.Drag(Bubble(wrong[0]), Bubble(wrong[1])));
      ASSERT_TRUE(child.DragTo(Bubble(wrong[0]), {-1.5f, 3.6f, 0}));
      heard.insert(heard.end(), {"wrong", "wrong"});
      EXPECT_EQ(c()->options[static_cast<std::size_t>(wrong[0])]->transform().position(), rest);
    }
    for (std::size_t r = 0; r < right.size(); ++r) {
      if (i == 1 && r == 1) {
        // A bubble held over the picture, half of it already in colour.
        const auto from = app.ScreenPointOf(*c()->options[static_cast<std::size_t>(right[r])]);
        const auto to = app.ScreenPointOf(*c()->question);
        app.PointerDown(*from);
        app.Frame();
        for (int s = 1; s <= 6; ++s) {
          app.PointerMove(*from + (*to - *from) * (static_cast<float>(s) / 6.0f));
          app.Frame();
        }
        EXPECT_TRUE(app.DrawFrame());
        app.PointerUp(*to);
        app.Frame();
      } else {
        ASSERT_TRUE(child.Drag(Bubble(right[r]), At("Question")));
      }
      heard.push_back(a.answerAlphabet + "_pronunciation");
      EXPECT_FALSE(c()->options[static_cast<std::size_t>(right[r])]->activeSelf());
      EXPECT_EQ(PictureKey(), a.finals[r]);
    }
    if (i == 0) {
      // After a drop, a tap on the picture does nothing.
      app.Step(0.2);
      ASSERT_TRUE(child.Tap(At("Question")));
    }
    if (i == 4) {
      app.Step(0.3);
      EXPECT_TRUE(app.DrawFrame());
    }
  }
  ASSERT_TRUE(app.StepUntil([&] { return c()->currentActivity == 5; }, 5));
  EXPECT_EQ(Heard(app.playedClips(), {"wrong", "a_pronunciation", "b_pronunciation",
                                      "c_pronunciation", "d_pronunciation", "e_pronunciation"}),
            heard);
  EXPECT_EQ(app.voice().texts(),
            (Strings{"Drag every letter a to the apple.", "Drag every letter b to the ball.",
                     "Drag every letter c to the cat.", "Drag every letter d to the dog.",
                     "Drag every letter e to the egg."}));
  for (auto* dot : c()->indexCounter) {
    EXPECT_EQ(dot->Get<engine::SpriteRenderer>()->color, kDotDone);
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Scene::kSceneName); }, 6));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{53});
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
}

// One small letter among others: wrong taps shake letter and box, sound and are announced
// each time; a right one turns its box into the found box; the letter is said at every show.
TEST_F(TapEveryLetterInApp, ASetPlaysThroughAnnouncingEveryTapAndSayingTheLetterEachTime) {
  Open(121);
  ASSERT_EQ(c()->ActivityCount(), 5);
  app.ClearSent();
  const auto clipsBefore = app.playedClips().size();
  Strings spoken, sent, feedback;
  for (int i = 0; i < 5; ++i) {
    WaitFor(i);
    const AlphabetTapActivity a = Current();
    spoken.push_back(a.instruction + " " + a.answerChar);
    EXPECT_EQ(c()->instructionText->text, spoken.back());
    const std::vector<int> right = Letters(true);
    const std::vector<int> other = Letters(false);
    ASSERT_FALSE(right.empty());
    ASSERT_FALSE(other.empty());
    if (i == 0) {
      app.Step(0.6);
      engine::GameObject* box = c()->optionBgs[static_cast<std::size_t>(other[0])];
      engine::GameObject* letter = c()->options[static_cast<std::size_t>(other[0])];
      const engine::Vec3 boxAt = box->transform().position();
      const engine::Vec3 letterAt = letter->transform().position();
      ASSERT_TRUE(child.Tap(Letter(other[0])));
      app.Frame();
      EXPECT_NE(box->transform().position(), boxAt);
      EXPECT_NE(letter->transform().position(), letterAt);
      app.Step(0.6);
    } else {
      ASSERT_TRUE(child.Tap(Letter(other[0])));
    }
    ASSERT_TRUE(child.Tap(Letter(other[0])));
    sent.push_back(Text(other[0], false));
    sent.push_back(Text(other[0], false));
    feedback.insert(feedback.end(), {"wrong", "wrong"});
    ASSERT_TRUE(child.Tap(Letter(right[0])));
    sent.push_back(Text(right[0], true));
    EXPECT_FALSE(ColliderOn(right[0]));
    EXPECT_EQ(BoxKey(right[0]), Scene::kFoundBox);
    if (i == 2) {
      app.Step(0.1);
      EXPECT_TRUE(app.DrawFrame());
    }
    // A found letter takes no more taps.
    if (right.size() > 1) {
      ASSERT_TRUE(child.Tap(Letter(right[0])));
    }
    for (std::size_t r = 1; r < right.size(); ++r) {
      ASSERT_TRUE(child.Tap(Letter(right[r])));
      sent.push_back(Text(right[r], true));
    }
    feedback.push_back("activityWin");
    if (i == 4) {
      app.Step(0.1);
      EXPECT_TRUE(app.DrawFrame());
    }
  }
  ASSERT_TRUE(app.StepUntil([&] { return c()->currentActivity == 5; }, 5));
  EXPECT_EQ(app.sent(), sent);
  EXPECT_EQ(app.voice().texts(), spoken);
  const Strings played = app.playedClips();
  EXPECT_EQ(Feedback(Strings(played.begin() + static_cast<long>(clipsBefore), played.end())),
            feedback);
  for (auto* dot : c()->indexCounter) {
    EXPECT_EQ(dot->Get<engine::SpriteRenderer>()->color, kDotDone);
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Scene::kSceneName); }, 6));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{121});
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
}

TEST_F(LettersWithinWordsInApp, ASetPlaysThroughAnnouncingEachTapAndSayingEachWord) {
  Open(65);
  ASSERT_EQ(c()->_activities.size(), 5u);
  app.ClearSent();
  Strings spoken, sent;
  for (int i = 0; i < 5; ++i) {
    WaitFor(i);
    const Scene::Activity word = Current();
    spoken.push_back("Tap every letter " + word.answerChar);
    const std::vector<int> right = Tiles(true);
    const std::vector<int> other = Tiles(false);
    ASSERT_FALSE(right.empty());
    ASSERT_FALSE(other.empty());
    // A wrong tile may be tapped again and again; a found one is out of play.
    ASSERT_TRUE(child.Tap(Tile(other[0])));
    ASSERT_TRUE(child.Tap(Tile(other[0])));
    sent.push_back(Text(other[0], false));
    sent.push_back(Text(other[0], false));
    ASSERT_TRUE(child.Tap(Tile(right[0])));
    sent.push_back(Text(right[0], true));
    EXPECT_FALSE(ColliderOn(right[0]));
    for (std::size_t r = 1; r < right.size(); ++r) {
      ASSERT_TRUE(child.Tap(Tile(right[r])));
      sent.push_back(Text(right[r], true));
    }
    spoken.push_back(word.completed);
    if (i == 2) {
      app.Step(0.3);
      EXPECT_TRUE(app.DrawFrame());
    }
  }
  ASSERT_TRUE(app.StepUntil([&] { return c()->currentActivity == 5; }, 5));
  app.Step(0.3);
  EXPECT_TRUE(app.DrawFrame());
  EXPECT_EQ(app.sent(), sent);
  EXPECT_EQ(app.voice().texts(), spoken);
  for (auto* dot : c()->indexCounter) {
    EXPECT_EQ(dot->Get<engine::SpriteRenderer>()->color, kDotDone);
  }
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Scene::kSceneName); }, 6));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{65});
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
}

// Capitals to their small letters: lines from either end, wrong releases among them, the
// answer letter said at each join, the instruction said once, nothing sent, the set recorded.
TEST_F(LetterPairsInApp, ASetPlaysThroughWithLinesBothWaysAndWrongReleasesAmongThem) {
  Open(103);
  ASSERT_EQ(c()->ActivityCount(), 5);
  app.ClearSent();
  const auto clipsBefore = app.playedClips().size();
  Strings heard;
  for (int i = 0; i < 5; ++i) {
    ASSERT_NO_FATAL_FAILURE(play.WaitForAnswers());
    if (i == 0) {
      // Onto a letter of another pair: that letter shakes, the wrong sound, no line stays.
      engine::GameObject* other = c()->Answer(1);
      const engine::Vec3 rest = other->transform().position();
      ASSERT_TRUE(child.Drag(play.QuestionOf(0), play.AnswerOf(1)));
      EXPECT_TRUE(Shaken(other, rest));
      EXPECT_EQ(c()->Point(0, 1), kOrigin);
      heard.push_back("wrong");
      app.Step(0.6);
      // Pressed and let go on the same letter: wrong too.
      ASSERT_TRUE(child.Tap(play.AnswerOf(2)));
      heard.push_back("wrong");
      // Over nothing: the line goes, silently.
      ASSERT_TRUE(child.DragTo(play.QuestionOf(3), kNothing));
      EXPECT_FALSE(c()->Finished(3));
      EXPECT_EQ(c()->Point(3, 1), kOrigin);
      app.Step(0.6);
    }
    for (int k = 0; k < Scene::kPairs; ++k) {
      if (i == 1 && k == 2) {  // a look at a line being drawn, two pairs joined
        app.PointerDown(Screen(c()->Answer(k)));
        app.Frame();
        app.PointerMove(Screen(kNothing));
        app.Step(0.3);
        ASSERT_TRUE(c()->Drawing(k));
        EXPECT_TRUE(app.DrawFrame());
        app.PointerUp(Screen(c()->Question(k)));
        app.Frame();
      } else {
        ASSERT_NO_FATAL_FAILURE(play.Join(k, k % 2 == 1));
      }
      heard.push_back(SoundOf(k));
      if (k < Scene::kPairs - 1) {
        EXPECT_TRUE(c()->Finished(k)) << i << " " << k;
      }
      // A joined pair's letters take no more presses: a drag between them is a drag over
      // nothing, and the green line stays.
      if (i == 0 && k == 0) {
        const engine::Vec3 end = c()->Point(0, 1);
        ASSERT_TRUE(child.DragTo(play.QuestionOf(0), c()->Answer(0)->transform().position()));
        EXPECT_TRUE(c()->Finished(0));
        EXPECT_EQ(c()->Point(0, 1), end);
      }
    }
    if (i == 4) {
      app.Step(0.5);
      EXPECT_TRUE(app.DrawFrame());
    }
  }
  ASSERT_TRUE(app.StepUntil([&] { return c()->currentActivity == 5; }, 5));
  const Strings played = app.playedClips();
  EXPECT_EQ(Heard(Strings(played.begin() + static_cast<long>(clipsBefore), played.end())), heard);
  // The five activities share one instruction: said once, at the first.
  EXPECT_EQ(app.voice().texts(), Strings{c()->_activities[0].instruction});
  EXPECT_TRUE(app.sent().empty());
  for (auto* dot : c()->indexCounter) EXPECT_EQ(Sprite(dot)->color, kDotDone);
  ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(Scene::kSceneName); }, 6));
  EXPECT_EQ(app.progress().doneSetIds, std::vector<int>{103});
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
}

}  // namespace
}  // namespace lumora
