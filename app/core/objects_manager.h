#pragma once

#include "engine/core/component.h"

namespace lumora {

// The video-library object list (its screen comes with the video library).
class ObjectsManager : public engine::Component {};

}  // namespace lumora
