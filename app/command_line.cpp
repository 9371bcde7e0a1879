/*
 * Reads the program's arguments into a CommandLine, or stops at the first bad one with a message
 * that names it. The form of a scene name is checked while parsing; whether the scene exists is a
 * separate step, CheckSceneName, because that needs the content directory.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/scene_file/scene_file.h"

namespace lumora {

namespace {

// A whole number in [lo, hi] that fills the text, with no sign, blank or trailing character.
bool ReadSide(const std::string& text, int& value) {
  // At most five digits, so the value cannot exceed 99999 and stoi cannot overflow. Leading zeros
  // are accepted: "00800" reads as 800.
  if (text.empty() || text.size() > 5 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  value = std::stoi(text);
  return value >= kMinScreenSide && value <= kMaxScreenSide;
}

bool ReadSize(const std::string& text, engine::ScreenSize& size) {
  // Splits at the first x only; in "800x600x2" the second part is "600x2", which ReadSide refuses.
  const std::size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  return ReadSide(text.substr(0, x), size.width) && ReadSide(text.substr(x + 1), size.height);
}

bool ReadSeconds(const std::string& text, double& seconds) {
  // strtod skips leading blanks by itself, so they have to be turned down before it runs.
  if (text.empty() || text.front() == ' ' || text.front() == '\t') return false;
  char* end = nullptr;
  errno = 0;
  seconds = std::strtod(text.c_str(), &end);
  // Each test catches something else: errno a value out of range such as 1e999, *end trailing text
  // as in "5s", and the comparison both negative numbers and NaN.
  return errno == 0 && end && *end == '\0' && seconds >= 0;
}

}  // namespace

const char* CommandLineUsage() {
  return "usage: lumora [--headless] [--seconds S] [--size WxH] [--data DIR] "
         "[--screenshot FILE] [--scene NAME]";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
  CommandLine o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") {
      o.headless = true;
      continue;
    }
    // A new option that takes a value must be added here and also get its own branch below, since
    // the final else treats whatever is left as --scene.
    if (a != "--seconds" && a != "--size" && a != "--data" && a != "--screenshot" &&
        a != "--scene") {
      error = "unknown argument \"" + a + "\"";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    // Steps past the value, so the loop does not read it as an option; even "--headless" is taken
    // as a value here. When an option is repeated, the last value wins.
    const std::string& v = args[++i];
    const std::string quoted = a + " \"" + v + "\"";
    if (a == "--seconds") {
      double s = 0;
      if (!ReadSeconds(v, s)) {
        error = quoted + ": expected a number of seconds, 0 or more";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--size") {
      if (!ReadSize(v, o.size)) {
        error = quoted + ": expected WIDTHxHEIGHT, each a whole number from " +
                std::to_string(kMinScreenSide) + " to " + std::to_string(kMaxScreenSide) +
                " (as in 1920x1080)";
        return std::nullopt;
      }
    } else if (v.empty()) {
      error = a + " needs a value";
      return std::nullopt;
    } else if (a == "--data") {
      o.dataDir = v;
    } else if (a == "--screenshot") {
      o.screenshot = v;
    } else {
      if (!engine::IsValidContentName(v)) {
        error = quoted + ": not a scene name (letters, digits and _ only)";
        return std::nullopt;
      }
      o.scene = v;
    }
  }
  return o;
}

std::vector<std::string> SceneNames(const std::filesystem::path& contentDir) {
  std::vector<std::string> names;
  std::error_code ec;
  // With an error code given, a directory that cannot be opened yields no entries instead of
  // throwing, and the list comes back empty.
  for (const auto& f : std::filesystem::directory_iterator(contentDir / "scenes", ec)) {
    if (f.path().extension() == ".json") names.push_back(f.path().stem().string());
  }
  // CheckSceneName's binary search needs this order, and directory entries come in no particular
  // one.
  std::sort(names.begin(), names.end());
  return names;
}

bool CheckSceneName(const std::string& name, const std::filesystem::path& contentDir,
                    std::string& error) {
  const std::vector<std::string> names = SceneNames(contentDir);
  if (std::binary_search(names.begin(), names.end(), name)) return true;
  error = "--scene \"" + name + "\": no such scene in " + (contentDir / "scenes").string();
  // With no scenes to offer, the message ends after naming the directory.
  if (names.empty()) return false;
  error += "; the scenes are:";
  for (const std::string& n : names) error += " " + n;
  return false;
}

}  // namespace lumora
