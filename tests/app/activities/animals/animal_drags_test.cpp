#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "app/activities/animals/animal_drag_scenes.h"
#include "app/activities/animals/animal_pattern_scene.h"
#include "app/activities/animals/animal_row_scenes.h"
#include "app/activities/animals/animal_slot_scenes.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/world2d/box_collider_2d.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/child.h"
#include "tests/support/fixture_app.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

using testing::Child;

// The games opened as animal games on the fixture host, to look at what a child cannot count.
class AnimalDragGameTest : public ::testing::Test {
 protected:
  template <class T>
  T& Open(int number) {
    EXPECT_TRUE(app.OpenSet(number, testing::PlayMode::kAnimalGame));
    EXPECT_TRUE(app.StepUntil([&] {
      engine::Scene* s = app.scenes().Get(T::kSceneName);
      return s && s->template FindFirst<T>() && s->template FindFirst<T>()->waiting();
    }));
    return *app.scenes().Get(T::kSceneName)->template FindFirst<T>();
  }
  void WaitFor(ActivityBase& g, int activity) {
    ASSERT_TRUE(app.StepUntil([&] { return g.currentActivity == activity && g.waiting(); }));
  }
  std::string Path(const char* scene, const char* name) { return std::string(scene) + ":" + name; }
  testing::FixtureApp app;
  Child child{app};
};

// The sized pictures start from 1.5 at every show, times the record's factor: the factors
// never build up from one activity to the next. A place index outside its list leaves the
// piece where it stood, and a picture that does not load leaves the one shown before; the
// activity is shown and waits all the same.
TEST_F(AnimalDragGameTest, SizesStartAfreshAndBadPlacesOrPicturesLeaveWhatStood) {
  auto& g = Open<AnimalsBasicSet16To20>(16);
  ASSERT_GE(g._activities.size(), 2u);
  const auto& a0 = g._activities[0];
  EXPECT_FLOAT_EQ(g.question->transform().localScale().x, 1.5f * a0.questionScale);
  EXPECT_FLOAT_EQ(g.answer->transform().localScale().x, 1.5f * a0.answerScale);
  EXPECT_FLOAT_EQ(g.option->transform().localScale().y, 1.5f * a0.option2Scale);
  g._activities[1].answerPos = 7;
  g._activities[1].option2 = "no_such_picture";
  const std::string shownOption = g.option->Get<engine::SpriteRenderer>()->sprite->key;
  ASSERT_TRUE(child.Drag(Path(g.kSceneName, "Answer"), Path(g.kSceneName, "Question")));
  const engine::Vec3 dropped = g.answer->transform().position();
  WaitFor(g, 1);
  const auto& a1 = g._activities[1];
  EXPECT_FLOAT_EQ(g.question->transform().localScale().x, 1.5f * a1.questionScale);
  EXPECT_EQ(g.answer->transform().position(), dropped);
  EXPECT_EQ(g.option->Get<engine::SpriteRenderer>()->sprite->key, shownOption);
  EXPECT_FLOAT_EQ(g.option->transform().localScale().x, 1.5f);  // no factor without a picture
}

// A piece picked up in the giving game is drawn on top from then on, in later activities too;
// the other games leave its order alone.
TEST_F(AnimalDragGameTest, APiecePickedUpInTheGivingGameStaysOnTop) {
  auto& g = Open<AnimalsBasicSet51To54>(51);
  auto order = [](engine::GameObject* go) { return go->Get<engine::SpriteRenderer>()->sortingOrder; };
  const int before = order(g.option);
  ASSERT_NE(before, 1);
  ASSERT_TRUE(child.DragTo(Path(g.kSceneName, "Option2"), {0, 3.6f, 0}));
  EXPECT_EQ(order(g.option), 1);
  ASSERT_TRUE(child.Drag(Path(g.kSceneName, "Answer"), Path(g.kSceneName, "Question")));
  WaitFor(g, 1);
  EXPECT_EQ(order(g.option), 1);
  EXPECT_EQ(order(g.answer), 1);
}

