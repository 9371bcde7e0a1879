/*
 * Keeps one value per kind and file in a process-wide map, returned while the file's size and
 * write time match. GetAny reads both before make runs, so a change they show during the making
 * causes a new make next time. A mutex guards the map, while the switch is atomic and read without
 * it.
 */
#include "engine/core/file_memo.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <system_error>

namespace lumora::engine {
namespace {
struct Kept {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written;
  std::shared_ptr<const void> value;
};

std::atomic<bool> on{false};
std::mutex lock;
// Callers hold the lock while using the returned reference.
std::map<std::string, Kept, std::less<>>& Memo() {
  static std::map<std::string, Kept, std::less<>> memo;
  return memo;
}
}  // namespace

void FileMemo::Enable(bool enable) {
  on = enable;
  if (!enable) Clear();
}

bool FileMemo::enabled() { return on; }

void FileMemo::Clear() {
  std::lock_guard guard(lock);
  Memo().clear();
}

std::shared_ptr<const void> FileMemo::GetAny(
    std::string_view kind, const std::filesystem::path& file,
    const std::function<std::shared_ptr<const void>()>& make) {
  if (!on) return make();
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return make();
  const std::filesystem::file_time_type written = std::filesystem::last_write_time(file, ec);
  if (ec) return make();
  // The path is normalised, so a/./b and a/b share one entry.
  std::string key(kind);
  key += '\n';
  key += file.lexically_normal().string();
  {
    std::lock_guard guard(lock);
    auto it = Memo().find(key);
    if (it != Memo().end() && it->second.size == size && it->second.written == written) {
      return it->second.value;
    }
  }
  // Threads that miss together each run make; the last store wins.
  std::shared_ptr<const void> value = make();
  if (value) {
    std::lock_guard guard(lock);
    Memo()[key] = Kept{size, written, value};
  }
  return value;
}

}  // namespace lumora::engine
