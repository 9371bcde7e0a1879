#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace lumora::engine {

class Engine;

// Microphone capture: 16-bit mono samples at a rate (16 kHz for speech), started and stopped
// by the caller. On the desktop it records from SDL's default capture device; headless, it
// plays back a WAV file given with SetFakeInput instead of a device.
class Microphone {
 public:
  explicit Microphone(Engine& engine);
  ~Microphone();

  // Starts recording; false when no device can be opened (logged).
  bool Start(int rate = 16000);
  // Stops and returns what was recorded since Start.
  std::vector<int16_t> Stop();
  bool recording() const;
  int rate() const;

  // Headless: the samples that the fake device delivers (resampled to the recording rate).
  void SetFakeInput(const std::filesystem::path& wavFile);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace lumora::engine
