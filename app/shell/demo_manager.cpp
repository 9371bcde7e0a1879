/*
 * Asks the asset catalogue for a label's locations in Start and hooks a completion handler to the
 * request. Update polls that same request for its progress and drops it once it is done. The
 * handler stores the locations and starts a routine that creates one sprite object per location,
 * using the same placing step as DisplayObject.
 */
#include "app/shell/demo_manager.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

void DemoManager::Describe(engine::Fields& f) {
  f.Field("localObj", localObj)
      .Field("label", label)
      .Field("downloadSize", downloadSize)
      .Field("percentComplete", percentComplete)
      .Field("displayPercent", displayPercent)
      .Field("progress", progress);
}

// Up to seven significant digits, without trailing zeros: 0.5 gives "50%" and 0.125 gives "12.5%".
std::string DemoManager::PercentText(float progress) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g%%", static_cast<double>(progress * 100));
  return text;
}

void DemoManager::Start() {
  request_ = engine().service<engine::AssetCatalogue>().ResolveLocations(label);
  // Held weakly because the request can outlive this component: once OnDestroy has reset self_,
  // the lock fails and the handler does nothing.
  std::weak_ptr<DemoManager*> self = self_;
  // The handler reads the request from its argument, so the request does not keep itself.
  request_->OnCompleted([self](engine::AsyncOp& done) {
    if (auto alive = self.lock()) (*alive)->Resolved(static_cast<engine::LocationsOp&>(done));
  });
}

void DemoManager::Update() {
  if (request_) {
    // Read before the request is dropped below, so the last value stays in the field and the label
    // goes on showing it.
    progress = request_->progress();
    if (request_->done()) {
      engine::Log::Debug("label resolution finished: " + label);
      request_.reset();
    }
  }
  if (displayPercent) displayPercent->text = PercentText(progress);
}

void DemoManager::OnDestroy() { self_.reset(); }

void DemoManager::Resolved(const engine::LocationsOp& op) {
  engine::Log::Debug("label " + label + " resolved: " + std::to_string(op.count()) + " objects");
  remoteObjs = op.locations;
  StartRoutine(PlaceObjects());
}

engine::Routine DemoManager::PlaceObjects() {
  co_await engine::Seconds(1);
  float x = kFirstX;
  // A copy: the list may be replaced while this waits.
  const std::vector<engine::AssetLocation> locations = remoteObjs;
  for (const engine::AssetLocation& location : locations) {
    Place(location.key, {x, kRowY, 0});
    x += kStepX;
    co_await engine::Seconds(1);
  }
}

void DemoManager::DisplayObject() { Place(localObj, {0, 0, 0}); }

void DemoManager::Place(const std::string& key, engine::Vec3 position) {
  engine::GameObject& go = gameObject().scene().CreateObject(key);
  go.transform().SetPosition(position);
  auto& renderer = go.Add<engine::SpriteRenderer>();
  renderer.sprite = engine().service<engine::AssetCatalogue>().SpriteByKey(key);
}

}  // namespace lumora
