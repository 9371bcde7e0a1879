/*
 * Sizes the video area and moves the player's picture into and out of the raw image, accepting
 * null for either of those two.
 */
#include "app/caregiver/video/video_area.h"

#include "engine/core/rect_transform.h"
#include "engine/ui/raw_image.h"
#include "engine/video/video_player.h"

namespace lumora {

void GrowVideoArea(engine::RectTransform& area, float parentHeight) {
  const engine::Vec2 step{48, 27};
  float height = area.size().y;
  // For example, with a height of 200 and a parent of 300 the limit is 273: the steps give 227,
  // 254 and 281, and the loop ends there, up to one step past the limit.
  while (height < parentHeight - 27) {
    area.sizeDelta = area.sizeDelta + step;
    const float grown = area.size().y;
    // Written as a negation so that a height that is not a number ends the loop too.
    if (!(grown > height)) break;
    height = grown;
  }
}

void ShowVideoPicture(engine::RawImage* image, engine::VideoPlayer* player) {
  if (image && player && image->texture != player->texture()) image->texture = player->texture();
}

engine::Routine EnableVideoPictureLater(engine::RawImage* image) {
  co_await engine::Seconds(0.1);
  if (image) image->SetEnabled(true);
}

engine::Routine ReleaseVideoPictureLater(engine::RawImage* image, engine::VideoPlayer* player) {
  co_await engine::Seconds(0.1);
  ReleaseVideoPicture(image, player);
}

void ReleaseVideoPicture(engine::RawImage* image, engine::VideoPlayer* player) {
  if (image) {
    // Hidden before its texture goes, so the image is not left enabled without a picture.
    image->SetEnabled(false);
    image->texture.reset();
  }
  if (player) player->ReleaseTexture();
}

}  // namespace lumora
