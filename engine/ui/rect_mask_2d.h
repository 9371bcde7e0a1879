#pragma once

#include "engine/core/component.h"

namespace lumora::engine {

// Clips the drawing and the pointer hits of its element's children (and its own) to the
// element's rectangle, as a scroll view's viewport does.
class RectMask2D : public Component {};

}  // namespace lumora::engine
