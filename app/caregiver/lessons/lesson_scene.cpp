/*
 * Runs a lesson from its start to its close, while subclasses supply the items. StartLesson
 * chooses the list and the audio source and waits for the label; LabelResolved then slides the
 * buttons in and asks ShowItem for the current item, and StepItem asks again after moving
 * currentActivity. Shows may overlap, so LoadItem numbers its runs and an older one gives up after
 * its next wait. Once Back has set closing_, steps do nothing and the host is asked to close the
 * lesson. A subclass calls StartLesson before it uses audioSource, and FinishFrame in its update
 * so that the back key works.
 */
#include "app/caregiver/lessons/lesson_scene.h"

#include "app/activities/common/back_key.h"
#include "app/activities/common/lesson_host.h"
#include "app/motion/fading_image.h"
#include "app/motion/fading_sprite.h"
#include "app/motion/moving_ui.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/ui/image.h"

namespace lumora {

LessonScene::LessonScene(std::string sceneName) : sceneName_(std::move(sceneName)) {}

void LessonScene::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("picture", picture)
      .Field("buttonPrevious", buttonPrevious)
      .Field("buttonNext", buttonNext)
      .Field("buttonAudioToggle", buttonAudioToggle)
      .Field("toggleOn", toggleOn)
      .Field("toggleOff", toggleOff);
}

void LessonScene::Bind(engine::Methods& m) {
  ParentSet::Bind(m);
  m.Add("Back", [this] { Back(); });
  m.Add("Speaker", [this] { Speaker(); });
  m.Add("ToggleAudio", [this] { ToggleAudio(); });
  m.Add("MoveInUI", [this] { SlideButtonsIn(); });
  m.Add("MoveOutUI", [this] { SlideButtonsOut(); });
}

bool LessonScene::StartLesson() {
  if (!InitGameManager()) return false;
  SetCurrentScene(sceneName_);
  InitLoadingAnimation();  // the loading display animates until the first item shows
  ChooseList(lessonHost() ? lessonHost()->LessonCategory(sceneName_) : std::string());
  audioSource = Get<engine::AudioSource>();
  if (!audioSource) audioSource = &gameObject().Add<engine::AudioSource>();
  // The list is already chosen here, because the routine ends in LabelResolved, which shows an
  // item of it. With nullopt nothing follows, and the subclass has to show its first item itself.
  if (std::optional<std::string> toResolve = LabelToResolve()) {
    StartRoutine(ResolveLabelThenStart(std::move(*toResolve)));
  }
  return true;
}

LessonHost* LessonScene::lessonHost() const { return dynamic_cast<LessonHost*>(_gameManager); }

engine::Routine LessonScene::ResolveLabelThenStart(std::string which) {
  resolvedLabel_ = which;
  auto located = engine().service<engine::AssetCatalogue>().ResolveLocations(which);
  co_await engine::Await(located);  // whatever the outcome, the lesson starts
  LabelResolved();
}

void LessonScene::LabelResolved() {
  SlideButtonsIn();
  StartRoutine(ShowItem(currentActivity));
}

void LessonScene::SlideButtonsIn() {
  for (engine::GameObject* b : SlidingButtons()) {
    if (auto* m = b ? b->Get<MovingUI>() : nullptr) m->MoveIn(0.25f);
  }
}

void LessonScene::SlideButtonsOut() {
  for (engine::GameObject* b : SlidingButtons()) {
    if (auto* m = b ? b->Get<MovingUI>() : nullptr) m->MoveOut(0.25f);
  }
}

// The result is written through a reference after a wait, so the caller has to await this routine
// and keep `out` alive until it ends.
engine::Routine LessonScene::LoadSprite(const std::string& key, engine::SpritePtr& out) {
  auto load = engine().service<engine::AssetCatalogue>().LoadSprite(key);
  co_await engine::Await(load);
  out = load->succeeded() ? load->value : nullptr;
}

engine::Routine LessonScene::LoadClip(const std::string& key, engine::AudioClipPtr& out) {
  auto load = engine().service<engine::AssetCatalogue>().LoadAudio(key);
  co_await engine::Await(load);
  out = load->succeeded() ? load->value : nullptr;
}

