#pragma once

#include <cstdint>
#include <string>

#include "app/caregiver/back_button_screen.h"
#include "app/caregiver/video/video_host_client.h"
#include "engine/assets/sprite.h"
#include "engine/ui/pointer_handlers.h"

namespace lumora::engine {
class RawImage;
class RectTransform;
class VideoPlayer;
}  // namespace lumora::engine

namespace lumora {

// The demonstration-video player: asks the video host where GameManager.dmVideo plays from,
// plays it in the video area with a seek bar and a pause/play overlay, and goes back to the
// list when it ends or is left. The overlay is this object's second child.
//
// A reply that comes after the video was left, or for an opening that is no longer the
// current one, is dropped.
class DMVideoManager : public BackButtonScreen {
 public:
  engine::GameObject* loading = nullptr;      // shown until the video's address is known
  engine::GameObject* loadingText = nullptr;  // its text (a Text), also telling what failed
  engine::GameObject* videoPanel = nullptr;   // the VideoPlayer, its RawImage and rectangle
  engine::SpritePtr play, pause;              // the overlay's two pictures
  engine::GameObject* seekbarBg = nullptr;
  engine::GameObject* seekbarProgress = nullptr;  // a horizontally filled Image

  // What the loading display says.
  static constexpr const char* kLoadingText = "Loading the video...";
  static constexpr const char* kNoTokenText = VideoLink::kNoTokenText;
  static constexpr const char* kNotFetchedText = VideoLink::kNotFetchedText;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // The back button, the back key and the video's end: stops the video and goes back to the
  // list half a second later.
  void Back();
  // The overlay's button: pauses (showing "play") or plays on (hiding the overlay).
  void PausePlay();
  // A tap on the video while it plays: shows the overlay, or hides it when it shows.
  void ShowPausePlay();
  // A press or drag at a screen point: seeks to that place along the seek bar.
  void TrySkip(const engine::PointerEvent& e);
  // Seeks to a fraction (0 to 1) of the video.
  void SkipToPercent(float prcnt);
  void VideoStarted();
  void VideoFinished();
  void ReleaseTexture();
  void MoveInUI() { BackButtonScreen::MoveInUI(); }
  void MoveOutUI() { BackButtonScreen::MoveOutUI(); }

  engine::VideoPlayer* player() const { return player_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine GetVideo(std::string videoUrl, uint64_t opening);
  engine::Routine EnableTexture();
  engine::Routine DisableTexture();
  engine::Routine DeactivatePausePlay();
  void ShowLoading(const std::string& text);
  void HideOverlay();
  engine::GameObject* overlay() const;

  engine::RectTransform* _rectTransform = nullptr;
  engine::VideoPlayer* player_ = nullptr;
  engine::RawImage* image_ = nullptr;
  bool listening_ = false;
  // Counts the openings and leavings: a reply whose opening is no longer current is dropped.
  uint64_t opening_ = 0;
};

}  // namespace lumora
