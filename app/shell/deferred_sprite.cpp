#include "app/shell/deferred_sprite.h"

#include "engine/assets/asset_catalogue.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/ui/image.h"

namespace lumora {

void DeferredSprite::OnEnable() {
  // A load cut short by the screen closing starts again the next time it shows.
  if (!done_) StartRoutine(Load());
}

engine::Routine DeferredSprite::Load() {
  auto load = engine().service<engine::AssetCatalogue>().LoadSprite(key);
  co_await engine::Await(load);
  done_ = true;
  auto* image = Get<engine::Image>();
  if (!image || !load->succeeded()) co_return;
  image->sprite = load->value;
  image->SetEnabled(true);
}

}  // namespace lumora