// A right drop the moment the pieces take presses counts: the flags are cleared before the
// colliders go on, so the 0.25 s wait at the end of a show does not swallow it.
TEST_F(AnimalDragGameTest, ADropAsSoonAsThePiecesTakePressesCounts) {
  auto& g = Open<AnimalsBasicSet21To24>(21);
  ASSERT_TRUE(child.Drag(Path(g.kSceneName, "Answer"), Path(g.kSceneName, "Question")));
  auto* collider = g.answer->Get<engine::BoxCollider2D>();
  ASSERT_TRUE(app.StepUntil([&] { return g.currentActivity == 1 && collider->enabled(); }));
  ASSERT_TRUE(child.Drag(Path(g.kSceneName, "Answer"), Path(g.kSceneName, "Question"), 4));
  EXPECT_FALSE(g.waiting());
  WaitFor(g, 2);
}

// A row is made of the two pieces' pictures: a cell shows the answer's picture where its key
// is the answer, else the distractor's. The filled gap then shows the final picture and the
// answer is gone.
TEST_F(AnimalDragGameTest, ARowCopiesThePiecesPicturesAndTheFilledGapShowsTheFinal) {
  auto& g = Open<AnimalsIntermediateSet12To15>(66);
  auto key = [](engine::GameObject* go) {
    auto* r = go->Get<engine::SpriteRenderer>();
    return r && r->sprite ? r->sprite->key : std::string();
  };
  const auto& a = g._activities[0];
  ASSERT_EQ(key(g.answer), a.answer);
  ASSERT_EQ(key(g.option), a.option2);
  int answers = 0;
  for (int n : {1, 2, 3, 4, 6, 7}) {
    SCOPED_TRACE(n);
    const auto i = static_cast<std::size_t>(n - 1);
    const std::string& cell = a.quesSeq[i];
    EXPECT_EQ(key(g.quesSeq[i]), cell == a.answer ? a.answer : a.option2);
    answers += cell == a.answer ? 1 : 0;
  }
  EXPECT_GT(answers, 0);
  EXPECT_LT(answers, 6);
  EXPECT_EQ(key(g.question), "");  // the gap shows only its block
  EXPECT_EQ(g.quesSeq[4], nullptr);  // the fifth place is the gap
  ASSERT_TRUE(child.Drag(Path(g.kSceneName, "Answer"), Path(g.kSceneName, "QuestionBg")));
  EXPECT_EQ(key(g.question), a.final);
  EXPECT_FALSE(g.answer->activeSelf());
}

// The missing picture dropped on the question mark takes its place exactly, the question mark
// goes and the correct mark shows until the pictures start to fade.
TEST_F(AnimalDragGameTest, ThePatternsAnswerTakesTheQuestionMarksPlaceUnderTheCorrectMark) {
  auto& g = Open<AnimalsIntermediateSet47To50>(101);
  EXPECT_FALSE(g.correctImage->activeSelf());
  const engine::Vec3 mark = g.question->transform().position();
  const auto& a = g._activities[0];
  EXPECT_EQ(mark, g.questionPos[static_cast<std::size_t>(a.questionPos)]);
  ASSERT_TRUE(child.Drag(Path(g.kSceneName, "Answer"), Path(g.kSceneName, "Question")));
  EXPECT_FALSE(g.question->activeSelf());
  EXPECT_EQ(g.answer->transform().position(), mark);
  EXPECT_TRUE(g.correctImage->activeSelf());
  app.Step(0.3);
  EXPECT_FALSE(g.correctImage->activeSelf());
  WaitFor(g, 1);
}

// The size game: a slot at 1.5 times its answer's factor (depth as given), the answer at the
// factor; the placed answer lies one unit nearer than its slot, which shows the filled block.
TEST_F(AnimalDragGameTest, TheSizeGamesSlotsAndAnswersTakeTheirFactorsAndAPlacedAnswerLiesNearer) {
  auto& g = Open<AnimalsIntermediateSet28To33>(82);
  const auto& a = g._activities[0];
  const float s1 = a.answer1Scale;
  EXPECT_EQ(g.question1->transform().localScale(), (engine::Vec3{1.5f * s1, 1.5f * s1, s1}));
  EXPECT_EQ(g.answer1->transform().localScale(), (engine::Vec3{s1, s1, s1}));
  EXPECT_EQ(g.answer2->transform().position(),
            g.optionPos[static_cast<std::size_t>(a.answer2Pos)]);
  ASSERT_TRUE(child.Drag(Path(g.kSceneName, "Answer1"), Path(g.kSceneName, "Question1")));
  const engine::Vec3 slot = g.question1->transform().position();
  EXPECT_EQ(g.answer1->transform().position(), (engine::Vec3{slot.x, slot.y, slot.z - 1}));
  EXPECT_EQ(g.question1->Get<engine::SpriteRenderer>()->sprite->key, "bg_block_yellow_F5");
  EXPECT_FALSE(g.question1->Get<engine::BoxCollider2D>()->enabled());
}

