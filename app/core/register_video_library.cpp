/*
 * Puts nine component classes into a registry in two groups, each under a text key spelled like
 * its class. The two functions share no state and neither calls the other, so each group needs its
 * own call. The keys are plain strings: renaming a class does not change its key.
 */
#include "app/core/category_manager.h"
#include "app/core/demo_manager.h"
#include "app/core/level_map_manager.h"
#include "app/core/lion.h"
#include "app/core/load_addressables.h"
#include "app/core/objects_manager.h"
#include "app/core/playlist_manager.h"
#include "app/core/spelling_handler.h"
#include "app/core/video_controller.h"
#include "app/registration.h"

namespace lumora {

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
