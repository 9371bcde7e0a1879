/*
 * Enters nine shell components in the component registry, split into two functions so that a
 * caller can register the video library's screens and the auxiliary components separately.
 */
#include "app/registration.h"
#include "app/shell/category_manager.h"
#include "app/shell/demo_manager.h"
#include "app/shell/level_map_manager.h"
#include "app/shell/lion.h"
#include "app/shell/load_addressables.h"
#include "app/shell/objects_manager.h"
#include "app/shell/playlist_manager.h"
#include "app/shell/spelling_handler.h"
#include "app/shell/video_controller.h"

namespace lumora {

// The name is a string of its own, so renaming a class does not change the name it is registered
// under.
void RegisterVideoLibraryComponents(engine::ComponentRegistry& registry) {
  registry.Register<CategoryManager>("CategoryManager");
  registry.Register<ObjectsManager>("ObjectsManager");
  registry.Register<LevelMapManager>("LevelMapManager");
  registry.Register<PlaylistManager>("PlaylistManager");
  registry.Register<VideoController>("VideoController");
}

void RegisterAuxiliaryComponents(engine::ComponentRegistry& registry) {
  registry.Register<LoadAddressables>("LoadAddressables");
  registry.Register<DemoManager>("DemoManager");
  registry.Register<Lion>("Lion");
  registry.Register<SpellingHandler>("SpellingHandler");
}

}  // namespace lumora
