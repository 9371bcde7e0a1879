#pragma once

#include <string>

#include "engine/core/component.h"

namespace lumora {

// Gives its object's Image the sprite of a key the first time the object is shown, so that
// a screen with many pictures costs nothing at start-up and loads them (off the main thread)
// only when it is opened. The Image draws nothing until its sprite has arrived; a key that
// does not load leaves it so.
class DeferredSprite : public engine::Component {
 public:
  std::string key;  // the picture's catalogue key

  // key
  void Describe(engine::Fields& f) override { f.Field("key", key); }

 protected:
  void OnEnable() override;

 private:
  engine::Routine Load();

  bool done_ = false;
};

}  // namespace lumora
