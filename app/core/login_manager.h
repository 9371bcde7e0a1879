#pragma once

#include "engine/core/component.h"

namespace lumora {

// The login panel's screen component.
class LoginManager : public engine::Component {};

}  // namespace lumora
