#pragma once

#include "engine/core/component.h"

namespace lumora {

// The video-library category list (its screen comes with the video library).
class CategoryManager : public engine::Component {};

}  // namespace lumora
