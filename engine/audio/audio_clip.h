/*
 * Holds a sound's samples in memory with the rate and channel count that give its length, and
 * offers only read access to them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lumora::engine {

// A sound: 16-bit samples at a rate, named by its catalogue key or resource name.
class AudioClip {
 public:
  AudioClip() = default;
  AudioClip(std::string name, std::vector<int16_t> samples, int rate, int channels = 1)
      : name_(std::move(name)), samples_(std::move(samples)), rate_(rate), channels_(channels) {}

  const std::string& name() const { return name_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  int rate() const { return rate_; }
  int channels() const { return channels_; }
  // samples_ counts every channel, so 88200 samples at rate 44100 with 2 channels last 1.0 second.
  // A default clip has rate 0 and gives 0.0 instead of dividing by zero.
  double length() const {
    return rate_ > 0 && channels_ > 0
               ? static_cast<double>(samples_.size()) / (static_cast<double>(rate_) * channels_)
               : 0.0;
  }

 private:
  std::string name_;
  std::vector<int16_t> samples_;
  int rate_ = 0;
  int channels_ = 1;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace lumora::engine
