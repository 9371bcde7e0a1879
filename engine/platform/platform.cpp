/*
 * Carries out the app's requests to the desktop through POSIX calls and SDL. Construction
 * registers Pump with the engine and destruction removes it, so the engine must outlive this
 * object. Permission requests wait in answers_ and launched processes in children_ until a later
 * Pump completes or reaps them.
 */
#include "engine/platform/platform.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "engine/main/engine.h"

extern char** environ;

namespace lumora::engine {

void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

namespace {

// Makes a folder and the missing ones above it, each readable by the owner only: the mask
// can only take bits away from 0700.
bool MakeFolders(const std::filesystem::path& dir) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return true;
  const std::filesystem::path parent = dir.parent_path();
  // Parents are made first: with only a present, a/b/c makes a/b and then a/b/c. The root is its
  // own parent, which the comparison with dir catches to end the recursion.
  if (!parent.empty() && parent != dir && !MakeFolders(parent)) return false;
  // Another process may make the folder after the check above, so EEXIST is fine as long as a
  // folder is there.
  if (::mkdir(dir.c_str(), 0700) != 0 &&
      !(errno == EEXIST && std::filesystem::is_directory(dir, ec))) {
    Log::Error("platform: the folder " + dir.string() + " cannot be made: " + std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace

Platform::Platform(Engine& engine) : engine_(engine) {
  pumpId_ = engine.AddPump([this] { Pump(); });
}

Platform::~Platform() {
  // The pump's callback holds this object's pointer, so it is removed before the members are
  // destroyed.
  engine_.RemovePump(pumpId_);
  ReapChildren();
}

const std::filesystem::path& Platform::dataFolder() {
  const std::filesystem::path& dir = engine_.options().dataDir;
  std::error_code ec;
  if (!dir.empty() && !std::filesystem::exists(dir, ec)) MakePrivateFolder(dir);
  return dir;
}

bool Platform::MakePrivateFolder(const std::filesystem::path& dir) {
  if (dir.empty()) return false;
  struct stat info {};
  if (::stat(dir.c_str(), &info) != 0) return MakeFolders(dir);
  if (!S_ISDIR(info.st_mode)) {
    Log::Error("platform: " + dir.string() + " is not a folder");
    return false;
  }
  // Only the read bits count: 0750 gives a warning, 0711 does not.
  if ((info.st_mode & (S_IRGRP | S_IROTH)) != 0) {
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(info.st_mode & 07777));
    Log::Warning("platform: other users may read the folder " + dir.string() + " (mode " + mode +
                 "); it is left as it is");
  }
  return true;
}

bool Platform::IsOpenableUrl(std::string_view url) {
  // The cast to unsigned matters where char is signed: bytes of UTF-8 text above 127 would
  // otherwise be negative and be refused as control characters.
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 32 || u == 127;
  });
  const std::size_t colon = url.find(':');
  if (!clean || colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string_view rest = url.substr(colon + 1);
  if (scheme == "http" || scheme == "https") return rest.starts_with("//") && rest.size() > 2;
  if (scheme == "mailto") return !rest.empty();
  return false;
}

bool Platform::OpenUrl(std::string_view url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("platform: an address that is not http, https or mailto was not opened");
    return false;
  }
  // Recorded before the launch, so the address stays in the list even when xdg-open fails to
  // start.
  opened_.emplace_back(url);
  if (engine_.options().headless) return true;
  // A string_view need not end in a null character and argv needs writable text, hence the copy.
  std::string arg(url);
  char program[] = "xdg-open";
  char* argv[] = {program, arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Warning("platform: xdg-open could not be started");
    return false;
  }
  children_.push_back(pid);
  return true;
}

void Platform::KeepScreenAwake(bool on) {
  engine_.keepAwake = on;
  if (engine_.options().headless || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (on) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool Platform::screenKeptAwake() const { return engine_.keepAwake; }

bool Platform::HasPermission(Permission permission) const {
  return permission == Permission::kMicrophone && microphoneGranted_;
}

AsyncPtr<bool> Platform::RequestPermission(Permission permission) {
  auto op = std::make_shared<AsyncResult<bool>>();
  // The answer is fixed at the time of asking; a later SetPermissionAnswer does not change a
  // request already waiting.
  op->value = HasPermission(permission);
  answers_.push_back(op);
  return op;
}

void Platform::SetPermissionAnswer(Permission permission, bool granted) {
  if (permission == Permission::kMicrophone) microphoneGranted_ = granted;
}

void Platform::Pump() {
  // The list is moved out first, so a request added while these complete lands in answers_ and
  // waits for the next Pump instead of disturbing the loop.
  auto answers = std::move(answers_);
  answers_.clear();
  // The argument is true for a refused permission as well; the answer itself is in value.
  for (auto& op : answers) op->Complete(true);
  ReapChildren();
}

void Platform::ReapChildren() {
  std::erase_if(children_, [](int pid) {
    int status = 0;
    // WNOHANG keeps the frame from blocking: 0 means still running and keeps the entry, while the
    // process id or an error such as ECHILD drops it.
    return ::waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace lumora::engine
