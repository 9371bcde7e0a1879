/*
 * Connects the parents' corner buttons to navigation and the lesson launcher. Most buttons give
 * HandOver a delay and a small action, which receives the services as its argument; OpenServices
 * uses Later instead, and the two panel closes act at once.
 */
#include "app/caregiver/parent_corner_manager.h"

#include "app/core/lesson_launcher.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/core/services.h"
#include "app/store/my_flashcards_options.h"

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
  // The back key takes the same path as the Back button.
  if (BackPressed()) Back();
}

void ParentCornerManager::OpenServices() {
  Later(0.25, [](const Services& g) {
    // Must be set before the gate opens: ParentLockManager reads it in OnEnable to choose its
    // text.
    g.navigation->parentLockInfo = "PermissionOpenServices";
    g.navigation->OpenParentLock();
  });
}

void ParentCornerManager::OpenResources() {
  HandOver(0.25, [](const Services& g) { g.navigation->OpenDMList(); });
}

void ParentCornerManager::OpenAffirmations() {
  HandOver(0.25, [](const Services& g) { g.lessons->OpenAffirmations(); });
}

void ParentCornerManager::OpenPositiveQuotes() {
  HandOver(0.25, [](const Services& g) { g.lessons->OpenPositiveQuotes(); });
}

void ParentCornerManager::OpenMyFlashcards() {
  HandOver(0.25, [](const Services& g) { g.lessons->OpenMyFlashcards(); });
}

void ParentCornerManager::EditMyFlashcards() {
  HandOver(0.25, [](const Services& g) {
    // Emptied inside the delayed action, just before the launch, so the old selection stays in
    // place until the wait is over and the flashcards open with none.
    g.progress->myFlashcardsSelected.clear();
    g.lessons->OpenMyFlashcards();
  });
}

void ParentCornerManager::OpenCategorySocialNarrativesPanel() {
  HandOver(0.5, [](const Services& g) { g.navigation->OpenCategorySocialNarrativesPanel(); });
}

void ParentCornerManager::CloseCategorySocialNarrativesPanel() {
  // Called directly, with no delay, so the controller is tested here before navigation is used.
  if (_services.controller) _services.navigation->CloseCategorySocialNarrativesPanel();
}

void ParentCornerManager::OpenCategorySpinnersPanel() {
  HandOver(0.5, [](const Services& g) { g.navigation->OpenCategorySpinnersPanel(); });
}

void ParentCornerManager::CloseCategorySpinnersPanel() {
  if (_services.controller) _services.navigation->CloseCategorySpinnersPanel();
}

void ParentCornerManager::Back() {
  // Waits half a second, as the category panels do, where the lessons and videos wait a quarter.
  HandOver(0.5, [](const Services& g) { g.navigation->CloseParentsCorner(); });
}

}  // namespace lumora
