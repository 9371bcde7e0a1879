/*
 * Records mono 16-bit samples from an SDL capture device or, headless, from a WAV file that stands
 * in for one. Start fixes the rate and either opens the device or resamples the file; Stop hands
 * back what was gathered and leaves the object ready for another Start. SDL's audio subsystem is
 * brought up on first need, by Start or DeviceNames, and is released only in the destructor.
 */
#include "engine/audio/microphone.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"

namespace lumora::engine {

namespace {

// Mono samples at `rate` from a WAV's samples: channels averaged, then linear resampling.
std::vector<int16_t> ToMono(const WavData& wav, int rate) {
  // The division needs at least one channel, which ParseWav ensures for the data it returns.
  std::vector<int16_t> mono(wav.samples.size() / static_cast<std::size_t>(wav.channels));
  for (std::size_t i = 0; i < mono.size(); ++i) {
    // An int holds the sum of several 16-bit channels, which could overflow an int16_t.
    int sum = 0;
    for (int c = 0; c < wav.channels; ++c) sum += wav.samples[i * wav.channels + c];
    mono[i] = static_cast<int16_t>(sum / wav.channels);
  }
  if (wav.rate == rate || mono.empty()) return mono;
  // Input samples per output sample. From 8000 to 16000 Hz the step is 0.5, so 4 samples become 8,
  // and output 1 lies halfway between inputs 0 and 1.
  const double step = static_cast<double>(wav.rate) / rate;
  const auto n = static_cast<std::size_t>(std::floor(static_cast<double>(mono.size()) / step));
  std::vector<int16_t> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const double pos = static_cast<double>(i) * step;
    const auto j = static_cast<std::size_t>(pos);
    const double frac = pos - static_cast<double>(j);
    const double a = mono[j];
    // The last positions may have no right neighbour, so the final sample is repeated: in the
    // example above, output 7 sits at 3.5 and takes input 3.
    const double b = j + 1 < mono.size() ? mono[j + 1] : a;
    out[i] = static_cast<int16_t>(std::lround(a + (b - a) * frac));
  }
  return out;
}

}  // namespace

// Holds the headless and the desktop state side by side; headless() decides which of the two a
// recording uses.
struct Microphone::Impl {
  Engine& engine;
  bool recording = false;
  int rate = 16000;
  // Headless: the fake device's input and when recording began (frame time).
  std::optional<WavData> fake;
  std::vector<int16_t> fakeSamples;
  double startTime = 0;
  // Desktop: the SDL capture device.
  SDL_AudioDeviceID device = 0;
  bool sdlAudio = false;
  std::string deviceName;  // "" for the system's default

  // May be called repeatedly: after one success it returns at once, so the destructor has a single
  // SDL_QuitSubSystem to match it. A failure is not remembered, and the next call tries again.
  bool InitSdl() {
    if (sdlAudio) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("microphone: no audio: ") + SDL_GetError());
      return false;
    }
    sdlAudio = true;
    return true;
  }

  explicit Impl(Engine& e) : engine(e) {}
  bool headless() const { return engine.options().headless; }

  bool StartDevice() {
    if (!InitSdl()) return false;
    // The zeroed spec leaves the callback null, which makes SDL queue the captured audio for
    // StopDevice to fetch.
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts the device's own format to 16 kHz mono 16-bit.
    device = SDL_OpenAudioDevice(deviceName.empty() ? nullptr : deviceName.c_str(), 1, &want,
                                 &have, 0);
    if (device == 0) {
      Log::Warning(std::string("microphone: no capture device: ") + SDL_GetError());
      return false;
    }
    // SDL opens a device paused, so capture begins only here.
    SDL_PauseAudioDevice(device, 0);
    return true;
  }

  std::vector<int16_t> StopDevice() {
    std::vector<int16_t> out;
    if (device == 0) return out;
    // Pausing comes first so that the queue does not grow between measuring it and reading it.
    SDL_PauseAudioDevice(device, 1);
    const Uint32 bytes = SDL_GetQueuedAudioSize(device);
    out.resize(bytes / sizeof(int16_t));
    const Uint32 got = SDL_DequeueAudio(device, out.data(), static_cast<Uint32>(out.size() * 2));
    // Keeps only the samples really delivered, should SDL return fewer bytes than were asked for.
    out.resize(got / sizeof(int16_t));
    SDL_CloseAudioDevice(device);
    device = 0;
    return out;
  }
};

Microphone::Microphone(Engine& engine) : impl_(new Impl(engine)) {}

Microphone::~Microphone() {
  if (impl_->device) SDL_CloseAudioDevice(impl_->device);
  if (impl_->sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  delete impl_;
}

bool Microphone::Start(int rate) {
  // A recording still under way is ended and its samples are dropped, even when the new rate is
  // then refused.
  if (impl_->recording) Stop();
  if (rate < 8000 || rate > 48000) {
    Log::Warning("microphone: unsupported rate " + std::to_string(rate));
    return false;
  }
  impl_->rate = rate;
  if (impl_->headless()) {
    if (!impl_->fake) {
      Log::Warning("microphone: no input (headless, no fake input set)");
      return false;
    }
    impl_->fakeSamples = ToMono(*impl_->fake, rate);
    impl_->startTime = impl_->engine.time().time;
  } else if (!impl_->StartDevice()) {
    return false;
  }
  // Set only once the input is ready, so a failed Start leaves recording() false.
  impl_->recording = true;
  return true;
}

std::vector<int16_t> Microphone::Stop() {
  if (!impl_->recording) return {};
  impl_->recording = false;
  if (!impl_->headless()) return impl_->StopDevice();
  // The fake device delivers its samples as frame time passes, like a real one, and nothing
  // after its input ends.
  const double elapsed = impl_->engine.time().time - impl_->startTime + kTimeEpsilon;
  // Whole samples due by now: 0.5 s at 16000 Hz makes 8000. The epsilon in elapsed keeps a
  // rounding error in the time difference from losing a sample that is just due.
  const auto due = static_cast<std::size_t>(std::max(0.0, std::floor(elapsed * impl_->rate)));
  std::vector<int16_t> out = std::move(impl_->fakeSamples);
  if (out.size() > due) out.resize(due);
  return out;
}

bool Microphone::recording() const { return impl_->recording; }

int Microphone::rate() const { return impl_->rate; }

std::vector<std::string> Microphone::DeviceNames() const {
  std::vector<std::string> names;
  if (impl_->headless()) {
    if (impl_->fake) names.emplace_back(kFakeDeviceName);
    return names;
  }
  if (!impl_->InitSdl()) return names;
  const int n = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < n; ++i) {
    if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
  }
  return names;
}

// Read when a device is opened, so a recording under way keeps its device and the new name counts
// from the next Start.
void Microphone::SetDevice(std::string name) { impl_->deviceName = std::move(name); }

const std::string& Microphone::device() const { return impl_->deviceName; }

void Microphone::SetFakeInput(const std::filesystem::path& wavFile) {
  std::string error;
  // A failed read also clears the earlier input, after which a headless Start is refused. A
  // recording under way is unaffected, as it holds its own resampled copy.
  impl_->fake = ReadWavFile(wavFile, &error);
  if (!impl_->fake) Log::Warning("microphone: fake input not read: " + error);
}

}  // namespace lumora::engine
