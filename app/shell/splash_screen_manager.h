#pragma once

#include "app/core/services.h"
#include "engine/core/component.h"

namespace lumora::engine {
class RectTransform;
class VideoPlayer;
class RawImage;
}  // namespace lumora::engine

namespace lumora {

// The splash video that opens the app: it grows to fill its parent's height at 16:9, shows
// its picture once the video has started, and hands over to the home screen at its end.
class SplashScreenManager : public engine::Component {
 public:
  void Bind(engine::Methods& m) override;

  void VideoStarted();
  void VideoFinished();
  void EnableTexture();
  void DisableTexture();
  void ReleaseTexture();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Routine ShowPictureLater();

  Services _services;  // the controller's services
  engine::RectTransform* _rectTransform = nullptr;
  engine::VideoPlayer* video_ = nullptr;
  engine::RawImage* image_ = nullptr;
  bool bound_ = false;
};

}  // namespace lumora
