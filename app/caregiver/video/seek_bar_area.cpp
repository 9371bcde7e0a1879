/*
 * Forwards a press, a drag's start and each drag step to the DMVideoManager on the player object,
 * which turns the screen point into a frame; letting go does nothing further.
 */
#include "app/caregiver/video/seek_bar_area.h"

#include "app/caregiver/video/dm_video_manager.h"
#include "engine/core/fields.h"
#include "engine/core/game_object.h"

namespace lumora {

void SeekBarArea::Describe(engine::Fields& f) { f.Field("player", player); }

void SeekBarArea::Skip(const engine::PointerEvent& e) {
  // Looked up at each event; without the object or its manager the touch is ignored.
  if (auto* manager = player ? player->Get<DMVideoManager>() : nullptr) manager->TrySkip(e);
}

void SeekBarArea::OnPointerDown(const engine::PointerEvent& e) { Skip(e); }
void SeekBarArea::OnBeginDrag(const engine::PointerEvent& e) { Skip(e); }
void SeekBarArea::OnDrag(const engine::PointerEvent& e) { Skip(e); }
void SeekBarArea::OnEndDrag(const engine::PointerEvent&) {}

}  // namespace lumora
