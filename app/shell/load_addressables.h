#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/async_op.h"
#include "engine/core/component.h"

namespace lumora::engine {
class Text;
}

namespace lumora {

// Brings one scene in over the others when it starts; once the scene is there it hides a UI
// object and unloads the scene again 10 s later. A scene that does not load hides nothing.
class LoadAddressables : public engine::Component {
 public:
  std::string _scene;                          // the scene to load, by name
  std::string _handle;                         // the scene loaded, kept for the unload
  engine::GameObject* uiGameObject = nullptr;  // hidden once the scene is there
  int64_t downloadSize = 0;                    // not used
  int32_t percentComplete = 0;                 // not used
  engine::Text* displayPercent = nullptr;      // not used

  // How long the loaded scene stays.
  static constexpr double kStaySeconds = 10;

  void Describe(engine::Fields& f) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Loaded(const engine::AsyncOp& op);
  engine::Routine UnloadLater();

  std::shared_ptr<engine::AsyncOp> load_;
  // Lets a completion that comes after this component is gone do nothing.
  std::shared_ptr<LoadAddressables*> self_ = std::make_shared<LoadAddressables*>(this);
};

}  // namespace lumora
