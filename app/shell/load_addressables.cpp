#include "app/shell/load_addressables.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"

namespace lumora {

void LoadAddressables::Describe(engine::Fields& f) {
  f.Field("_scene", _scene)
      .Field("uiGameObject", uiGameObject)
      .Field("downloadSize", downloadSize)
      .Field("percentComplete", percentComplete)
      .Field("displayPercent", displayPercent);
}

// Scenes here are loaded over the others and none is swapped out, so this object outlives
// every scene change without being marked for it.
void LoadAddressables::Start() {
  load_ = engine().scenes().LoadAdditive(_scene);
  std::weak_ptr<LoadAddressables*> self = self_;
  load_->OnCompleted([self](engine::AsyncOp& op) {
    if (auto alive = self.lock()) (*alive)->Loaded(op);
  });
  engine::Log::Debug("loading scene " + _scene);
}

void LoadAddressables::Update() {
  if (!load_) return;
  (void)load_->progress();  // the download status; nothing shows it
  if (load_->done()) {
    engine::Log::Debug("scene load finished: " + _scene);
    load_.reset();
  }
}

void LoadAddressables::OnDestroy() { self_.reset(); }

void LoadAddressables::Loaded(const engine::AsyncOp& op) {
  if (!op.succeeded()) return;
  engine::Log::Debug("scene loaded: " + _scene);
  _handle = _scene;
  if (uiGameObject) uiGameObject->SetActive(false);
  StartRoutine(UnloadLater());
}

engine::Routine LoadAddressables::UnloadLater() {
  co_await engine::Seconds(kStaySeconds);
  if (_handle.empty()) co_return;
  engine().scenes().Unload(_handle);
  engine::Log::Debug("scene unloaded: " + _handle);
  _handle.clear();
}

}  // namespace lumora
