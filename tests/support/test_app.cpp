#include "tests/support/test_app.h"

#include <algorithm>
#include <stdexcept>

#include "app/app.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace lumora::testing {

TestApp::TestApp(engine::ScreenSize size) : TestApp(size, {}) {}

TestApp::TestApp(engine::ScreenSize size, const std::filesystem::path& dataDir)
    : TestEngine(size, dataDir) {
  Boot({});
}

TestApp::TestApp(const std::function<void(TestEngine&)>& prepare, engine::ScreenSize size)
    : TestEngine(size) {
  Boot(prepare);
}

TestApp::TestApp(AsTheProgramRuns, engine::ScreenSize size) : TestEngine(size) { Boot({}, false); }

void TestApp::Boot(const std::function<void(TestEngine&)>& prepare, bool recording) {
  if (prepare) prepare(*this);
  if (!LoadScene(kMainSceneName)) throw std::runtime_error("the main scene did not load");
  Frame();
  gm_ = scenes().FindFirst<GameManager>();
  mirror_ = scenes().FindFirst<WebSocketsManager>();
  if (!gm_ || !mirror_) throw std::runtime_error("the main scene lacks its controller");
  if (recording) {
    mirror_->UseChannel(std::make_unique<MemoryChannel>());
    auto voice = std::make_unique<RecordingVoice>(engine(), RecordingVoice::StandardVoices());
    voice_ = voice.get();
    gm_->UseTextToSpeech(std::move(voice));
  }
  Frame();
}

std::vector<std::string> TestApp::playedClips() const {
  std::vector<std::string> out;
  for (const auto& p :
       const_cast<TestApp*>(this)->engine().service<engine::AudioEngine>().plays()) {
    out.push_back(p.clip);
  }
  return out;
}

long TestApp::timesPlayed(const std::string& clip) const {
  const auto played = playedClips();
  return std::count(played.begin(), played.end(), clip);
}

bool TestApp::StepUntil(const std::function<bool()>& condition, double maxSeconds) {
  const double end = now() + maxSeconds;
  while (!condition()) {
    if (now() >= end) return false;
    Frame();
  }
  return true;
}

void TestApp::StandInScene(const std::string& name) {
  scenes().ProvideScene(name, engine::Json::parse(R"({"objects": [{"name": "StandIn"}]})"));
}

void TestApp::BrokenScene(const std::string& name) {
  scenes().ProvideScene(name, engine::Json::parse(R"({"objects": "none"})"));
}

const std::vector<std::string>& TestApp::sent() { return mirror_->memoryChannel()->sent(); }

void TestApp::ClearSent() { mirror_->memoryChannel()->Clear(); }

engine::GameObject* TestApp::Panel(const std::string& name) {
  return Find(std::string(kMainSceneName) + ":Canvas/" + name);
}

bool TestApp::PanelOn(const std::string& name) {
  engine::GameObject* p = Panel(name);
  return p && p->activeInHierarchy();
}

}  // namespace lumora::testing
