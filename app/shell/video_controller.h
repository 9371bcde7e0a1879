#pragma once

#include "engine/core/component.h"

namespace lumora {

// A scene component of the video screens that has nothing to do in this app.
class VideoController : public engine::Component {};

}  // namespace lumora
