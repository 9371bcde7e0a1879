// A stand-in microphone for test builds of a tree that has no microphone implementation
// yet: it opens no device, records nothing and plays back no file. tests/CMakeLists.txt
// compiles it only while engine/audio/microphone.cpp does not exist.
#include "engine/audio/microphone.h"

namespace lumora::engine {

struct Microphone::Impl {
  bool recording = false;
  int rate = 16000;
};

Microphone::Microphone(Engine&) : impl_(new Impl) {}
Microphone::~Microphone() { delete impl_; }

bool Microphone::Start(int rate) {
  impl_->recording = true;
  impl_->rate = rate;
  return true;
}

std::vector<int16_t> Microphone::Stop() {
  impl_->recording = false;
  return {};
}

bool Microphone::recording() const { return impl_->recording; }
int Microphone::rate() const { return impl_->rate; }
void Microphone::SetFakeInput(const std::filesystem::path&) {}

}  // namespace lumora::engine
