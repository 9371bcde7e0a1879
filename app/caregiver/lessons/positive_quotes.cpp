/*
 * Loads a page's card picture and fades it in over half a second; PictureOf-style lookups are not
 * needed, as ShowPage indexes the list itself.
 */
#include "app/caregiver/lessons/positive_quotes.h"

#include "app/motion/fading_sprite.h"
#include "engine/core/game_object.h"

namespace lumora {

void PositiveQuotes::Describe(engine::Fields& f) {
  CalmPages::Describe(f);
  f.Field("_activitiesPQ1", _activitiesPQ1);
}

engine::Routine PositiveQuotes::ShowPage(int index) {
  // Counted before the wait, so the number can be compared after it.
  const int show = ++shows_;
  engine::SpritePtr sprite;
  co_await LoadSprite(_activities[static_cast<std::size_t>(index)].picture, sprite);
  if (show != shows_ || !sprite || !picture) co_return;
  SetSprite(picture, sprite);
  if (auto* fade = picture->Get<FadingSprite>()) fade->FadeIn(0.5f);
}

}  // namespace lumora
