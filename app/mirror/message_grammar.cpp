/*
 * Builds the mirroring texts and reads the coordinates back out of them. CoordinateText extends
 * PlayingText with two numbers from FormatCoordinate, and ReadCoordinates expects only the part
 * after that prefix. No state is kept between calls, and unreadable numbers give an empty
 * optional.
 */
#include "app/mirror/message_grammar.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace lumora::mirror {

std::string StateText(std::string_view stateName) {
  return std::string(kStateMarker).append(stateName);
}

std::string SetIdText(int setId) { return std::string(kSetIdMarker).append(std::to_string(setId)); }

std::string PlayingText(std::string_view className, std::string_view action) {
  std::string text(kPlayingMarker);
  text.append(className).append("_").append(action);
  return text;
}

// MessageReceiver::AddCoordinateGroup builds its prefix by hand from the same marker, "_" and ":",
// so the two layouts must change together.
std::string CoordinateText(std::string_view className, std::string_view lineAction, float x,
                           float y) {
  std::string text = PlayingText(className, lineAction);
  text.append(":").append(FormatCoordinate(x)).append(",").append(FormatCoordinate(y));
  return text;
}

std::string FormatCoordinate(float value) {
  char buffer[32];
  // to_chars never looks at the locale; the general form with precision 7 picks the same
  // notation as the peer's, only with a small "e".
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                       std::chars_format::general, 7);
  if (ec != std::errc()) return "0";
  std::string text(buffer, end);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

namespace {

std::string_view Trim(std::string_view s) {
  const auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<float> ReadNumber(std::string_view part) {
  part = Trim(part);
  // from_chars takes a leading minus but no plus, so the plus has to go first.
  if (!part.empty() && part.front() == '+') part.remove_prefix(1);
  if (part.empty()) return std::nullopt;
  float value = 0;
  const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  // An end short of the text means leftover characters, as in "12px"; from_chars also accepts
  // "inf" and "nan", which only the finite test turns away.
  if (ec != std::errc() || end != part.data() + part.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<engine::Vec2> ReadCoordinates(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::string_view rest = text.substr(comma + 1);
  // For "1,2,3" rest is "2,3" and is cut to "2"; without a second comma find gives npos and substr
  // keeps everything.
  rest = rest.substr(0, rest.find(','));
  const auto x = ReadNumber(text.substr(0, comma));
  const auto y = ReadNumber(rest);
  if (!x || !y) return std::nullopt;
  return engine::Vec2{*x, *y};
}

}  // namespace lumora::mirror
