#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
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

  // The names of the capture devices there are now (headless: the fake device once it has
  // input). The device recorded from is chosen by name; "" (the start) is the system's default.
  std::vector<std::string> DeviceNames() const;
  void SetDevice(std::string name);
  const std::string& device() const;

  // Headless: the samples that the fake device delivers (resampled to the recording rate).
  void SetFakeInput(const std::filesystem::path& wavFile);
  // The fake device's name.
  static constexpr const char* kFakeDeviceName = "Virtual microphone";

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace lumora::engine
