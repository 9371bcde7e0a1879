#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace lumora::mirror {

// The one place where mirroring texts are written, and where the numbers in them are read.
// A text travels whole; markers are compared exactly, letter case included.

inline constexpr std::string_view kStateMarker = "_State:";
inline constexpr std::string_view kSetIdMarker = "_SetId:";
inline constexpr std::string_view kPlayingMarker = "_Playing:";
inline constexpr std::string_view kInSetMarker = "_InSet:";

// "_State:" and a state name, e.g. "_State:OpenedLibrary".
std::string StateText(std::string_view stateName);
// "_SetId:" and the set ID in plain decimal, e.g. "_SetId:1207".
std::string SetIdText(int setId);
// "_Playing:", the class name, "_", the action, e.g. "_Playing:IdentifyFood2_Option1Correct".
std::string PlayingText(std::string_view className, std::string_view action);
// "_Playing:<class>_<action>:<x>,<y>" for the start and drag points of a line.
std::string CoordinateText(std::string_view className, std::string_view lineAction, float x,
                           float y);

// A coordinate as the peer writes it: the general form with at most seven significant digits,
// "." whatever the locale, exponent form ("1E-05", "1.5E+07") below 0.0001 and from 10^7 on.
std::string FormatCoordinate(float value);
// Reads "x,y": split at ","; x and y may carry white space around them, a sign, a point and an
// exponent, and must each be read whole and be finite; further parts are ignored. Anything
// else gives nothing.
std::optional<engine::Vec2> ReadCoordinates(std::string_view text);

}  // namespace lumora::mirror
