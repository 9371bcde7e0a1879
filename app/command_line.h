#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/backend.h"

namespace lumora {

// What the program is asked to do on its command line.
struct CommandLine {
  bool headless = false;
  std::optional<double> seconds;
  engine::ScreenSize size{1920, 1080};
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::string> scene;
};

// The sides --size allows, in pixels.
inline constexpr int kMinScreenSide = 64;
inline constexpr int kMaxScreenSide = 16384;

// Reads the arguments (without the program's name). nullopt with a one-line reason that
// names the argument at fault (and for --size, the allowed range).
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);
// The one-line usage text.
const char* CommandLineUsage();

// The names of the scenes in a content folder (its scenes/*.json), sorted.
std::vector<std::string> SceneNames(const std::filesystem::path& contentDir);
// True when the content folder has a scene of that name; otherwise a reason listing the names
// that are there.
bool CheckSceneName(const std::string& name, const std::filesystem::path& contentDir,
                    std::string& error);

}  // namespace lumora