engine::Routine LessonScene::LoadItem(std::string pictureKey, std::string audioKey, bool* current) {
  // If this run is number 5 and a step starts number 6 while the picture loads, 5 != 6 ends this
  // run and `current` stays false. The pointer has to stay valid until the routine ends, which
  // ShowAndPlay ensures by awaiting it.
  const int show = ++showCount_;
  *current = false;
  StartRoutine(TransitionFade());
  engine::SpritePtr sprite;
  co_await LoadSprite(pictureKey, sprite);
  if (show != showCount_) co_return;
  if (sprite && picture) {
    SetSprite(picture, sprite);
    if (auto* fade = picture->Get<FadingSprite>()) fade->FadeIn(0.5f);
  } else if (!sprite) {
    engine::Log::Info(sceneName_ + ": picture '" + pictureKey + "' did not load");
  }
  engine::AudioClipPtr clip;
  co_await LoadClip(audioKey, clip);
  // The clip's load is a second wait, so the number is checked again; without that a late clip
  // could replace the one of a newer item.
  if (show != showCount_) co_return;
  if (clip && audioSource) {
    audioSource->Stop();  // a held clip of the item before is let go
    audioSource->clip = clip;
    ClipLoaded(clip);
  } else if (!clip) {
    engine::Log::Info(sceneName_ + ": clip '" + audioKey + "' did not load");
  }
  StopLoadingPlaying();
  InitFinished();
  // A newer show can also start during this wait, so `current` is settled after it.
  co_await engine::Seconds(0.25);
  *current = show == showCount_;
}

void LessonScene::ShowSwitch(engine::GameObject* button, bool on) {
  if (auto* image = button ? button->Get<engine::Image>() : nullptr) {
    image->sprite = on ? toggleOn : toggleOff;
  }
}

void LessonScene::ToggleAudio() {
  audioOn = !audioOn;
  ShowSwitch(buttonAudioToggle, audioOn);
  if (audioSource) audioSource->SetVolume(audioOn ? 1.0f : 0.0f);
}

void LessonScene::ReplayClip() {
  if (audioSource && audioSource->clip) audioSource->Play();
}

engine::Routine LessonScene::ShowAndPlay(std::string pictureKey, std::string audioKey) {
  bool current = false;
  co_await LoadItem(std::move(pictureKey), std::move(audioKey), &current);
  // LoadItem does not look at closing_, so a Back during the load is caught here, before the clip
  // would start under the departing buttons.
  if (!current || closing_) co_return;
  if (confetti && confetti->activeSelf()) confetti->SetActive(false);
  if (audioSource) audioSource->Play();
}

void LessonScene::OpenOverlay(engine::GameObject* panel) {
  if (!panel) return;
  ++overlayCloses_[panel];  // a close still waiting to switch the panel off gives way
  panel->SetActive(true);
  if (auto* fade = panel->Get<FadingImage>()) fade->FadeIn(0.5f);
  if (panel->childCount() > 0) {
    if (auto* m = panel->Child(0)->Get<MovingUI>()) m->MoveIn(0.25f);
  }
}

void LessonScene::CloseOverlay(engine::GameObject* panel) {
  if (!panel) return;
  if (panel->childCount() > 0) {
    if (auto* m = panel->Child(0)->Get<MovingUI>()) m->MoveOut(0.25f);
  }
  if (auto* fade = panel->Get<FadingImage>()) fade->FadeOut(0.5f);
  StartRoutine(DeactivateOverlay(panel, ++overlayCloses_[panel]));
}

engine::Routine LessonScene::DeactivateOverlay(engine::GameObject* panel, int close) {
  // A first opening makes the panel's count 1 and closing makes it 2. Reopened within the half
  // second, the count is 3, so this routine finds 2 != 3 and leaves the panel on.
  co_await engine::Seconds(0.5);
  if (close == overlayCloses_[panel]) panel->SetActive(false);
}

void LessonScene::UpdatePaging() {
  // With three items last is 2: item 0 shows just next, item 1 both, item 2 just previous. With
  // none last is -1 and both buttons are hidden.
  const int last = ItemCount() - 1;
  if (buttonPrevious) buttonPrevious->SetActive(currentActivity > 0 && last >= 0);
  if (buttonNext) buttonNext->SetActive(currentActivity < last);
}

void LessonScene::StepItem(int delta) {
  // Stepping does not wrap round: past either end the call does nothing. A show still loading is
  // not stopped here.
  if (closing_ || !HasItem(currentActivity + delta)) return;
  currentActivity += delta;
  StartRoutine(ShowItem(currentActivity));
}

void LessonScene::FinishFrame() {
  PlayingAnimation();
  if (engine().service<BackKey>().TakenBy(*this)) Back();
}

void LessonScene::Back() {
  if (closing_) return;
  // Set before Leaving, so whatever the lesson stops there already sees closing() as true. It is
  // not reset, which makes a second Back return at once.
  closing_ = true;
  Leaving();
  SlideButtonsOut();
  StartRoutine(CloseLater());
}

engine::Routine LessonScene::CloseLater() {
  // The buttons take 0.25 s to slide out, so they are gone before the host closes the lesson.
  co_await engine::Seconds(0.5);
  if (LessonHost* host = lessonHost()) host->CloseLesson(sceneName_);
}

}  // namespace lumora
