/*
 * Plays the videos of one chosen list one at a time, each through a link asked of the video host.
 * ShowItem closes the video before, brings the loading display back and starts GetVideo, which
 * waits for the reply, gives its link to the player and plays it. When the player reports the end,
 * VideoFinished hands over to ActivityWin. The number shows_ ties these steps together: a new show
 * and the leaving both raise it, and a GetVideo that wakes up holding an older number stops there.
 */
#include "app/caregiver/lessons/good_manners_habits.h"

#include "app/caregiver/video/video_area.h"
#include "app/caregiver/video/video_host_client.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/main/engine.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"

namespace lumora {

void GoodMannersHabits::Describe(engine::Fields& f) {
  TimedSlides::Describe(f);
  f.Field("videoPanel", videoPanel)
      .Field("_activitiesGMHLevel1", _activitiesGMHLevel1)
      .Field("_activitiesGMHLevel2", _activitiesGMHLevel2)
      .Field("_activitiesGMHLevel3", _activitiesGMHLevel3)
      .Field("_activitiesGMHLevel4", _activitiesGMHLevel4);
}

void GoodMannersHabits::Awake() {
  TimedSlides::Awake();
  if (videoPanel) {
    _rectTransform = videoPanel->rectTransform();
    player_ = videoPanel->Get<engine::VideoPlayer>();
    image_ = videoPanel->Get<engine::RawImage>();
  }
  // The scene's own waiting text is kept here because ShowLoading writes trouble messages into the
  // same text object; ShowItem puts the kept text back for the next video.
  if (auto* text = loadingText ? loadingText->Get<engine::Text>() : nullptr) {
    waitingText_ = text->text;
  }
}

void GoodMannersHabits::ChooseList(const std::string& lessonString) {
  using List = std::vector<Activity>;
  _activities = ListOfLessonString<List>({{"gmhlevel1", &_activitiesGMHLevel1},
                                          {"gmhlevel2", &_activitiesGMHLevel2},
                                          {"gmhlevel3", &_activitiesGMHLevel3},
                                          {"gmhlevel4", &_activitiesGMHLevel4}},
                                         lessonString, _activitiesGMHLevel1);
}

void GoodMannersHabits::Start() {
  if (!StartLesson()) return;
  engine::GameObject* parent = videoPanel ? videoPanel->parent() : nullptr;
  if (_rectTransform && parent && parent->rectTransform()) {
    GrowVideoArea(*_rectTransform, parent->rectTransform()->size().y);
  }
  // The listeners go on before LabelResolved asks for the first video, so that its start and end
  // are heard as well.
  if (player_) {
    player_->started.AddListener([this] { VideoStarted(); });
    player_->loopPointReached.AddListener([this] { VideoFinished(); });
    listening_ = true;
  }
  // LabelToResolve gives nullopt, so StartLesson starts no routine that would get here by itself;
  // without this call no first video would be asked for.
  LabelResolved();  // the buttons slide in and the first video is asked for
}

void GoodMannersHabits::OnDestroy() {
  // Both listeners capture this lesson, so they must be gone before it is. The flag limits the
  // removal to a lesson whose Start came as far as adding them.
  if (player_ && listening_) {
    player_->started.RemoveAllListeners();
    player_->loopPointReached.RemoveAllListeners();
    listening_ = false;
  }
  TimedSlides::OnDestroy();
}

void GoodMannersHabits::Update() {
  ShowVideoPicture(image_, player_);
  TimedSlides::Update();
}

void GoodMannersHabits::PlayActivity() {
  if (player_ && !closing() && !player_->url.empty()) player_->Play();
}

void GoodMannersHabits::PauseActivity() {
  if (player_) player_->Pause();
}

void GoodMannersHabits::ShowLoading(const char* text) {
  if (loading) loading->SetActive(true);
  if (loadingText) {
    loadingText->SetActive(true);
    if (auto* t = loadingText->Get<engine::Text>()) t->text = text;
  }
}

engine::Routine GoodMannersHabits::ShowItem(int index) {
  const int show = ++shows_;  // a reply still on its way for another video is dropped
  // The video before stops and its source closes, so Play has nothing to play until the
  // next link comes.
  if (player_) player_->SetUrl("");
  StartRoutine(DisableTexture());
  ShowLoading(waitingText_.c_str());
  if (loadingAnim) loadingAnim->SetActive(true);
  isLoadingPlaying = true;
  StartRoutine(TransitionFade());
  // No videos: the loading display stays and Back leaves.
  if (!HasItem(index)) co_return;
  StartRoutine(GetVideo(_activities[static_cast<std::size_t>(index)].videoUrl, index, show));
  co_await engine::Seconds(0.1);
}

engine::Routine GoodMannersHabits::GetVideo(std::string videoUrl, int index, int show) {
  auto reply = VideoHostClient(engine()).Fetch(videoUrl);
  co_await engine::Await(reply);
  // With show 1 still waiting, a step to the next video makes shows_ 2; the reply for show 1 then
  // finds 1 != 2 and ends without touching the player.
  if (show != shows_ || index != currentActivity || closing()) {
    engine::Log::Debug("video host: a reply for a video no longer shown is dropped");
    co_return;
  }
  // A null Trouble means that the link can be used; any other result is the text to show.
  if (const char* trouble = reply->value.Trouble()) {
    // Nothing plays; the loading display stays and tells why.
    ShowLoading(trouble);
    co_return;
  }
  if (!player_) co_return;
  player_->SetUrl(reply->value.link);
  StopLoadingPlaying();
  for (engine::GameObject* o : {loading, loadingText, loadingAnim}) {
    if (o && o->activeSelf()) o->SetActive(false);
  }
  player_->Play();
  co_await engine::Seconds(3);
  // Three seconds leave time for a step or for Back, so the number is checked again; otherwise
  // this older routine would bring the picture back during the next video's loading.
  if (show != shows_ || closing()) co_return;
  StartRoutine(EnableTexture());
  // A video chosen on the pause panel waits behind it.
  if (pausePanelOpen()) player_->Pause();
}

engine::Routine GoodMannersHabits::EnableTexture() { return EnableVideoPictureLater(image_); }

engine::Routine GoodMannersHabits::DisableTexture() {
  return ReleaseVideoPictureLater(image_, player_);
}

void GoodMannersHabits::ReleaseTexture() { ReleaseVideoPicture(image_, player_); }

void GoodMannersHabits::VideoStarted() {
  if (!closing()) StartRoutine(EnableTexture());
}

void GoodMannersHabits::VideoFinished() {
  // An end reported after Back must not start the celebration in a lesson that is on its way out.
  if (closing()) return;
  StartRoutine(DisableTexture());
  StartRoutine(ActivityWin());
}

void GoodMannersHabits::Leaving() {
  ++shows_;  // whatever the video host still answers is for a lesson that is leaving
  // Back sets its closing flag before it calls Leaving, so a start or an end reported from here on
  // is ignored by VideoStarted and VideoFinished.
  if (player_) player_->Stop();
  StartRoutine(DisableTexture());
}

}  // namespace lumora
