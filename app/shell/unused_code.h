#pragma once

namespace lumora {

// A class with nothing in it, kept for the name.
class UnusedCode {};

}  // namespace lumora