// The scene games: the spots stand at the places the record names (a list index, or a world
// point), a placed answer lies on its spot, and at the win the main picture shows its
// completed form with the answers gone.
TEST_F(AnimalDragGameTest, TheSceneGamesSpotsStandWhereTheRecordSaysAndTheWinShowsTheScene) {
  {
    auto& g = Open<AnimalsIntermediateSet34To39>(88);
    const auto& a = g._activities[0];
    EXPECT_EQ(g.question1->transform().position(),
              g.questionPos[static_cast<std::size_t>(a.question1Pos)]);
    ASSERT_TRUE(child.Drag(Path(g.kSceneName, "Answer1"), Path(g.kSceneName, "Question1")));
    EXPECT_EQ(g.answer1->transform().position(), g.question1->transform().position());
    EXPECT_TRUE(g.waiting());
    ASSERT_TRUE(child.Drag(Path(g.kSceneName, "Answer2"), Path(g.kSceneName, "Question2")));
    EXPECT_FALSE(g.waiting());
    EXPECT_EQ(g.question->Get<engine::SpriteRenderer>()->sprite->key, a.final);
    EXPECT_FALSE(g.answer1->activeSelf());
    EXPECT_FALSE(g.answer2->activeSelf());
    g.Back();
    ASSERT_TRUE(app.StepUntil([&] { return !app.SceneLoaded(g.kSceneName); }));
  }
  auto& g = Open<AnimalsIntermediateSet43To46>(97);
  EXPECT_EQ(g.question2->transform().position(), g._activities[0].question2Pos);
}

