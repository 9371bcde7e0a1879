/*
 * Plays a video on an engine component: a thread decodes ahead into a short queue, and Update
 * takes frames from it by the clock and puts them in a texture. Open starts the thread, which
 * publishes size, rate and sound once under the stream's mutex. Advance then picks the frame due,
 * starts the sound with the picture and raises the events. A seek raises the generation and leaves
 * a target for the thread, so late frames of the old place are discarded.
 */
#include "engine/video/video_player.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_engine.h"
#include "engine/assets/texture.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/platform/platform.h"
#include "engine/video/video_decoder.h"

namespace lumora::engine {

namespace {
constexpr std::size_t kQueuedFrames = 4;
constexpr double kOpenTimeoutSeconds = 15;
// The longest sound read whole (16-bit mono: about 26 MB at 44.1 kHz); the rest is silent.
constexpr double kMaxSoundSeconds = 300;
// How long the real program waits for a frame that is due before it shows what it has.
constexpr auto kRealtimeWait = std::chrono::milliseconds(4);
// Headless runs wait for every frame, but never for ever: a stuck source is a failure.
constexpr auto kHeadlessWait = std::chrono::seconds(20);
}  // namespace

// The decoding thread and what it shares with the player. A seek starts a new generation;
// frames of older generations are dropped unseen.
struct VideoPlayer::Stream {
  struct Frame {
    uint64_t generation;
    int64_t index;
    std::vector<uint8_t> rgba;
  };

  std::mutex mutex;
  // Used both ways: the thread waits on it for room, a seek or abort, the player for the opening,
  // frames or the end.
  std::condition_variable changed;
  // Atomic because FFmpeg's interrupt callback reads it without the mutex, in the middle of a
  // blocking read.
  std::atomic<bool> abort{false};
  // Set by the thread.
  bool opened = false;
  bool failed = false;
  std::string error;
  // Written once, together with opened, and not changed after, so Show may read them without the
  // mutex.
  int width = 0, height = 0;
  double rate = 0;
  int64_t count = -1;
  std::vector<int16_t> sound;  // the whole sound, mono
  int soundRate = 0;
  std::deque<Frame> frames;
  bool ended = false;      // the thread read to the end of this generation
  int64_t lastIndex = -1;  // the last frame of the video, once ended
  // Set by the player.
  uint64_t generation = 0;
  // -1 when no seek is waiting; a newer seek overwrites one the thread has not yet taken.
  int64_t seekTo = -1;
  std::thread thread;

  // The thread's body. Opening, reading the sound, seeking and decoding all run without the mutex,
  // which is held just to exchange results, so slow I/O does not keep the engine waiting for the
  // lock.
  void Run(std::string source) {
    VideoDecoder decoder;
    std::string why;
    bool ok = decoder.Open(source, &abort, kOpenTimeoutSeconds, &why);
    std::vector<int16_t> samples;
    int samplesRate = 0;
    // A source without sound passes here with no samples; sound that cannot be read fails the
    // whole video.
    if (ok && !VideoDecoder::ReadSound(source, &abort, kOpenTimeoutSeconds, kMaxSoundSeconds,
                                       samples, samplesRate, &why)) {
      ok = false;
      why = "sound: " + why;
    }
    {
      std::lock_guard lock(mutex);
      if (ok) {
        opened = true;
        width = decoder.width();
        height = decoder.height();
        rate = decoder.frameRate();
        count = decoder.frameCount();
        sound = std::move(samples);
        soundRate = samplesRate;
      } else {
        failed = true;
        error = why;
      }
    }
    changed.notify_all();
    if (!ok) return;
    std::vector<uint8_t> rgba;
    while (true) {
      uint64_t gen;
      {
        std::unique_lock lock(mutex);
        // Sleeps while the queue is full or the end is reached; a seek wakes it from either.
        changed.wait(lock, [&] {
          return abort || seekTo >= 0 || (!ended && frames.size() < kQueuedFrames);
        });
        if (abort) return;
        if (seekTo >= 0) {
          const int64_t target = seekTo;
          seekTo = -1;
          frames.clear();
          ended = false;
          // The jump may block on I/O. Going round again afterwards picks up a seek made meanwhile
          // before any frame is decoded.
          lock.unlock();
          decoder.Seek(target);
          continue;
        }
        gen = generation;
      }
      int64_t index = 0;
      const bool got = decoder.Next(rgba, index);
      {
        std::lock_guard lock(mutex);
        // A seek made while Next was decoding has raised the generation, say from 3 to 4, so both
        // a frame and an end found under 3 are dropped.
        if (gen == generation && seekTo < 0) {
          if (got) {
            frames.push_back({gen, index, rgba});
          } else {
            ended = true;
          }
        }
      }
      changed.notify_all();
    }
  }

