/*
 * Reads a mirrored text from front to back, cutting off each part as it matches, and calls the
 * line handler that the rest names. In a Time4 scene, "_Playing:Time4_Line2End" ends as
 * LineEnd(1).
 */
#include "app/activities/lines/line_replay.h"

#include "app/activities/lines/line_matcher.h"
#include "app/mirror/message_grammar.h"

namespace lumora {

namespace {

// Cuts the prefix off only on a match, so a failed try leaves the text whole for the next one.
bool Consume(std::string_view& text, std::string_view prefix) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

bool ReplayLineText(LineMatcher& scene, std::string_view text) {
  if (!Consume(text, mirror::kPlayingMarker) || !Consume(text, scene.sceneName()) ||
      !Consume(text, "_Line") || text.empty()) {
    return false;
  }
  const char digit = text.front();
  if (digit < '1' || digit > '9') return false;
  // '2' gives 1. Just one digit is taken, so "Line12End" leaves "2End", which matches no step and
  // returns false.
  const int k = digit - '1';
  text.remove_prefix(1);
  if (k >= scene.lineCount()) return false;
  if (text == "End") {
    scene.LineEnd(k);
  } else if (text == "Discard") {
    scene.LineDiscard(k);
  } else if (text == "Reset") {
    scene.LineReset(k);
  } else {
    const bool start = Consume(text, "Start:");
    if (!start && !Consume(text, "Draw:")) return false;
    const auto point = mirror::ReadCoordinates(text);
    if (!point) return false;
    if (start) {
      scene.LineStart(k, *point);
    } else {
      scene.LineDraw(k, *point);
    }
  }
  return true;
}

}  // namespace lumora
