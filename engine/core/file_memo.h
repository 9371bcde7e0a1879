#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace lumora::engine {

// What was made from a file (a parsed scene, the catalogue's index, the news that a picture
// decodes), kept for the next engine of the same process while the file stays as it was: the
// same size and modification time. Off unless a harness turns it on: a test process starts
// hundreds of engines that read the same main scene, catalogue and pictures, while the app
// starts one engine and keeps nothing twice.
class FileMemo {
 public:
  static void Enable(bool on);
  static bool enabled();

  // The value kept for (kind, file), else make()'s, kept when it is not null. Off, or for a
  // file that cannot be looked at, make() runs every time. Safe from any thread; make() runs
  // outside the lock and may throw, which keeps nothing.
  template <class T>
  static std::shared_ptr<const T> Get(std::string_view kind, const std::filesystem::path& file,
                                      const std::function<std::shared_ptr<const T>()>& make) {
    return std::static_pointer_cast<const T>(
        GetAny(kind, file, [&]() -> std::shared_ptr<const void> { return make(); }));
  }

  // Forgets everything kept.
  static void Clear();

 private:
  static std::shared_ptr<const void> GetAny(
      std::string_view kind, const std::filesystem::path& file,
      const std::function<std::shared_ptr<const void>()>& make);
};

}  // namespace lumora::engine
