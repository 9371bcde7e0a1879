/*
 * Plays one spinner record as a wheel of eight slices. ShowItem shuffles the pictures onto the
 * slices and sets ready_, without which PressSpin does nothing. A press picks a slice not yet
 * done, and Update then turns the wheel through a fast, a slow and a finishing phase until it
 * meets that slice's angle, where Stop shows the picture and counts the spin. When every slice is
 * done, the next press raises allDone, and Update starts ActivityWin, which leaves through Back.
 */
#include "app/caregiver/lessons/spinners.h"

#include <cmath>

#include "app/activities/common/activity_host.h"
#include "app/motion/fading_sprite.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"
#include "engine/world2d/world_pointer.h"

namespace lumora {

namespace {
constexpr float kFastSpeed = 15;      // degrees a frame
constexpr float kFastSeconds = 1;     // the one timed phase
// From 15 degrees the speed falls to 9.9, 6.53, 4.31, 2.85, 1.88, 1.24 and 0.82, so the slow phase
// lasts seven frames and the finishing phase creeps at about 0.82 degrees a frame.
constexpr float kSlowing = 0.66f;     // each slow frame keeps this much of the speed
constexpr float kFinishBelow = 0.88f;  // the slow phase ends under this speed
// Must stay above the creeping speed, or a frame could step over the window. At a target of 0 only
// angles from 0 up to 1 match, a window one degree wide, which a step of 0.82 still cannot miss.
constexpr float kStopWithin = 1;      // degrees from the slice's angle

engine::SpriteRenderer* RendererOf(engine::GameObject* go) {
  return go ? go->Get<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void Spinners::Describe(engine::Fields& f) {
  LessonScene::Describe(f);
  f.Field("spinnerWheel", spinnerWheel)
      .Field("spinnerArrow", spinnerArrow)
      .Field("slices", slices)
      .Field("sliceAngles", sliceAngles)
      .Field("spin", spin)
      .Field("spriteSpin", spriteSpin)
      .Field("spriteSpinEmpty", spriteSpinEmpty)
      .Field("instructionTitle", instructionTitle);
  for (int k = 1; k <= kSpinners; ++k) {
    f.Field("_activitiesSpinner" + std::to_string(k),
            _activitiesSpinner[static_cast<std::size_t>(k - 1)]);
  }
}

void Spinners::ChooseList(const std::string& lessonString) {
  // Set first and overwritten on a match, so "spinner3" ends with entry 2 and an unknown string
  // keeps entry 0. The list is copied, so the later shuffle leaves the scene data in its order.
  _activities = _activitiesSpinner[0];  // any other string: the first spinner
  for (int k = 1; k <= kSpinners; ++k) {
    if (lessonString == "spinner" + std::to_string(k)) {
      _activities = _activitiesSpinner[static_cast<std::size_t>(k - 1)];
    }
  }
}

engine::Routine Spinners::ShowItem(int index) {
  // Started before the check, so the cover fades even when the wheel turns out to be incomplete.
  StartRoutine(TransitionFade());
  if (_activities.empty() || _activities[0].options.size() < kSlices ||
      slices.size() < kSlices || sliceAngles.size() < kSlices) {
    // Not a whole wheel: the loading display stays, Spin does nothing and Back leaves.
    engine::Log::Info("Spinners: the spinner has fewer than eight pictures");
    co_return;
  }
  for (engine::GameObject* go : {spinnerWheel, spin, spinnerArrow}) {
    if (go) go->SetActive(true);
  }
  Activity& r = _activities[0];
  // The first eight after the shuffle are used; with ten options, two are left out this time.
  Shuffle(r.options);
  _thisSpinner.clear();
  // Slice and angle stay paired by index; only the pictures are shuffled, so the angles still fit
  // the wheel.
  for (std::size_t i = 0; i < kSlices; ++i) _thisSpinner.push_back({slices[i], sliceAngles[i]});
  for (std::size_t i = 0; i < kSlices; ++i) {
    engine::SpritePtr sprite;
    // Pictures load one after another, and ready_ is set after the last, so no spin starts on a
    // half-filled wheel.
    co_await LoadSprite(r.options[i], sprite);
    engine::GameObject* face = slices[i]->childCount() > 0 ? slices[i]->Child(0) : nullptr;
    auto* renderer = RendererOf(face);
    if (!sprite || !renderer) continue;  // the slice keeps its scene picture
    renderer->sprite = sprite;
    renderer->color = r.optionTint;
    if (auto* fade = face->Get<FadingSprite>()) fade->FadeIn(0.5f);
  }
  StopLoadingPlaying();
  InitFinished();
  ready_ = true;
  co_await engine::Seconds(0.25);
  if (confetti && confetti->activeSelf()) confetti->SetActive(false);
}

float Spinners::WheelAngle() const {
  if (!spinnerWheel) return 0;
  float z = std::fmod(spinnerWheel->transform().localEulerAngles().z, 360.0f);
  // fmod keeps the sign, so -30 becomes 330. A tiny negative value can round up to exactly 360
  // when 360 is added, which the next line turns into 0 to keep the range half-open.
  if (z < 0) z += 360;
  return z >= 360 ? 0 : z;
}

void Spinners::Turn(float degrees) {
  if (!spinnerWheel) return;
  engine::Vec3 e = spinnerWheel->transform().localEulerAngles();
  e.z = std::fmod(e.z + degrees, 360.0f);
  spinnerWheel->transform().SetLocalEulerAngles(e);
}

void Spinners::SetSpinSprite(const engine::SpritePtr& sprite) {
  if (auto* r = RendererOf(spin)) r->sprite = sprite;
}

void Spinners::PressSpin() {
  // Not before the wheel is whole, and never once the lesson closes: its close runs once.
  if (!ready_ || closing()) return;
  // Every slice is done, so no free one is left to draw; the press asks for the end instead of a
  // spin.
  if (spinNumber == static_cast<int>(_thisSpinner.size())) {
    allDone = true;
    return;
  }
  int index = rng.Range(static_cast<int>(_thisSpinner.size()));
  // Draws again until the slice is free. This ends because Stop marks a slice done and raises
  // spinNumber together, so a count below the size means one is still free.
  while (_thisSpinner[static_cast<std::size_t>(index)].done) {
    index = rng.Range(static_cast<int>(_thisSpinner.size()));
  }
  targetSliceIndex = index;
  targetAngle = _thisSpinner[static_cast<std::size_t>(index)].angle;
  // Reset for each spin, since the slow phase left it at about 0.82.
  rotSpeed = kFastSpeed;
  isSpinning = true;
  constantSpeedPhase = true;
  SetSpinSprite(spriteSpinEmpty);
  if (picture) {
    if (auto* fade = picture->Get<FadingSprite>()) fade->FadeOut(0.5f);
  }
  if (instructionTitle) instructionTitle->gameObject().SetActive(false);
}

void Spinners::Stop() {
  finishSpeedPhase = false;
  isSpinning = false;
  SetSpinSprite(spriteSpin);
  const Activity& r = _activities[0];
  if (instructionTitle) {
    instructionTitle->text = r.question;
    instructionTitle->gameObject().SetActive(true);
  }
  // The slice's own renderer is its done mark, while its first child carries the picture.
  SpinnerSlices& target = _thisSpinner[static_cast<std::size_t>(targetSliceIndex)];
  engine::GameObject* face = target.slice->childCount() > 0 ? target.slice->Child(0) : nullptr;
  if (auto* big = RendererOf(picture)) {
    // Copied from the slice rather than from the record, so the large picture matches the wheel
    // even where a load failed and the scene picture stayed.
    if (auto* small = RendererOf(face)) big->sprite = small->sprite;
    big->color = r.optionTint;
    if (auto* fade = picture->Get<FadingSprite>()) fade->FadeIn(0.5f);
  }
  target.done = true;
  if (auto* mark = RendererOf(target.slice)) mark->SetEnabled(true);
  ++spinNumber;
}

void Spinners::Update() {
  // The pointer is read only while the wheel stands still, so a press during a spin is ignored and
  // the target cannot change midway.
  if (!isSpinning) {
    engine::GameObject* pressed =
        engine().service<engine::WorldPointer>().PressedIn(gameObject().scene());
    if (pressed && pressed->name() == kSpinName) PressSpin();
  }
  if (isSpinning) {
    if (constantSpeedPhase) {
      Turn(rotSpeed);
      spinTime += static_cast<float>(engine().time().deltaTime);
      if (spinTime >= kFastSeconds) {
        constantSpeedPhase = false;
        slowSpeedPhase = true;
        spinTime = 0;
      }
    } else if (slowSpeedPhase) {
      Turn(rotSpeed);
      rotSpeed *= kSlowing;
      if (rotSpeed < kFinishBelow) {
        slowSpeedPhase = false;
        finishSpeedPhase = true;
      }
    } else if (finishSpeedPhase) {
      Turn(rotSpeed);
      // The wheel stops by angle, not by time: it creeps on until the target slice comes round.
      if (std::abs(WheelAngle() - targetAngle) < kStopWithin) Stop();
    }
  }
  if (allDone) {
    // Lowered before the routine starts, so one request gives one ending.
    allDone = false;
    StartRoutine(ActivityWin());
  }
  FinishFrame();
}

engine::Routine Spinners::ActivityWin() {
  ready_ = false;  // the end is under way: Spin does nothing more
  co_await engine::Seconds(0.25);
  // The lesson may have begun to close during the wait; going on would play the sound and call
  // Back a second time.
  if (closing()) co_return;
  if (picture) {
    if (auto* fade = picture->Get<FadingSprite>()) fade->FadeOut(0.5f);
  }
  if (_gameManager) _gameManager->PlaySetWinAudio();
  Back();
}

}  // namespace lumora
