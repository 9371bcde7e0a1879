#pragma once

#include <string>
#include <vector>

#include "app/caregiver/lessons/timed_slides.h"

namespace lumora::engine {
class RawImage;
class RectTransform;
class VideoPlayer;
}  // namespace lumora::engine

namespace lumora {

// The good-manners lesson: the videos of one level, one after another. Each is asked of the
// video host, played in the video panel with its sound, and followed by the next when it ends;
// after the last the set-win sound ("victory") plays and the lesson closes. The pause panel of
// the timed lessons pauses the video and steps to the video before or after.
//
// A reply of the video host for a video that is no longer the current one is dropped, so the
// video the child chose is the one that plays.
class GoodMannersHabits : public TimedSlides {
 public:
  static constexpr const char* kSceneName = "GoodMannersHabits";

  // One video: its path on the video host (the request goes to the videoHostUrl setting joined
  // with it, so the access token reaches no other host).
  struct Activity {
    std::string videoUrl;
    void Describe(engine::Fields& f) { f.Field("videoUrl", videoUrl); }
  };

  // --- Scene data.
  // The video's rectangle: a VideoPlayer and the RawImage that draws its picture.
  engine::GameObject* videoPanel = nullptr;
  std::vector<Activity> _activitiesGMHLevel1, _activitiesGMHLevel2, _activitiesGMHLevel3,
      _activitiesGMHLevel4;

  // The chosen level's videos.
  std::vector<Activity> _activities;

  GoodMannersHabits() : TimedSlides(kSceneName) {}

  void Describe(engine::Fields& f) override;
  int ItemCount() const override { return static_cast<int>(_activities.size()); }

  // The player plays / pauses.
  void PlayActivity() override;
  void PauseActivity() override;
  void VideoStarted();
  void VideoFinished();
  void ReleaseTexture();

  engine::VideoPlayer* player() const { return player_; }
  engine::RawImage* image() const { return image_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void ChooseList(const std::string& lessonString) override;
  // Nothing to resolve: the videos come from the video host.
  std::optional<std::string> LabelToResolve() const override { return std::nullopt; }
  bool Timed() const override { return false; }
  // The video before stops and lets go of its picture, the loading display comes back, the
  // cover fades and the video host is asked for video `index`.
  engine::Routine ShowItem(int index) override;
  // Back stops the video first.
  void Leaving() override;
  std::string PictureOf(int) const override { return {}; }
  std::string AudioOf(int) const override { return {}; }

 private:
  engine::Routine GetVideo(std::string videoUrl, int index, int show);
  engine::Routine EnableTexture();
  engine::Routine DisableTexture();
  void ShowLoading(const char* text);

  engine::RectTransform* _rectTransform = nullptr;
  engine::VideoPlayer* player_ = nullptr;
  engine::RawImage* image_ = nullptr;
  std::string waitingText_;  // what the loading display says while a video is asked for
  int shows_ = 0;            // videos asked for, so the reply of an older one is dropped
  bool listening_ = false;
};

}  // namespace lumora
