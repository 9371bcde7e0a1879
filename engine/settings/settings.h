#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace lumora::engine {

class Engine;

// The app's settings. Defaults come from the content folder's settings.json, then the user's
// configDir/settings.json overrides them, then LUMORA_* environment variables override both.
// Secrets (tokens, keys) are never written to a log: DebugDump masks them.
class Settings {
 public:
  // One setting: its JSON key, its environment variable and whether it is a secret.
  struct Key {
    const char* name;
    const char* env;
    bool secret;
  };

  // Reads the defaults, the user's file and the environment of the engine's folders.
  explicit Settings(Engine& engine);
  // Reads from explicit files and an environment lookup (tests).
  Settings(const std::filesystem::path& defaultsFile, const std::filesystem::path& userFile,
           const std::function<const char*(const char*)>& getenv);

  std::string backendUrl;       // backend base address, ends in "/"
  std::string videoToken;       // video host access token (secret)
  std::string videoHostUrl;     // video host base address, ends in "/"; video paths join it
  std::string speechKey;        // cloud speech services' key (secret); empty: local speech
  std::string textToSpeechUrl;  // cloud text-to-speech base address
  std::string speechToTextUrl;  // cloud speech-to-text base address
  std::string storeUrl;         // the app's store page, for share and rate
  std::string websiteUrl;       // the maker's website
  std::string servicesUrl;      // the maker's services page
  std::string contactEmail;     // shown by the contact popup
  std::string contactPhone;     // shown by the contact popup
  std::string mirrorRole;       // "" (off), "listen" or "connect"
  std::string mirrorAddress;    // host:port the mirroring channel listens on or connects to
  std::string mirrorToken;      // pairing token of the mirroring channel (secret)
  double httpTimeoutSeconds = kDefaultHttpTimeout;  // every request's time-out
  // Whether mirrorToken came from a settings file that others may read.
  bool mirrorTokenFileOpen = false;

  static constexpr double kDefaultHttpTimeout = 20.0;

  // Every setting in declaration order.
  void Describe(Fields& f);
  // The keys with their environment variable names.
  static const std::vector<Key>& Keys();
  // The settings as JSON text with every non-empty secret shown as "***".
  std::string DebugDump() const;

 private:
  void ReadFile(const std::filesystem::path& file, bool warnIfMissing);
  void ReadEnvironment(const std::function<const char*(const char*)>& getenv);
  void Check();
};

}  // namespace lumora::engine
