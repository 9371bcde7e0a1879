#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace lumora::engine {

class Texture;

// Plays a video into a texture that a RawImage shows, with its sound. The source is `url` (a
// file path, a file:// URL or an http(s):// address) or, when url is empty, the catalogue
// video `clip`. Decoding runs on a thread of its own; which frame shows follows the engine's
// frame time (headless, the virtual clock, and the player waits for each frame so runs are
// exact). The sound (the first audio track, read whole when the source opens) starts with the
// first frame shown and keeps in step with the pictures through pause, seek and stop.
class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  std::string url;              // where the video is read from
  std::string clip;             // a catalogue key of type video, used when url is empty
  bool playOnAwake = false;     // starts playing when the object first becomes active
  bool isLooping = false;       // starts again at the end instead of stopping
  SceneEvent started;           // the first frame after Play is shown
  SceneEvent loopPointReached;  // the end was reached (each time round when looping)

  void Describe(Fields& f) override;
  void Bind(Methods& m) override;

  // Opens the source if needed and plays from the current frame.
  void Play();
  // Plays another source from now on: a different address stops the player and closes the
  // old source, so the next Play opens the new one.
  void SetUrl(const std::string& address);
  // Holds the current frame.
  void Pause();
  // Stops and goes back to the first frame; the texture keeps the last picture shown.
  void Stop();
  // Goes to a frame (clamped to the video); it shows on the next frame, playing or not.
  void SeekFrame(int64_t frame);

  bool isPlaying() const { return playing_; }
  // The source is open and its size, rate and length are known.
  bool isPrepared() const;
  // The index of the frame shown (from 0), -1 before the first.
  int64_t frame() const { return shown_; }
  // Frames in the video (exact once the end was read; -1 unknown).
  int64_t frameCount() const;
  double frameRate() const;
  int width() const;
  int height() const;
  // The picture: made with the first frame, refreshed with each new one.
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  // Drops the picture; a stopped player also closes its source (the decoder and the frames it
  // decoded ahead), which the next Play opens again.
  void ReleaseTexture();
  // The source could not be opened or read (logged once).
  bool failed() const;
  // The sound is playing now (not held, not ended).
  bool soundPlaying();
  // Seconds of sound the source has (0 when it has none, or before it opened).
  double soundLength() const;

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Stream;
  bool Open();
  void Show(const uint8_t* rgba);
  void Advance();
  // The sound from the current time on, once per run of playing; StopSound ends it.
  void StartSound();
  void StopSound();

  std::unique_ptr<Stream> stream_;
  std::shared_ptr<Texture> texture_;
  bool playing_ = false;
  bool startedPending_ = false;
  double elapsed_ = 0;
  int64_t shown_ = -1;
  int64_t want_ = -1;  // a frame asked for by a seek, shown even while paused
  int voice_ = 0;          // the sound's voice, while it plays or is held
  bool soundHeld_ = false;  // the voice is held by Pause
  bool soundStarted_ = false;  // the sound was started for this run (since Play, seek or stop)
};

}  // namespace lumora::engine
