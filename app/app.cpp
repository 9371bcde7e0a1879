/*
 * Registers the app's component groups with the engine in one call and works out the app's
 * folders. The folder functions read the environment anew at each call and keep nothing; a
 * variable set to an empty string counts as unset.
 */
#include "app/app.h"

#include <cstdlib>

#include "app/registration.h"

namespace lumora {

void RegisterAppComponents(engine::ComponentRegistry& registry) {
  RegisterCoreComponents(registry);
  RegisterMirrorComponents(registry);
  RegisterChoiceActivities(registry);
  RegisterMathsActivities(registry);
  RegisterMatchingActivities(registry);
  RegisterPreMathsActivities(registry);
  RegisterClockLineActivities(registry);
  RegisterMemoryActivities(registry);
  RegisterLetterActivities(registry);
  RegisterSequenceActivities(registry);
  RegisterBodyPartsActivities(registry);
  RegisterSpellingActivities(registry);
  RegisterCaregiverComponents(registry);
  RegisterLessonScenes(registry);
  RegisterVideoLibraryComponents(registry);
  RegisterAuxiliaryComponents(registry);
  RegisterAnimalGames(registry);
}

namespace {
// Appends "lumora" to the folder in `var`, else to HOME plus `fallback`: with HOME=/home/u and no
// XDG_DATA_HOME the result is /home/u/.local/share/lumora. Without HOME the path is relative to
// the working directory.
std::filesystem::path XdgDir(const char* var, const char* fallback) {
  if (const char* dir = std::getenv(var); dir && *dir) return std::filesystem::path(dir) / "lumora";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / fallback / "lumora";
}
}  // namespace

std::filesystem::path DefaultContentDir() {
  // The override is taken as it stands, with no "lumora" appended.
  if (const char* dir = std::getenv("LUMORA_CONTENT_DIR"); dir && *dir) return dir;
  return LUMORA_DEFAULT_CONTENT_DIR;
}

std::filesystem::path DefaultAssetsDir() {
  if (const char* dir = std::getenv("LUMORA_ASSETS_DIR"); dir && *dir) return dir;
  return LUMORA_DEFAULT_ASSETS_DIR;
}

std::filesystem::path DefaultDataDir() { return XdgDir("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path DefaultConfigDir() { return XdgDir("XDG_CONFIG_HOME", ".config"); }

}  // namespace lumora
