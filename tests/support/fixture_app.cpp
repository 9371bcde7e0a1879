/*
 * Builds a one-object host scene in memory and runs activity scenes against it. The constructor
 * loads that scene, gives it an in-memory channel and a recording voice, and keeps pointers for
 * the readers. OpenSet then waits for the host's frames, writes what is to be played into the host
 * and loads the activity scene.
 */
#include "tests/support/fixture_app.h"

#include <fstream>
#include <stdexcept>

#include "app/activities/common/activity_base.h"
#include "app/activities/common/animal_game_table.h"
#include "app/activities/common/set_table.h"
#include "app/app.h"
#include "app/mirror/web_sockets_manager.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/json/json_fields.h"

namespace lumora::testing {

namespace {
constexpr const char* kHostScene = "FixtureHost";

// The preload lists of the main scene's controller, so the host loads the same frames.
const engine::Json& MainPreloadFields() {
  // The scene file is parsed once per process. If the lambda throws, the static stays unset and
  // the next call tries again.
  static const engine::Json fields = [] {
    std::ifstream in(std::filesystem::path(TestContentDir()) / "scenes" /
                     (std::string(kMainSceneName) + ".json"));
    const engine::Json main = engine::Json::parse(in);
    for (const auto& object : main.at("objects")) {
      for (const auto& c : object.value("components", engine::Json::array())) {
        // The empty default lets a component without a type be skipped instead of throwing.
        if (c.value("type", "") != "GameManager") continue;
        const engine::Json& f = c.at("fields");
        return engine::Json{{"_animationList", f.at("_animationList")},
                            {"alphabets", f.at("alphabets")}};
      }
    }
    throw std::runtime_error("the main scene has no controller to take the preload lists from");
  }();
  return fields;
}
}  // namespace

FixtureApp::FixtureApp(engine::ScreenSize size) : TestEngine(size) {
  engine::Json host = {{"name", "Host"},
                       {"components",
                        {{{"type", "AudioSource"}},
                         {{"type", "FixtureHost"}, {"fields", MainPreloadFields()}},
                         {{"type", "WebSocketsManager"}}}}};
  // The scene exists only in memory, so it has to be provided before LoadScene can find it by
  // name.
  scenes().ProvideScene(kHostScene,
                        {{"scene", kHostScene}, {"objects", engine::Json::array({host})}});
  if (!LoadScene(kHostScene)) throw std::runtime_error("the fixture host scene did not load");
  host_ = scenes().FindFirst<FixtureHost>();
  mirror_ = scenes().FindFirst<WebSocketsManager>();
  if (!host_ || !mirror_) throw std::runtime_error("the fixture host scene lacks its host");
  mirror_->UseChannel(std::make_unique<MemoryChannel>());
  const auto voices = RecordingVoice::StandardVoices();
  auto voice = std::make_unique<RecordingVoice>(engine(), voices);
  // Taken before the move below hands ownership to the host; the pointer is good only while the
  // host keeps this voice.
  voice_ = voice.get();
  host_->UseVoice(std::move(voice), voices[4]);  // the app's rule picks the fifth standard voice
}

void FixtureApp::WaitForPreloads() {
  // Both flags are needed, as animations and letter frames are loaded by separate routines. Once
  // they are set, later calls have nothing left to wait for.
  if (StepUntil([&] { return host_->downloadedAnimations && host_->alphabetsAnimLoaded; }, 120)) {
    return;
  }
  throw std::runtime_error("the fixture host never loaded its frames");
}

bool FixtureApp::OpenSet(int setId, PlayMode mode) {
  // The mode picks the table, so the same number can lead to different scenes. A number without a
  // scene returns before the host's state is touched.
  const auto scene = mode == PlayMode::kAnimalGame ? SceneForAnimalGame(setId) : SceneForSet(setId);
  if (!scene) return false;
  WaitForPreloads();
  // The host's state is set before the load, so it is in place when the new scene's components
  // start. kSingle leaves both flags false.
  host_->setNumber = setId;
  host_->playingLevel = mode == PlayMode::kLevel;
  host_->playingAnimalGame = mode == PlayMode::kAnimalGame;
  // Kept even if the load fails; openScene() checks that the scene is loaded before it returns the
  // name.
  openScene_ = std::string(*scene);
  return LoadScene(openScene_);
}

bool FixtureApp::OpenAndWait(int setId, PlayMode mode) {
  if (!OpenSet(setId, mode)) return false;
  return StepUntil([&] {
    // Looked up anew in each poll, so a scene that is unloaded during the wait is not read through
    // an old pointer.
    engine::Scene* s = scenes().Get(openScene_);
    auto* activity = s ? s->FindFirst<ActivityBase>() : nullptr;
    return activity && activity->waiting();
  });
}

std::string FixtureApp::openScene() {
  return !openScene_.empty() && scenes().IsLoaded(openScene_) ? openScene_ : "";
}

const std::vector<std::string>& FixtureApp::sent() { return mirror_->memoryChannel()->sent(); }

void FixtureApp::ClearSent() { mirror_->memoryChannel()->Clear(); }

}  // namespace lumora::testing
