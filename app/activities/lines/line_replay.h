#pragma once

#include <string_view>

namespace lumora {

class LineMatcher;

// Hands one received mirroring text to the line handlers of the running line scene, by a fixed
// table: "_Playing:<class>_Line<K>Start:<x>,<y>" and "...Draw:<x>,<y>" call LineStart and
// LineDraw of line K with the point, "..._Line<K>End", "Discard" and "Reset" the other three.
// The point is read by the message grammar's strict reader. A text for another class, a line
// the scene lacks, a point that does not read, or any other text changes nothing. Returns
// whether a handler was called.
bool ReplayLineText(LineMatcher& scene, std::string_view text);

}  // namespace lumora
