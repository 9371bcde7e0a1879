#include "app/caregiver/parent_corner_manager.h"

#include "app/core/game_manager.h"

namespace lumora {

void ParentCornerManager::Bind(engine::Methods& m) {
  m.Add("OpenServices", [this] { OpenServices(); });
  m.Add("OpenResources", [this] { OpenResources(); });
  m.Add("OpenAffirmations", [this] { OpenAffirmations(); });
  m.Add("OpenPositiveQuotes", [this] { OpenPositiveQuotes(); });
  m.Add("OpenMyFlashcards", [this] { OpenMyFlashcards(); });
  m.Add("EditMyFlashcards", [this] { EditMyFlashcards(); });
  m.Add("OpenCategorySocialNarrativesPanel", [this] { OpenCategorySocialNarrativesPanel(); });
  m.Add("CloseCategorySocialNarrativesPanel", [this] { CloseCategorySocialNarrativesPanel(); });
  m.Add("OpenCategorySpinnersPanel", [this] { OpenCategorySpinnersPanel(); });
  m.Add("CloseCategorySpinnersPanel", [this] { CloseCategorySpinnersPanel(); });
  m.Add("Back", [this] { Back(); });
}

void ParentCornerManager::Update() {
  if (BackPressed()) Back();
}

void ParentCornerManager::OpenServices() {
  Later(0.25, [](GameManager& g) {
    g.parentLockInfo = "PermissionOpenServices";
    g.OpenParentLock();
  });
}

void ParentCornerManager::OpenResources() {
  HandOver(0.25, [](GameManager& g) { g.OpenDMList(); });
}

void ParentCornerManager::OpenAffirmations() {
  HandOver(0.25, [](GameManager& g) { g.OpenAffirmations(); });
}

void ParentCornerManager::OpenPositiveQuotes() {
  HandOver(0.25, [](GameManager& g) { g.OpenPositiveQuotes(); });
}

void ParentCornerManager::OpenMyFlashcards() {
  HandOver(0.25, [](GameManager& g) { g.OpenMyFlashcards(); });
}

void ParentCornerManager::EditMyFlashcards() {
  HandOver(0.25, [](GameManager& g) {
    g.myFlashcardsSelected.clear();
    g.OpenMyFlashcards();
  });
}

void ParentCornerManager::OpenCategorySocialNarrativesPanel() {
  HandOver(0.5, [](GameManager& g) { g.OpenCategorySocialNarrativesPanel(); });
}

void ParentCornerManager::CloseCategorySocialNarrativesPanel() {
  if (_gameManager) _gameManager->CloseCategorySocialNarrativesPanel();
}

void ParentCornerManager::OpenCategorySpinnersPanel() {
  HandOver(0.5, [](GameManager& g) { g.OpenCategorySpinnersPanel(); });
}

void ParentCornerManager::CloseCategorySpinnersPanel() {
  if (_gameManager) _gameManager->CloseCategorySpinnersPanel();
}

void ParentCornerManager::Back() {
  HandOver(0.5, [](GameManager& g) { g.CloseParentsCorner(); });
}

}  // namespace lumora
