#include "app/caregiver/lessons/calm_pages.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace lumora {

void CalmPages::Describe(engine::Fields& f) {
  LessonScene::Describe(f);
  f.Field("_audioClip", _audioClip);
}

void CalmPages::Bind(engine::Methods& m) {
  LessonScene::Bind(m);
  m.Add("Previous", [this] { Previous(); });
  m.Add("Next", [this] { Next(); });
  m.Add("PlayActivity", [this] { PlayActivity(); });
}

std::vector<engine::GameObject*> CalmPages::SlidingButtons() const {
  return {buttonBack, buttonAudioToggle, buttonPrevious, buttonNext};
}

void CalmPages::LabelResolved() {
  LessonScene::LabelResolved();
  UpdatePaging();
  if (HasItem(0)) PlayActivity();  // with no pages there is nothing to play over
}

void CalmPages::PlayActivity() {
  if (!audioSource || musicStarted_) return;  // paging never starts it again
  musicStarted_ = true;
  audioSource->clip = _audioClip;
  audioSource->loop = true;
  audioSource->Play();
}

engine::Routine CalmPages::ShowItem(int index) {
  StartRoutine(TransitionFade());
  if (!HasItem(index)) co_return;  // no pages: the loading display stays and Back leaves
  UpdatePaging();
  co_await ShowPage(index);
  StopLoadingPlaying();
  InitFinished();
  co_await engine::Seconds(0.25);
  if (confetti && confetti->activeSelf()) confetti->SetActive(false);
}

}  // namespace lumora
