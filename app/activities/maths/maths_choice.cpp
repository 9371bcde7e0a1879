/*
 * Plays a maths question as a tap choice driven by scene data. Start checks the names used in the
 * rows and hands the board list and the option places to StartScene. For an activity, ShowPictures
 * runs the rows strictly in order, and each one may place an option before it loads, tints and
 * fades in a picture. ShowRight copies sprites from the option objects, so what it fills in
 * depends on what the rows put there. ActivityWin waits for the frame's celebration and then moves
 * on.
 */
#include "app/activities/maths/maths_choice.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

namespace {

// A null object and an object without a renderer both give a null sprite.
engine::SpritePtr SpriteOf(const engine::GameObject* go) {
  const auto* r = go ? go->Get<engine::SpriteRenderer>() : nullptr;
  return r ? r->sprite : nullptr;
}

constexpr TapChoice::Layout kMathsLayout{.options = 3,
                                         .rightShows = TapChoice::RightShows::kNothing,
                                         .wrong = TapChoice::Wrong::kSoundThenShake,
                                         .winClosesTappedOnly = true,
                                         .answersInLastWait = true,
                                         .winAfterPanel = true,
                                         .flagGatesTaps = true};

}  // namespace

// Only the address of `correct` is passed on: the base is built first, before this member gets its
// initial false.
MathsChoice::MathsChoice(std::string sceneName)
    : ChoiceRecords(std::move(sceneName), &correct, kMathsLayout) {
  range.outOfRange = MathsFrame::kOutOfRange;
  // A wrong tap during a win still sounds, shakes and is sent.
  round.wrongDuringWin = true;
}

void MathsChoice::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("question1", question1)
      .Field("question2", question2)
      .Field("answerBg", answerBg)
      .Field("answer", answer)
      .Field("option1Bg", option1Bg)
      .Field("option1", option1)
      .Field("option2Bg", option2Bg)
      .Field("option2", option2)
      .Field("option3Bg", option3Bg)
      .Field("option3", option3)
      .Field("optionPos", optionPos)
      .Field("backgroundsMove", backgroundsMove)
      .Field("fillsBlank", fillsBlank)
      .Field("rows", rows);
  frame.Describe(f);
  DescribeSets(f);
}

void MathsChoice::Start() {
  for (const MathsRow& row : rows) {
    // A name that matches nothing is logged and the scene still starts; ShowRow then uses the
    // row's fixed key, or never skips the row.
    if (!row.field.empty() && !Activity::KeyField(row.field)) {
      engine::Log::Error(sceneName() + ": a show row names no picture field '" + row.field + "'");
    }
    if (!row.skipIf.empty() && !Activity::FlagField(row.skipIf)) {
      engine::Log::Error(sceneName() + ": a show row names no blank flag '" + row.skipIf + "'");
    }
  }
  StartScene(frame.layout, {&optionPos});
}

engine::GameObject* MathsChoice::BlankOf(const Activity& activity) const {
  if (activity.isQuestion1) return question1;
  if (activity.isQuestion2) return question2;
  return nullptr;
}

engine::Routine MathsChoice::ShowPictures(int index) {
  // The copy lives in this routine's frame, so the reference each ShowRow holds stays valid across
  // its load.
  const Activity activity = At(index);
  for (const MathsRow& row : rows) co_await ShowRow(row, activity);
}

engine::Routine MathsChoice::ShowRow(const MathsRow& row, const Activity& activity) {
  if (const auto flag = Activity::FlagField(row.skipIf); flag && activity.*flag) co_return;
  if (row.option >= 1 && row.option <= 3) {
    // Options count from 1 and places from 0: option 2 takes optionPos[1]. optionPos must have an
    // entry for each option a row names. The move comes before the load, so it happens even if the
    // load fails.
    const engine::Vec3 at = optionPos[static_cast<std::size_t>(row.option - 1)];
    if (engine::GameObject* go = Picture(row.option - 1)) go->transform().SetPosition(at);
    engine::GameObject* bg = Background(row.option - 1);
    if (backgroundsMove && bg) bg->transform().SetPosition(at);
  }
  std::string key = row.key;
  // A known record field replaces the fixed key, even when the record's value is empty.
  if (const auto field = Activity::KeyField(row.field)) key = activity.*field;
  std::vector<engine::GameObject*> targets = row.targets;
  // The blank replaces the listed targets. With no blank the list is empty, yet the load is still
  // awaited.
  if (row.toBlank) {
    targets.clear();
    if (engine::GameObject* blank = BlankOf(activity)) targets.push_back(blank);
  }
  engine::SpritePtr sprite;
  co_await Load(key, sprite);
  if (!sprite) co_return;  // the targets stay as they were
  SetSpriteList(targets, sprite);
  // Alpha 0 leaves the renderer's colour alone; it does not reset a tint set earlier.
  if (row.tint.a > 0) {
    for (engine::GameObject* go : targets) {
      if (auto* r = go ? go->Get<engine::SpriteRenderer>() : nullptr) r->color = row.tint;
    }
  }
  SetFadingListState(targets, 1);
}

// The right option stays in view and fills the answer box or the blank.
void MathsChoice::ShowRight(int k) {
  engine::Log::Debug(sceneName() + ": option " + std::to_string(k + 1) + " is right");
  SetFadingState(Picture(k), 1);
  // With k = 1 the answer box takes the sprite of option2 and its background that of option2Bg; in
  // blank mode only the picture is copied.
  if (!fillsBlank) {
    SetSprite(answer, SpriteOf(Picture(k)));
    SetSprite(answerBg, SpriteOf(Background(k)));
  } else if (HasCurrent()) {
    const Activity& activity = At(currentActivity);
    SetSprite(BlankOf(activity), SpriteOf(Picture(k)));
  }
}

engine::Routine MathsChoice::ActivityWin() {
  co_await frame.Celebrate(*this, currentActivity);
  NextActivity();
}

}  // namespace lumora
