#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/activities/letters/alphabets_intermediate_set33_to44.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/app/activities/letters/spot_the_letter_play.h"
#include "tests/support/child.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using Scene = AlphabetsIntermediateSet33To44;
using Strings = std::vector<std::string>;
using testing::Heard;
constexpr engine::Color kDotDone{0.0f, 0.4901961f, 1.0f, 1.0f};

class IdentifyTheLetter : public ::testing::Test {
 protected:
  Scene* c() {
    engine::Scene* s = app.scenes().Get(Scene::kSceneName);
    return s ? s->FindFirst<Scene>() : nullptr;
  }
  static std::string At(const std::string& path) {
    return std::string(Scene::kSceneName) + ":" + path;
  }
  static std::string Bubble(int k) { return At("Option" + std::to_string(k + 1)); }
  void WaitFor(int index) {
    ASSERT_TRUE(app.StepUntil(
        [&] { return c() && c()->currentActivity == index && c()->waiting(); }, 10))
        << "activity " << index << " never waited";
  }
  const Scene::Activity& Current() {
    return c()->_activities[static_cast<std::size_t>(c()->currentActivity)];
  }
  // The bubbles of the current activity (0-based) with the letter, or with another letter.
  std::vector<int> Bubbles(bool right) {
    std::vector<int> out;
    for (int k = 0; k < Scene::kBubbles; ++k) {
      const std::string& key = Current().optionAlphabet[static_cast<std::size_t>(k)];
      if (!key.empty() && (key.find(Current().answerAlphabet) != std::string::npos) == right) {
        out.push_back(k);
      }
    }
    return out;
  }
  void Open(const std::string& level, int setId) {
    child.OpenSetFromHome("Alphabets", level, setId);
    WaitFor(0);
    ASSERT_TRUE(app.StepUntil([&] { return c()->alphabetsPronunciation.done(); }, 10));
  }
  std::string PictureKey() {
    const auto& sprite = c()->question->Get<engine::SpriteRenderer>()->sprite;
    return sprite ? sprite->key : "";
  }
  // Drags every right bubble of the current activity onto the picture.
  void PlaceAll() {
    for (int k : Bubbles(true)) ASSERT_TRUE(child.Drag(Bubble(k), At("Question")));
  }

  testing::TestApp app;
  testing::Child child{app};
};

TEST_F(IdentifyTheLetter, ASmallLetterSetBringsEachPictureIntoColourBubbleByBubble) {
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
      const engine::Vec3 rest = c()->options[static_cast<std::size_t>(wrong[0])]
                                    ->transform().position();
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
  EXPECT_EQ(app.gm().doneSetIds, std::vector<int>{53});
  EXPECT_TRUE(app.PanelOn("CategoryAlphabetsPanel"));
}

TEST_F(IdentifyTheLetter, ACapitalSetSoundsItsSmallLetterAndIsWonAtItsLastRightBubble) {
  Open("IdentifyAlphabetUppercase", 59);
  EXPECT_EQ(Current().answerAlphabet, "A");
  // The next activity has one stage too many, the one after it no stage that loads: each is
  // still won when its last right bubble is placed.
  c()->_activities[1].finals.push_back("bgCorrect");
  for (auto& key : c()->_activities[2].finals) key = "no_such_stage";
  PlaceAll();
  WaitFor(1);
  ASSERT_EQ(c()->finals.size(), Bubbles(true).size() + 1);
  PlaceAll();
  WaitFor(2);
  EXPECT_TRUE(c()->finals.empty());
  const std::string pale = PictureKey();
  PlaceAll();
  EXPECT_EQ(PictureKey(), pale);  // no stage to show: the picture stays as it was
  WaitFor(3);
  // "A", "B" and "C" are heard as their small letters, once per right bubble.
  EXPECT_EQ(Heard(app.playedClips(), {"a_pronunciation"}).size(),
            c()->_activities[0].finals.size());
  EXPECT_EQ(Heard(app.playedClips(), {"b_pronunciation"}).size(),
            c()->_activities[1].finals.size() - 1);
  EXPECT_FALSE(Heard(app.playedClips(), {"c_pronunciation"}).empty());
}

}  // namespace
}  // namespace lumora
