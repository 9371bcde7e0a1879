#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_catalogue.h"
#include "engine/core/component.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// Resolves a catalogue label, shows how far the resolution has come, then places the label's
// objects in a row on the line y = 3, one a second, the first at x = -10, 2.5 apart.
class DemoManager : public engine::Component {
 public:
  std::string localObj;                           // one catalogue object, by key
  std::vector<engine::AssetLocation> remoteObjs;  // the label's locations, once resolved
  std::string label;                              // the catalogue label
  int64_t downloadSize = 0;                       // not used
  int32_t percentComplete = 0;                    // not used
  engine::Text* displayPercent = nullptr;         // shows progress as a percentage
  float progress = 0;                             // of the resolution, 0 to 1

  static constexpr float kFirstX = -10;
  static constexpr float kStepX = 2.5f;
  static constexpr float kRowY = 3;

  void Describe(engine::Fields& f) override;

  // Places a copy of localObj at the origin.
  void DisplayObject();
  // The percentage text for a progress of 0 to 1: the number as the platform writes it, "%".
  static std::string PercentText(float progress);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Resolved(const engine::LocationsOp& op);
  engine::Routine PlaceObjects();
  // An object showing a catalogue key's picture, at a world position.
  void Place(const std::string& key, engine::Vec3 position);

  std::shared_ptr<engine::LocationsOp> request_;
  std::shared_ptr<DemoManager*> self_ = std::make_shared<DemoManager*>(this);
};

}  // namespace lumora
