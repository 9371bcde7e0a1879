#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace lumora {

// A hand-over step: waits, then acts. Started on a component, it ends unrun when that
// component's panel goes off first.
engine::Routine Delayed(double seconds, std::function<void()> action);

}  // namespace lumora
