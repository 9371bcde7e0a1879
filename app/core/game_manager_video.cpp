// GameManager: the video library's category tiles.
#include <string>

#include "app/core/game_manager.h"
#include "engine/core/game_object.h"

namespace lumora {

void GameManager::OpenVideoCategory(const std::string& category) {
  selectedCategory = category;
  categoryChanged = true;
  ShowPanel(categoryPanel, false);
  ShowPanel(objectsPanel, true);
}

void GameManager::OpenVideoLibrary() {
  ShowPanel(libraryPanel, false);
  AnnounceState("ClosedLibrary");
  ShowCategories();
}

void GameManager::CloseVideoLibrary() {
  selectedCategory.clear();
  ShowPanel(categoryPanel, false);
  OpenLibraryPanel();  // back where it was opened from
}

}  // namespace lumora
