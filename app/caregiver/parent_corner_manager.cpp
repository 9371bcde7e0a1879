#include "app/caregiver/parent_corner_manager.h"

#include "app/core/game_manager.h"
#include "app/motion/moving_ui.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"

namespace lumora {

void ParentCornerManager::Bind(engine::Methods& m) {
  m.Add("OpenServices", [this] { OpenServices(); });
  m.Add("OpenResources", [this] { OpenResources(); });
  m.Add("OpenAffirmations", [this] { OpenAffirmations(); });
  m.Add("OpenPositiveQuotes", [this] { OpenPositiveQuotes(); });
  m.Add("OpenMyFlashcards", [this] { OpenMyFlashcards(); });
  m.Add("OpenSocialNarratives", [this] { OpenSocialNarratives(); });
  m.Add("OpenSpinners", [this] { OpenSpinners(); });
  m.Add("Back", [this] { Back(); });
}

void ParentCornerManager::OnEnable() {
  ScreenComponent::OnEnable();
  MoveInUI();
}

void ParentCornerManager::Update() {
  if (BackPressed()) Back();
}

void ParentCornerManager::MoveInUI() {
  for (engine::GameObject* b : buttons) {
    if (auto* m = b ? b->Get<MovingUI>() : nullptr) m->MoveIn(0.25f);
  }
}

void ParentCornerManager::MoveOutUI() {
  for (engine::GameObject* b : buttons) {
    if (auto* m = b ? b->Get<MovingUI>() : nullptr) m->MoveOut(0.25f);
  }
}

engine::Routine ParentCornerManager::After(double seconds,
                                           std::function<void(GameManager&)> action) {
  co_await engine::Seconds(seconds);
  if (_gameManager) action(*_gameManager);
}

void ParentCornerManager::HandOver(double seconds, std::function<void(GameManager&)> action) {
  MoveOutUI();
  StartRoutine(After(seconds, std::move(action)));
}

void ParentCornerManager::OpenServices() {
  HandOver(0.25, [](GameManager& g) {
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

void ParentCornerManager::OpenSocialNarratives() {
  HandOver(0.5, [](GameManager& g) { g.OpenCategorySocialNarrativesPanel(); });
}

void ParentCornerManager::OpenSpinners() {
  HandOver(0.5, [](GameManager& g) { g.OpenCategorySpinnersPanel(); });
}

void ParentCornerManager::Back() {
  HandOver(0.5, [](GameManager& g) { g.CloseParentsCorner(); });
}

}  // namespace lumora
