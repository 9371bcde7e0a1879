/*
 * Plays one demonstration video per opening. OnEnable takes the path from the navigation's
 * dmVideo, GetVideo awaits the host's reply and starts the player, and Update carries the current
 * picture and the progress to the screen each frame. The routines and the leaving code share
 * opening_, which tells a late reply from a current one. The video's end, the back key and the
 * back button all meet in Back, which stops the player before the page is handed over.
 */
#include "app/caregiver/video/dm_video_manager.h"

#include <algorithm>
#include <cmath>

#include "app/caregiver/video/video_area.h"
#include "app/core/panel_navigation.h"
#include "app/core/services.h"
#include "app/motion/fading_image.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/methods.h"
#include "engine/core/rect_transform.h"
#include "engine/main/engine.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"

namespace lumora {

namespace {
// Passed to the fades and also awaited, in seconds, before the overlay is switched off, so that
// the object stays active while it fades.
constexpr float kOverlayFade = 0.5f;
}  // namespace

void DMVideoManager::Describe(engine::Fields& f) {
  BackButtonScreen::Describe(f);
  f.Field("loading", loading)
      .Field("loadingText", loadingText)
      .Field("videoPanel", videoPanel)
      .Field("play", play)
      .Field("pause", pause)
      .Field("seekbarBg", seekbarBg)
      .Field("seekbarProgress", seekbarProgress);
}

void DMVideoManager::Bind(engine::Methods& m) {
  m.Add("Back", [this] { Back(); });
  m.Add("PausePlay", [this] { PausePlay(); });
  m.Add("ShowPausePlay", [this] { ShowPausePlay(); });
  m.Add("ReleaseTexture", [this] { ReleaseTexture(); });
  m.Add("VideoStarted", [this] { VideoStarted(); });
  m.Add("VideoFinished", [this] { VideoFinished(); });
  m.Add("MoveInUI", [this] { MoveInUI(); });
  m.Add("MoveOutUI", [this] { MoveOutUI(); });
}

void DMVideoManager::Awake() {
  BackButtonScreen::Awake();
  if (videoPanel) {
    _rectTransform = videoPanel->rectTransform();
    player_ = videoPanel->Get<engine::VideoPlayer>();
    image_ = videoPanel->Get<engine::RawImage>();
  }
}

void DMVideoManager::Start() {
  // Once, the first time the player shows.
  engine::GameObject* parent = videoPanel ? videoPanel->parent() : nullptr;
  if (_rectTransform && parent && parent->rectTransform()) {
    GrowVideoArea(*_rectTransform, parent->rectTransform()->size().y);
  }
}

engine::GameObject* DMVideoManager::overlay() const {
  // Children count from 0, so the second one exists only when there are at least two. Callers
  // check for null.
  return gameObject().children().size() > 1 ? gameObject().Child(1) : nullptr;
}

void DMVideoManager::OnEnable() {
  BackButtonScreen::OnEnable();  // the back button slides in (MoveInUI)
  // Raised before GetVideo starts, so that the routine gets the new number. For example, the first
  // opening makes it 1 and GetVideo keeps 1; Back makes it 2, and a reply arriving then finds 1 !=
  // 2 and is dropped.
  ++opening_;
  if (auto* bar = seekbarProgress ? seekbarProgress->Get<engine::Image>() : nullptr) {
    bar->SetFillAmount(0);
  }
  if (engine::GameObject* o = overlay()) {
    // Hidden, and taking no taps, whatever state the last video left it in.
    if (auto* button = o->Get<engine::Button>()) button->interactable = false;
    if (auto* fade = o->Get<FadingImage>()) fade->FadeOut(0.3f);
    if (o->activeSelf()) StartRoutine(DeactivatePausePlay());
  }
  // The flag keeps the pair of listeners from being added twice, which would run VideoStarted and
  // VideoFinished twice per event. OnDisable removes them and clears it.
  if (player_ && !listening_) {
    player_->started.AddListener([this] { VideoStarted(); });
    player_->loopPointReached.AddListener([this] { VideoFinished(); });
    listening_ = true;
  }
  ShowLoading(kLoadingText);
  if (_services.controller && !_services.navigation->dmVideo.empty()) {
    StartRoutine(GetVideo(_services.navigation->dmVideo, opening_));
  }
}

void DMVideoManager::OnDisable() {
  ++opening_;  // whatever was still on its way is for an opening that has ended
  if (player_ && listening_) {
    player_->started.RemoveAllListeners();
    player_->loopPointReached.RemoveAllListeners();
    listening_ = false;
  }
  BackButtonScreen::OnDisable();
}

void DMVideoManager::Update() {
  ShowVideoPicture(image_, player_);
  if (player_ && seekbarProgress) {
    const int64_t count = player_->frameCount();
    // The count is a divisor, so the bar keeps its fill while the count is 0. A negative frame
    // number counts as 0. Frame 150 of 600 fills 0.25 of the bar.
    if (count > 0) {
      auto* bar = seekbarProgress->Get<engine::Image>();
      const int64_t at = std::max<int64_t>(player_->frame(), 0);
      if (bar) bar->SetFillAmount(static_cast<float>(at) / static_cast<float>(count));
    }
  }
  if (BackPressed()) Back();
}

void DMVideoManager::ShowLoading(const std::string& text) {
  if (loading) loading->SetActive(true);
  if (loadingText) {
    loadingText->SetActive(true);
    if (auto* t = loadingText->Get<engine::Text>()) t->text = text;
  }
}

// The path is taken by value because the routine outlives the call: Back clears dmVideo while the
// reply may still be awaited, and a reference would then read the cleared text.
engine::Routine DMVideoManager::GetVideo(std::string videoUrl, uint64_t opening) {
  auto reply = VideoHostClient(engine()).Fetch(videoUrl);
  co_await engine::Await(reply);
  if (opening != opening_) {
    engine::Log::Debug("video host: a reply for a video no longer asked for is dropped");
    co_return;
  }
  const VideoLink& answer = reply->value;
  // On trouble the loading display stays up with the new text and the player is left untouched; it
  // is hidden only once there is a link to play.
  if (const char* trouble = answer.Trouble()) {
    ShowLoading(trouble);
    co_return;
  }
  if (!player_) co_return;
  player_->SetUrl(answer.link);
  if (loading && loading->activeSelf()) loading->SetActive(false);
  if (loadingText && loadingText->activeSelf()) loadingText->SetActive(false);
  player_->Play();
  co_await engine::Seconds(1);
  StartRoutine(EnableTexture());
}

engine::Routine DMVideoManager::EnableTexture() { return EnableVideoPictureLater(image_); }

engine::Routine DMVideoManager::DisableTexture() {
  return ReleaseVideoPictureLater(image_, player_);
}

void DMVideoManager::ReleaseTexture() { ReleaseVideoPicture(image_, player_); }

void DMVideoManager::VideoStarted() { StartRoutine(EnableTexture()); }

void DMVideoManager::VideoFinished() { Back(); }

void DMVideoManager::TrySkip(const engine::PointerEvent& e) {
  engine::RectTransform* bar = seekbarProgress ? seekbarProgress->rectTransform() : nullptr;
  engine::Vec2 local;
  // A point that cannot be mapped into the bar's plane is ignored, so the video stays where it is.
  if (!bar || !bar->ScreenPointToLocal(e.position, local)) return;
  const engine::Rect r = bar->rect();
  const float width = r.max.x - r.min.x;
  // Measured from the rectangle's left edge, since local x need not start at 0: with edges at -100
  // and 100, a local x of 50 gives (50 + 100) / 200 = 0.75. A drag past either end stays at 0 or
  // 1, and a bar without width gives 0 instead of a division by zero.
  const float fraction = width == 0 ? 0.0f : std::clamp((local.x - r.min.x) / width, 0.0f, 1.0f);
  SkipToPercent(fraction);
}

void DMVideoManager::SkipToPercent(float prcnt) {
  if (!player_) return;
  const int64_t count = player_->frameCount();
  if (count <= 0) return;
  const float f = std::clamp(prcnt, 0.0f, 1.0f);
  // Multiplied as a double, because a float cannot hold every whole number above 16777216. A
  // fraction of 0.75 of 600 frames seeks to frame 450; a partial frame is cut off.
  player_->SeekFrame(static_cast<int64_t>(std::trunc(static_cast<double>(count) * f)));
}

engine::Routine DMVideoManager::DeactivatePausePlay() {
  co_await engine::Seconds(kOverlayFade);
  // Looked up again after the wait, so no pointer fetched before it is used.
  if (engine::GameObject* o = overlay()) o->SetActive(false);
}

void DMVideoManager::HideOverlay() {
  engine::GameObject* o = overlay();
  if (!o) return;
  // The button goes off at once, while the object stays active for the fade. That is why
  // ShowPausePlay tests both flags before it treats the overlay as shown.
  if (auto* button = o->Get<engine::Button>()) button->interactable = false;
  if (auto* fade = o->Get<FadingImage>()) fade->FadeOut(kOverlayFade);
  StartRoutine(DeactivatePausePlay());
}

void DMVideoManager::ShowPausePlay() {
  // While the video is paused a tap ends here, so the overlay keeps showing the play picture until
  // PausePlay resumes the video.
  if (!player_ || !player_->isPlaying()) return;
  engine::GameObject* o = overlay();
  if (!o) return;
  auto* button = o->Get<engine::Button>();
  if (button && button->interactable && o->activeSelf()) {
    HideOverlay();
    return;
  }
  o->SetActive(true);
  if (button) button->interactable = true;
  if (auto* image = o->Get<engine::Image>()) image->sprite = pause;
  if (auto* fade = o->Get<FadingImage>()) fade->FadeIn(kOverlayFade);
}

void DMVideoManager::PausePlay() {
  if (!player_) return;
  engine::GameObject* o = overlay();
  if (player_->isPlaying()) {
    player_->Pause();
    if (auto* image = o ? o->Get<engine::Image>() : nullptr) image->sprite = play;
    return;
  }
  player_->Play();
  HideOverlay();
}

void DMVideoManager::Back() {
  if (player_) player_->Stop();
  // The picture is let go 0.1 s later, which falls before the half-second hand-over closes the
  // page.
  StartRoutine(DisableTexture());
  // Emptied so that a later opening does not fetch this video again unless the list sets a path
  // first.
  if (_services.controller) _services.navigation->dmVideo.clear();
  ++opening_;  // a reply still on its way is for a video that was left
  HandOver(0.5, [](const Services& g) { g.navigation->CloseDMVideo(); });
}

}  // namespace lumora
