/*
 * Drives the program one frame at a time and owns what a frame works on: backend, clock, input,
 * scenes, routines, tweens and services. Run repeats Frame until quit_ is set or the time limit is
 * reached. Frame advances the clock first, so the steps after it share one time. Loaded scenes
 * call back in through the overrides further down, which pass each request to the part that
 * handles it.
 */
#include "engine/main/engine.h"

#include <algorithm>

#include "engine/assets/asset_catalogue.h"
#include "engine/core/scene_manager.h"
#include "engine/scene_file/scene_file.h"
#include "engine/ui/canvas_walker.h"

namespace lumora::engine {

Engine::Engine(std::unique_ptr<Backend> backend, EngineOptions options)
    : backend_(std::move(backend)), options_(std::move(options)) {
  screen_ = backend_->screenSize();
  sceneLoader_ = std::make_unique<SceneFileLoader>(registry_, options_.contentDir);
  scenes_ = std::make_unique<SceneManager>(*this);
  RegisterEngineComponents(registry_);
  backend_->Attach(*this);
}

Engine::~Engine() {
  // Scenes go first, while the routines and services still exist for the objects being torn down.
  scenes_->UnloadAll();
  routines_.StopAll();
  // Services end in the reverse order of their making: later ones may use earlier ones.
  while (!services_.empty()) services_.pop_back();
}

int Engine::AddPump(std::function<void()> pump) {
  pumps_.emplace_back(nextPumpId_, std::move(pump));
  return nextPumpId_++;
}

void Engine::RemovePump(int id) {
  std::erase_if(pumps_, [id](const auto& p) { return p.first == id; });
}

void Engine::RunPumps() {
  // A pump may add pumps (a service made on first use adds its own) or remove them: the ones
  // there when the frame began run, each from a copy, and one removed meanwhile is skipped.
  std::vector<int> ids;
  ids.reserve(pumps_.size());
  for (const auto& p : pumps_) ids.push_back(p.first);
  for (int id : ids) {
    auto it =
        std::find_if(pumps_.begin(), pumps_.end(), [id](const auto& p) { return p.first == id; });
    if (it == pumps_.end()) continue;
    // Without the copy, a pump that removes itself, or adds another and makes the vector grow,
    // would destroy the function while it runs.
    const std::function<void()> pump = it->second;
    pump();
  }
}

void Engine::Frame() {
  const double dt = backend_->NextFrameDelta();
  time_.frameCount++;
  time_.time += dt;
  time_.deltaTime = static_cast<float>(dt);

  backend_->PollEvents(input_);
  input_.BeginFrame();
  if (backend_->quitRequested()) quit_ = true;
  RunPumps();
  scenes_->CompleteLoads();
  scenes_->UpdateScenes();
  routines_.ResumeDue();
  tweens_.Update();
  scenes_->EndOfFrame();
  backend_->Present(*this);
  input_.PictureShown();
}

void Engine::Run(std::optional<double> maxSeconds) {
  while (!quit_) {
    Frame();
    // Tested after the frame, so a zero limit still runs one. The clock is the engine's running
    // total, so a second Run counts earlier frames too. The epsilon allows for rounding: in double
    // arithmetic, ten steps of 0.1 add up to just under 1.
    if (maxSeconds && time_.time + kTimeEpsilon >= *maxSeconds) break;
  }
}

void Engine::StartRoutine(Component& owner, Routine routine) {
  routines_.Start(&owner, std::move(routine));
}

void Engine::StopRoutines(const Component& owner) { routines_.StopOwnedBy(&owner); }

void Engine::KillTweensOf(GameObject& object) { tweens_.KillTweensOf(object); }

std::unique_ptr<Component> Engine::CreateLike(const Component& c) {
  const std::string_view type = registry_.NameOf(c);
  return type.empty() ? nullptr : registry_.Create(type);
}

std::optional<std::string> Engine::BuildScene(Scene& scene, const std::string& name) {
  // Scene data names sprites and clips by catalogue key.
  sceneLoader_->SetAssets(&service<AssetCatalogue>());
  try {
    sceneLoader_->Load(scene, name);
  } catch (const SceneFileError& e) {
    return e.what();
  }
  return std::nullopt;
}

bool Engine::SceneExists(std::string_view name) const { return sceneLoader_->Exists(name); }

void Engine::ProvideScene(const std::string& name, Json document) {
  sceneLoader_->Provide(name, std::move(document));
}

bool Engine::ScreenPointToLocal(GameObject& element, Vec2 screen, Vec2& local) {
  const std::optional<UiNode> node = CanvasWalker::NodeOf(element);
  if (!node) return false;
  // A transform with no inverse, such as a scale of zero, has no local point to give; local is
  // then left as it was.
  const std::optional<Affine2> toLocal = node->toScreen.Inverse();
  if (!toLocal) return false;
  local = toLocal->Apply(screen);
  return true;
}

}  // namespace lumora::engine
