#include "tests/support/test_app.h"

#include <stdexcept>

#include "app/app.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace lumora::testing {

TestApp::TestApp(engine::ScreenSize size) : TestApp({}, size) {}

TestApp::TestApp(const std::function<void(TestEngine&)>& prepare, engine::ScreenSize size)
    : TestEngine(size) {
  if (prepare) prepare(*this);
  if (!LoadScene(kMainSceneName)) throw std::runtime_error("the main scene did not load");
  Frame();
  gm_ = scenes().FindFirst<GameManager>();
  mirror_ = scenes().FindFirst<WebSocketsManager>();
  if (!gm_ || !mirror_) throw std::runtime_error("the main scene lacks its controller");
}

void TestApp::StandInScene(const std::string& name) {
  scenes().ProvideScene(name, engine::Json::parse(R"({"objects": [{"name": "StandIn"}]})"));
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