// Every game of every drag class: its pictures are baked and its places lie in their list.
class AnimalDragContent : public ::testing::Test {
 protected:
  bool Known(const std::string& key) {
    return t.engine().service<engine::AssetCatalogue>().index().Find(key) != nullptr;
  }
  static bool In(int at, const std::vector<engine::Vec3>& list) {
    return at >= 0 && at < static_cast<int>(list.size());
  }
  template <class T>
  void Check() {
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
        CheckRecord(*c, a);
      }
    }
    t.scenes().Unload(T::kSceneName);
    t.Frame();
  }
  void CheckRecord(const AnimalOntoTarget& c, const AnimalOntoTargetActivity& a) {
    for (const auto* key : {&a.question, &a.answer, &a.option2, &a.final}) {
      EXPECT_TRUE(Known(*key)) << *key;
    }
    EXPECT_TRUE(In(a.answerPos, c.optionPos));
    EXPECT_TRUE(In(a.option2Pos, c.optionPos));
    EXPECT_NE(a.answerPos, a.option2Pos);
    EXPECT_NE(a.answer, a.option2);
  }
  void CheckRecord(const AnimalHalves& c, const AnimalHalvesActivity& a) {
    for (const auto* key : {&a.left, &a.right, &a.final}) EXPECT_TRUE(Known(*key)) << *key;
    EXPECT_TRUE(In(a.leftPos, c.optionPos));
    EXPECT_TRUE(In(a.rightPos, c.optionPos));
    EXPECT_NE(a.leftPos, a.rightPos);
  }
  void CheckRecord(const AnimalRowGap& c, const AnimalRowActivity& a) {
    for (const auto* key : {&a.answer, &a.option2, &a.final}) EXPECT_TRUE(Known(*key)) << *key;
    EXPECT_TRUE(In(a.answerPos, c.optionPos));
    EXPECT_TRUE(In(a.option2Pos, c.optionPos));
    EXPECT_NE(a.answerPos, a.option2Pos);
    EXPECT_NE(a.answer, a.option2);
    // Every cell is one of the two pieces, and both stand in the row.
    int answers = 0, cells = 0;
    for (const std::string& cell : a.quesSeq) {
      if (cell.empty()) continue;
      EXPECT_TRUE(cell == a.answer || cell == a.option2) << cell;
      answers += cell == a.answer ? 1 : 0;
      ++cells;
    }
    EXPECT_GT(answers, 0);
    EXPECT_LT(answers, cells);
  }
  void CheckRecord(const AnimalPattern& c, const AnimalPatternActivity& a) {
    std::vector<int> places;
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_TRUE(Known(a.questionOption[k])) << a.questionOption[k];
      EXPECT_NE(a.questionOption[k], a.question);
      EXPECT_NE(a.questionOption[k], a.option);
      EXPECT_TRUE(In(a.questionOptionPos[k], c.questionPos));
      places.push_back(a.questionOptionPos[k]);
    }
    EXPECT_TRUE(In(a.questionPos, c.questionPos));
    places.push_back(a.questionPos);
    std::sort(places.begin(), places.end());
    EXPECT_EQ(std::unique(places.begin(), places.end()), places.end());  // four cells apart
    EXPECT_EQ(a.answer, a.question);  // the answer is the missing picture
    EXPECT_TRUE(Known(a.option)) << a.option;
    EXPECT_TRUE(In(a.answerPos, c.optionPos));
    EXPECT_TRUE(In(a.optionPos, c.optionPos));
    EXPECT_NE(a.answerPos, a.optionPos);
  }
  void CheckRecord(const AnimalsIntermediateSet28To33& c, const DragToSlots::Activity& a) {
    std::vector<int> places;
    std::vector<float> sizes;
    for (int k = 0; k < 3; ++k) {
      EXPECT_TRUE(Known(a.Answer(k))) << a.Answer(k);
      EXPECT_TRUE(In(a.Pos(k), c.optionPos));
      places.push_back(a.Pos(k));
      sizes.push_back(a.Scale(k));
    }
    std::sort(places.begin(), places.end());
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(std::unique(places.begin(), places.end()), places.end());
    EXPECT_LT(sizes[0], sizes[1]);  // three sizes a child can tell apart
    EXPECT_LT(sizes[1], sizes[2]);
  }
  template <class Place>
  void CheckRecord(const AnimalSpots<Place>& c, const AnimalSpotsActivity<Place>& a) {
    for (const auto* key : {&a.question, &a.answer1, &a.answer2, &a.final}) {
      EXPECT_TRUE(Known(*key)) << *key;
    }
    if constexpr (std::is_same_v<Place, int>) {
      EXPECT_TRUE(In(a.question1Pos, c.questionPos));
      EXPECT_TRUE(In(a.question2Pos, c.questionPos));
    }
    EXPECT_NE(a.question1Pos, a.question2Pos);
    EXPECT_TRUE(In(a.answer1Pos, c.answerPos));
    EXPECT_TRUE(In(a.answer2Pos, c.answerPos));
    EXPECT_NE(a.answer1Pos, a.answer2Pos);
    EXPECT_NE(a.answer1, a.answer2);
  }
  testing::TestEngine t;
};

TEST_F(AnimalDragContent, EveryPictureIsBakedAndEveryPlaceInItsList) {
  Check<AnimalsBasicSet16To20>();
  Check<AnimalsBasicSet21To24>();
  Check<AnimalsBasicSet25To27>();
  Check<AnimalsBasicSet35To38>();
  Check<AnimalsBasicSet51To54>();
  Check<AnimalsIntermediateSet5To8>();
  Check<AnimalsBasicSet28To34>();
  Check<AnimalsBasicSet43To47>();
  Check<AnimalsIntermediateSet9To11>();
  Check<AnimalsIntermediateSet12To15>();
  Check<AnimalsIntermediateSet47To50>();
  Check<AnimalsIntermediateSet28To33>();
  Check<AnimalsIntermediateSet34To39>();
  Check<AnimalsIntermediateSet43To46>();
}

}  // namespace
}  // namespace lumora
