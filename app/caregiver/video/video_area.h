#pragma once

#include "engine/core/routine.h"

namespace lumora::engine {
class RawImage;
class RectTransform;
class VideoPlayer;
}  // namespace lumora::engine

namespace lumora {

// Grows a video area in 16:9 steps of 48 x 27 until its height reaches its parent's height
// less 27. The loop stops as soon as a step no longer makes the area taller (a layout that
// stretches it with its parent), so it always ends.
void GrowVideoArea(engine::RectTransform& area, float parentHeight);

// Shows the player's latest picture in the raw image (each frame while it plays).
void ShowVideoPicture(engine::RawImage* image, engine::VideoPlayer* player);

// Hides the raw image and lets go of the picture on both sides.
void ReleaseVideoPicture(engine::RawImage* image, engine::VideoPlayer* player);

// The players' texture hand-over, as routines of the component that starts them: 0.1 s
// later the raw image shows the picture / is hidden and the picture let go.
engine::Routine EnableVideoPictureLater(engine::RawImage* image);
engine::Routine ReleaseVideoPictureLater(engine::RawImage* image, engine::VideoPlayer* player);

}  // namespace lumora
