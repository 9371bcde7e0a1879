/*
 * Routes every page turn through ShowPage, which switches the pages and both buttons together so
 * that they agree. Each time the overlay is enabled it starts again at the first page. Update
 * steps the panel animation and reads the back key only in frames where that step returns true.
 */
#include "app/shell/how_to_use_manager.h"

#include <algorithm>

#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/services.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"

namespace lumora {

void HowToUseManager::Describe(engine::Fields& f) {
  animator.Describe(f);
  f.Field("pages", pages).Field("buttonPrevious", buttonPrevious).Field("buttonNext", buttonNext);
}

void HowToUseManager::Bind(engine::Methods& m) {
  m.Add("Close", [this] { Close(); });
  m.Add("NextPage", [this] { NextPage(); });
  m.Add("PreviousPage", [this] { PreviousPage(); });
}

void HowToUseManager::OnEnable() {
  ScreenComponent::OnEnable();
  ShowPage(0);
}

void HowToUseManager::ShowPage(int index) {
  if (pages.empty()) return;
  // A turn past either end stays put: with 3 pages, index 3 becomes 2 and -1 becomes 0. The empty
  // check above is required, since std::clamp must not get an upper bound of -1 below its lower
  // bound of 0.
  page = std::clamp(index, 0, static_cast<int>(pages.size()) - 1);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == page);
  }
  if (buttonPrevious) buttonPrevious->SetActive(page > 0);
  if (buttonNext) buttonNext->SetActive(page + 1 < static_cast<int>(pages.size()));
}

void HowToUseManager::NextPage() { ShowPage(page + 1); }
void HowToUseManager::PreviousPage() { ShowPage(page - 1); }

void HowToUseManager::Update() {
  if (!_services.controller) return;
  if (!animator.Step(_services.media->penguinWaveAnimation, engine().time().deltaTime)) return;
  if (BackPressed()) Close();
}

void HowToUseManager::Close() {
  if (_services.controller) _services.navigation->CloseHowToUseThisApp();
}

}  // namespace lumora
