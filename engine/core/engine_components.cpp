#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/video/video_player.h"

namespace lumora::engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // The engine's own components register here as they are added.
  registry.Register<AudioSource>("AudioSource");
  registry.Register<VideoPlayer>("VideoPlayer");
}

}  // namespace lumora::engine