  ~Stream() {
    {
      // Under the lock, so the thread cannot miss it between testing and waiting.
      std::lock_guard lock(mutex);
      abort = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
  }
};

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields& f) {
  f.Field("url", url);
  f.Field("clip", clip);
  f.Field("playOnAwake", playOnAwake);
  f.Field("isLooping", isLooping);
  f.Field("started", started);
  f.Field("loopPointReached", loopPointReached);
}

void VideoPlayer::Bind(Methods& m) {
  m.Add("Play", [this] { Play(); });
  m.Add("Pause", [this] { Pause(); });
  m.Add("Stop", [this] { Stop(); });
  m.Add("ReleaseTexture", [this] { ReleaseTexture(); });
}

void VideoPlayer::Awake() {
  if (playOnAwake) Play();
}

// Starts the thread and returns at once; true means a stream exists, and isPrepared and failed
// tell how the opening went. url wins over clip.
bool VideoPlayer::Open() {
  if (stream_) return true;
  std::string source = url;
  if (source.empty() && !clip.empty()) {
    if (auto file = engine().service<AssetCatalogue>().VideoFile(clip)) source = file->string();
  }
  if (source.empty()) {
    Log::Warning("video player " + gameObject().name() + ": no video to play");
    return false;
  }
  if (source.rfind("file://", 0) == 0) source = source.substr(7);
  stream_ = std::make_unique<Stream>();
  Stream* s = stream_.get();
  // The bare pointer stays valid because ~Stream joins the thread before the members go.
  s->thread = std::thread([s, source] { s->Run(source); });
  return true;
}

bool VideoPlayer::isPrepared() const {
  if (!stream_) return false;
  std::lock_guard lock(stream_->mutex);
  return stream_->opened;
}

bool VideoPlayer::failed() const {
  if (!stream_) return false;
  std::lock_guard lock(stream_->mutex);
  return stream_->failed;
}

// Once the end has been reached, the real last frame replaces the container's word: stated 300 but
// ending on index 297 gives 298.
int64_t VideoPlayer::frameCount() const {
  if (!stream_) return -1;
  std::lock_guard lock(stream_->mutex);
  return stream_->lastIndex >= 0 ? stream_->lastIndex + 1 : stream_->count;
}

double VideoPlayer::frameRate() const {
  if (!stream_) return 0;
  std::lock_guard lock(stream_->mutex);
  return stream_->rate;
}

int VideoPlayer::width() const {
  if (!stream_) return 0;
  std::lock_guard lock(stream_->mutex);
  return stream_->width;
}

int VideoPlayer::height() const {
  if (!stream_) return 0;
  std::lock_guard lock(stream_->mutex);
  return stream_->height;
}

double VideoPlayer::soundLength() const {
  if (!stream_) return 0;
  std::lock_guard lock(stream_->mutex);
  return stream_->soundRate > 0 ? static_cast<double>(stream_->sound.size()) / stream_->soundRate
                                : 0;
}

bool VideoPlayer::soundPlaying() {
  return voice_ && !soundHeld_ && engine().service<AudioEngine>().IsPlaying(voice_);
}

void VideoPlayer::StartSound() {
  // Set even when nothing gets played, so a silent video, or a place past the sound's end, is not
  // tried again with each frame.
  soundStarted_ = true;
  std::vector<int16_t> rest;
  int rate = 0;
  {
    std::lock_guard lock(stream_->mutex);
    rate = stream_->soundRate;
    const auto from = static_cast<std::size_t>(std::max(0.0, elapsed_) * rate);
    if (rate <= 0 || from >= stream_->sound.size()) return;
    // Copied rather than moved, as a later seek or loop starts again from the whole sound. At 2.5
    // s and 44100 Hz the copy begins at sample 110250.
    rest.assign(stream_->sound.begin() + static_cast<std::ptrdiff_t>(from), stream_->sound.end());
  }
  auto clip = std::make_shared<AudioClip>(gameObject().name() + " sound", std::move(rest), rate);
  voice_ = engine().service<AudioEngine>().Play(clip, 1.0f, false);
  soundHeld_ = false;
}

void VideoPlayer::StopSound() {
  if (voice_) engine().service<AudioEngine>().Stop(voice_);
  voice_ = 0;
  soundHeld_ = false;
  soundStarted_ = false;
}

void VideoPlayer::SetUrl(const std::string& address) {
  if (address == url) return;
  Stop();
  stream_.reset();
  texture_.reset();
  url = address;
}

void VideoPlayer::Play() {
  if (!Open()) return;
  // Only a change from not playing owes a started event; Advance raises it with the next picture.
  if (!playing_) startedPending_ = true;
  playing_ = true;
  if (voice_ && soundHeld_) {
    engine().service<AudioEngine>().Resume(voice_);
    soundHeld_ = false;
  }
}

void VideoPlayer::Pause() {
  playing_ = false;
  if (voice_ && !soundHeld_) {
    engine().service<AudioEngine>().Pause(voice_);
    soundHeld_ = true;
  }
}

void VideoPlayer::Stop() {
  const bool wasOpen = stream_ != nullptr;
  playing_ = false;
  startedPending_ = false;
  StopSound();
  if (wasOpen && (shown_ > 0 || elapsed_ > 0)) {
    std::lock_guard lock(stream_->mutex);
    ++stream_->generation;
    stream_->seekTo = 0;
    stream_->frames.clear();
    stream_->ended = false;
  }
  if (wasOpen) stream_->changed.notify_all();
  elapsed_ = 0;
  shown_ = -1;
  want_ = -1;
}

void VideoPlayer::ReleaseTexture() {
  texture_.reset();
  // The stream goes too when the player is in the state Stop leaves; a later Play opens the source
  // again.
  if (!playing_ && !startedPending_ && shown_ < 0 && want_ < 0 && elapsed_ == 0 && stream_) {
    stream_.reset();
    ReturnFreedMemory();
  }
}

void VideoPlayer::SeekFrame(int64_t frame) {
  if (!Open()) return;
  StopSound();  // it starts again from the new place with the next frame shown
  // frameCount and frameRate lock the same mutex, which is not recursive, so they are called
  // outside the locked block.
  const int64_t count = frameCount();
  // With 300 frames, 500 becomes 299; an unknown count of -1 leaves the upper end open.
  if (count > 0 && frame >= count) frame = count - 1;
  if (frame < 0) frame = 0;
  {
    std::lock_guard lock(stream_->mutex);
    ++stream_->generation;
    stream_->seekTo = frame;
    stream_->frames.clear();
    stream_->ended = false;
  }
  stream_->changed.notify_all();
  // Keeps Update running until the frame is shown, even when paused.
  want_ = frame;
  // Without this, a backward seek would be taken for a frame already shown.
  shown_ = -1;
  const double rate = frameRate();
  elapsed_ = rate > 0 ? static_cast<double>(frame) / rate : 0;
}

void VideoPlayer::Show(const uint8_t* rgba) {
  const int w = stream_->width, h = stream_->height;
  if (!texture_ || texture_->width() != w || texture_->height() != h) {
    texture_ =
        std::make_shared<Texture>(w, h, std::vector<uint8_t>(rgba, rgba + std::size_t(w) * h * 4));
  } else {
    texture_->Update(rgba);
  }
}

void VideoPlayer::OnDisable() {
  if (playing_) Pause();
}

// The voice plays in the audio engine, so it has to be stopped there.
void VideoPlayer::OnDestroy() { StopSound(); }

void VideoPlayer::Update() {
  if (!stream_ || (!playing_ && want_ < 0)) return;
  Advance();
}

void VideoPlayer::Advance() {
  Stream& s = *stream_;
  const bool headless = engine().options().headless;
  std::unique_lock lock(s.mutex);
  if (!s.opened) {
    // Real runs return and try again next frame; headless ones wait, so what they show depends
    // less on decoding speed.
    if (!s.failed && headless) {
      s.changed.wait_for(lock, kHeadlessWait, [&] { return s.opened || s.failed; });
    }
    if (s.failed) {
      if (playing_) Log::Warning("video " + (url.empty() ? clip : url) + ": " + s.error);
      playing_ = false;
      want_ = -1;
      return;
    }
    if (!s.opened) return;
  }
  // The frame the clock asks for: a seek's frame, or the one playing has reached. Playing
  // starts counting once the first frame is there.
  int64_t target = want_;
  if (playing_ && want_ < 0) {
    if (shown_ >= 0) elapsed_ += engine().time().deltaTime;
    // The small addition keeps rounding from losing a frame: 2.9999999999 gives 3, not 2.
    target = static_cast<int64_t>(std::floor(elapsed_ * s.rate + 1e-6));
  }
  if (target <= shown_ && shown_ >= 0 && !startedPending_) return;
  const std::vector<uint8_t>* pick = nullptr;
  std::vector<uint8_t> picked;
  int64_t pickedIndex = -1;
  while (true) {
    while (!s.frames.empty() && s.frames.front().generation != s.generation) s.frames.pop_front();
    // Late frames are passed over: with target 12 and 10 to 13 queued, 12 is kept and 13 stays for
    // later.
    while (!s.frames.empty() && s.frames.front().index <= target) {
      picked = std::move(s.frames.front().rgba);
      pickedIndex = s.frames.front().index;
      pick = &picked;
      s.frames.pop_front();
    }
    // The thread may be asleep on a full queue; without this wake-up both sides could wait on each
    // other.
    s.changed.notify_all();
    const bool haveLater = !s.frames.empty();
    // Indexes rise within a generation, so a later frame in the queue means no better match will
    // come.
    if (haveLater || s.ended || pickedIndex == target) break;
    // The frame is not decoded yet: headless runs wait for it, the real program waits a
    // moment and otherwise shows it on a later frame.
    if (headless) {
      if (!s.changed.wait_for(lock, kHeadlessWait, [&] { return !s.frames.empty() || s.ended; })) {
        Log::Warning("video " + (url.empty() ? clip : url) + ": no frame after 20 s");
        break;
      }
    } else if (!s.changed.wait_for(lock, kRealtimeWait,
                                   [&] { return !s.frames.empty() || s.ended; })) {
      break;
    }
  }
  const bool reachedEnd = s.ended && s.frames.empty();
  if (reachedEnd && s.lastIndex < 0) s.lastIndex = std::max(shown_, pickedIndex);
  const int64_t last = s.lastIndex;
  // Receivers of the events may call Stop, SeekFrame or SetUrl, which lock this mutex or destroy
  // the stream, so neither the lock nor s is used below.
  lock.unlock();

  if (pick) {
    Show(pick->data());
    shown_ = pickedIndex;
    if (want_ >= 0 && pickedIndex >= want_) want_ = -1;
    if (playing_ && !soundStarted_) StartSound();
    if (startedPending_ && playing_) {
      startedPending_ = false;
      started.Invoke();
    }
  } else if (want_ >= 0 && reachedEnd) {
    want_ = -1;
  }
  // With 300 frames the last is 299 and stays for its full time: at 30 a second, target becomes
  // 300 at 10 s.
  if (playing_ && reachedEnd && last >= 0 && target > last) {
    // The last frame has had its time: the end is reached.
    if (isLooping) {
      SeekFrame(0);
    } else {
      Stop();  // a later Play starts from the beginning; the last picture stays
    }
    // Raised after the rewind or stop, so a receiver can call Play or SeekFrame without being
    // undone.
    loopPointReached.Invoke();
  }
}

}  // namespace lumora::engine
