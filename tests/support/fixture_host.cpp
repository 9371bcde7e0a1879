/*
 * Serves activity scenes with sounds, speech, preloaded frames and mirroring, and records which
 * sets were won, closed or finished. Awake prepares the clip and animation tables, and Start
 * launches the routines that load the frames and report through the two loaded flags. Feedback
 * clips and speech share one audio source. Closing and finishing a set both unload its scene and
 * differ only in the list that notes it.
 */
#include "tests/support/fixture_host.h"

#include <algorithm>

#include "app/core/frame_preloads.h"
#include "app/mirror/message_grammar.h"
#include "app/mirror/web_sockets_manager.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/speech/text_to_speech.h"

namespace lumora::testing {

namespace {
// The feedback clips, by the names the app's controller plays them under.
constexpr const char* kClips[] = {"activityWin", "victory", "wrong",    "nice6",     "good1",
                                  "wellDone4",   "wow1",    "amazing2", "excellent4"};
// The praise of activities 0-4, then the one of every later activity.
constexpr const char* kPraise[] = {"nice6", "good1", "wellDone4", "wow1", "amazing2", "excellent4"};
}  // namespace

void FixtureHost::Describe(engine::Fields& f) {
  f.Field("_animationList", _animationList).Field("alphabets", alphabets);
}

void FixtureHost::Awake() {
  audioSource_ = gameObject().Get<engine::AudioSource>();
  // Uses the object's own audio source if it has one, so a host without one in its scene data
  // still gets a source.
  if (!audioSource_) audioSource_ = &gameObject().Add<engine::AudioSource>();
  auto& assets = engine().service<engine::AssetCatalogue>();
  for (const char* clip : kClips) clips_[clip] = assets.Resource(clip);
  // Indexing creates an empty entry for each name. The loader started in Start looks its target up
  // by name and would get nullptr without it.
  for (const AnimationList& entry : _animationList) animations_[entry.animName];
  // Places are scaled by the screen's shape against 16:9, as the app's controller scales them.
  const engine::ScreenSize screen = engine().screenSize();
  // A 1920x1080 screen gives 1 and a 1024x768 one 0.75. The casts matter: whole-number division
  // would turn 1920 / 1080 into 1.
  resolutionFactor =
      (static_cast<float>(screen.width) / static_cast<float>(screen.height)) / 1.7777778f;
}

void FixtureHost::Start() {
  StartRoutine(FramePreloads::LoadAnimations(
      engine(), _animationList,
      [this](std::string_view name) {
        auto it = animations_.find(name);
        return it == animations_.end() ? nullptr : &it->second;
      },
      downloadedAnimations));
  StartRoutine(FramePreloads::LoadLetterFrames(engine(), alphabets, letterFrames_, counter,
                                               alphabetsAnimLoaded));
}

// Nullptr means the name was never listed; a listed animation whose frames have not arrived yet
// gives an empty list instead.
const std::vector<engine::SpritePtr>* FixtureHost::Animation(std::string_view name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : &it->second;
}

engine::SpritePtr FixtureHost::LetterFrame(std::string_view letter, int frame) const {
  return FramePreloads::LetterFrame(letterFrames_, letter, frame);
}

void FixtureHost::PlayOneShot(const std::string& clip) {
  auto it = clips_.find(clip);
  // An unknown name or a clip that did not resolve plays nothing and reports nothing.
  if (audioSource_ && it != clips_.end() && it->second) audioSource_->PlayOneShot(it->second);
}

void FixtureHost::PlayWrongAudio() { PlayOneShot("wrong"); }
void FixtureHost::PlayActivityWinAudio() { PlayOneShot("activityWin"); }
void FixtureHost::PlaySetWinAudio() { PlayOneShot("victory"); }

void FixtureHost::PlayActivityDoneAudio(int activityIndex) {
  const int last = static_cast<int>(std::size(kPraise)) - 1;
  // The last index is 5, so activity 2 plays "wellDone4" and activity 9 plays "excellent4". A
  // negative index also gets the last one, which keeps the lookup inside the array.
  PlayOneShot(kPraise[activityIndex < 0 ? last : std::min(activityIndex, last)]);
}

void FixtureHost::UseVoice(std::unique_ptr<engine::TextToSpeech> voice, engine::Voice chosen) {
  voice_ = std::move(voice);
  chosen_ = std::move(chosen);
  // A null voice is allowed and leaves the host mute, since SpeechSynthesis checks for it.
  if (!voice_) return;
  // Speech arrives as a finished clip, which replaces the source's current clip and plays at once.
  // A null clip is ignored, so what is playing goes on.
  voice_->synthesisDone.Connect([this](int, const engine::AudioClipPtr& clip) {
    if (!audioSource_ || !clip) return;
    audioSource_->clip = clip;
    audioSource_->Play();
  });
}

void FixtureHost::SpeechSynthesis(const std::string& content) {
  if (content.empty() || !voice_) return;
  // Only asks for the speech; it is heard once synthesisDone delivers the clip to the handler set
  // in UseVoice.
  voice_->Synthesize(content, chosen_, 1.0, 1.0);
}

void FixtureHost::StopSpeech() {
  if (audioSource_) audioSource_->Stop();
}

void FixtureHost::SetDone(int setId) {
  // A set won again is not added twice: wins of 3, 5 and 3 leave 3, 5, in the order of the first
  // wins.
  if (std::find(doneSetIds.begin(), doneSetIds.end(), setId) == doneSetIds.end()) {
    doneSetIds.push_back(setId);
  }
}

void FixtureHost::CloseActivitySet(const std::string& sceneName) {
  closed.push_back(sceneName);
  engine().scenes().Unload(sceneName);
}

void FixtureHost::FinishActivitySet(const std::string& sceneName) {
  finished.push_back(sceneName);
  engine().scenes().Unload(sceneName);
}

void FixtureHost::SendPlayingText(std::string_view className, std::string_view action) {
  // Without a mirroring component in the loaded scenes the text is dropped silently.
  if (WebSocketsManager* m = Mirror()) m->SendThisMessage(mirror::PlayingText(className, action));
}

void FixtureHost::SendCoordinateText(std::string_view className, std::string_view lineAction,
                                     engine::Vec3 point) {
  if (WebSocketsManager* m = Mirror()) {
    // Only x and y are sent; the point's depth is left out.
    m->SendThisMessage(mirror::CoordinateText(className, lineAction, point.x, point.y));
  }
}

WebSocketsManager* FixtureHost::FindWebSocketsManager() {
  // Searches the scenes on every call, unlike Mirror(), which remembers what it found.
  return engine().scenes().FindFirst<WebSocketsManager>();
}

WebSocketsManager* FixtureHost::Mirror() {
  // Only a hit is remembered. After a miss the next call searches again, so a component that is
  // loaded later is still found.
  if (!mirror_) mirror_ = engine().scenes().FindFirst<WebSocketsManager>();
  return mirror_;
}

}  // namespace lumora::testing
