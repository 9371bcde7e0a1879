/*
 * Plays the splash panel: it sizes the video area, copies the video's picture to the image in each
 * step, and follows the player's start and end events. The start event shows the image after a
 * short wait; the end event leaves the splash screen and then releases the picture. Awake has to
 * find the player and image first, since the later steps use those pointers.
 */
#include "app/shell/splash_screen_manager.h"

#include "app/caregiver/video/video_area.h"
#include "app/core/panel_navigation.h"
#include "app/core/services.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"

namespace lumora {

void SplashScreenManager::Bind(engine::Methods& m) {
  m.Add("VideoStarted", [this] { VideoStarted(); });
  m.Add("VideoFinished", [this] { VideoFinished(); });
}

void SplashScreenManager::Awake() {
  _services = FindServices(engine());
  _rectTransform = gameObject().rectTransform();
  video_ = Get<engine::VideoPlayer>();
  image_ = Get<engine::RawImage>();
}

void SplashScreenManager::OnEnable() {
  // Grows in 16:9 steps until it fills its parent's height (less a margin of 27).
  if (_rectTransform && gameObject().parent() && gameObject().parent()->rectTransform()) {
    GrowVideoArea(*_rectTransform, gameObject().parent()->rectTransform()->size().y);
  }
  // bound_ keeps the listeners from being added twice, which would run each handler twice per
  // event.
  if (video_ && !bound_) {
    video_->started.AddListener([this] { VideoStarted(); });
    video_->loopPointReached.AddListener([this] { VideoFinished(); });
    bound_ = true;
  }
}

void SplashScreenManager::OnDisable() {
  if (video_ && bound_) {
    // This clears the whole listener list of both events, not just the two handlers added in
    // OnEnable.
    video_->started.RemoveAllListeners();
    video_->loopPointReached.RemoveAllListeners();
    bound_ = false;
  }
}

void SplashScreenManager::Update() { ShowVideoPicture(image_, video_); }

engine::Routine SplashScreenManager::ShowPictureLater() {
  co_await engine::Seconds(0.05);
  EnableTexture();
}

void SplashScreenManager::VideoStarted() { StartRoutine(ShowPictureLater()); }

void SplashScreenManager::VideoFinished() {
  // The panel is left first, and the picture is released 0.1 s later.
  if (_services.controller) _services.navigation->SplashScreenFinished();
  // The panel is off by now; its routines end with it, so the owner is the controller.
  if (_services.controller) {
    engine::RawImage* image = image_;
    engine::VideoPlayer* video = video_;
    // The pointers go in as parameters because those are copied into the coroutine's frame;
    // captures would live in the lambda object, which is gone after this statement.
    _services.host->StartRoutine(
        [](engine::RawImage* i, engine::VideoPlayer* v) -> engine::Routine {
          co_await engine::Seconds(0.1);
          ReleaseVideoPicture(i, v);
        }(image, video));
  }
}

void SplashScreenManager::EnableTexture() {
  if (image_) image_->SetEnabled(true);
}

void SplashScreenManager::DisableTexture() {
  if (image_) image_->SetEnabled(false);
}

void SplashScreenManager::ReleaseTexture() {
  if (video_) video_->ReleaseTexture();
  if (image_) image_->texture.reset();
}

}  // namespace lumora
