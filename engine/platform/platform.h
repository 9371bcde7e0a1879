#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/async_op.h"

namespace lumora::engine {

class Engine;

// Hands memory that the program freed back to the system. After a large release (a closed
// video and the frames it decoded ahead) the allocator would otherwise keep it.
void ReturnFreedMemory();

// Runtime permissions an app asks the platform for.
enum class Permission { kMicrophone };

// What the app asks of the device: the persistent data folder, opening an address in the
// system browser, keeping the screen awake and runtime permissions. Headless, nothing is
// spawned or switched: the requests are recorded for tests to read.
class Platform {
 public:
  explicit Platform(Engine& engine);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // The persistent data folder (made when missing, as MakePrivateFolder does).
  const std::filesystem::path& dataFolder();
  // Makes a folder and every missing folder above it readable by the owner only (0700), as
  // they are made, whatever the process's file mode mask. A folder that exists keeps its
  // mode, with a warning logged when other users may read it. False when it cannot be made.
  static bool MakePrivateFolder(const std::filesystem::path& dir);

  // Opens an http, https or mailto address in the system browser or mail program, started
  // as "xdg-open <url>" with an argument vector, never through a shell. Any other scheme, and
  // any address with a control character or a blank, is refused (false, logged).
  bool OpenUrl(std::string_view url);
  // Whether OpenUrl would take the address.
  static bool IsOpenableUrl(std::string_view url);
  // The addresses OpenUrl took, in order.
  const std::vector<std::string>& openedUrls() const { return opened_; }

  // Keeps the display from sleeping while on is true.
  void KeepScreenAwake(bool on);
  bool screenKeptAwake() const;

  // Whether the app holds the permission (the desktop grants the microphone).
  bool HasPermission(Permission permission) const;
  // Asks for the permission as a phone would; completes on a later frame with the answer.
  AsyncPtr<bool> RequestPermission(Permission permission);
  // What the platform answers from now on (the desktop: granted; tests may refuse).
  void SetPermissionAnswer(Permission permission, bool granted);

  // Completes permission answers and reaps finished browser launches; the engine pump calls it.
  void Pump();

 private:
  void ReapChildren();

  Engine& engine_;
  int pumpId_ = 0;
  bool microphoneGranted_ = true;
  std::vector<std::string> opened_;
  std::vector<int> children_;
  std::vector<AsyncPtr<bool>> answers_;
};

}  // namespace lumora::engine
