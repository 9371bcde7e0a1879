#pragma once

#include <optional>

#include "engine/backend/backend.h"

namespace lumora::engine {

// No window: a virtual clock that advances a fixed step per frame (60 a second by default),
// as fast as the machine runs. Input comes from tests through the engine's input queue.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(ScreenSize size = {}, double frameDelta = 1.0 / 60.0)
      : size_(size), frameDelta_(frameDelta) {}

  ScreenSize screenSize() const override { return size_; }
  double NextFrameDelta() override {
    if (nextDelta_) {
      const double d = *nextDelta_;
      nextDelta_.reset();
      return d;
    }
    return frameDelta_;
  }
  void PollEvents(Input&) override {}
  void Present(Engine&) override {}
  bool quitRequested() const override { return false; }

  double frameDelta() const { return frameDelta_; }
  // The next frame lasts this long (a long frame, for tests).
  void SetNextFrameDelta(double seconds) { nextDelta_ = seconds; }

 private:
  ScreenSize size_;
  double frameDelta_;
  std::optional<double> nextDelta_;
};

}  // namespace lumora::engine
