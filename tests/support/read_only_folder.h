#pragma once

#include <filesystem>

namespace lumora::testing {

// Makes a folder read-only while it lives: its mode becomes 0555, and a process running as
// root also gives up, on the calling thread, the capability that lets it write past a mode,
// so nothing can be made in the folder as on a read-only device. The folder's mode comes back
// to 0700 when it ends.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path dir);
  ~ReadOnlyFolder();
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // Whether a file can be made in the folder now (false is what a test expects).
  bool writable() const;

 private:
  std::filesystem::path dir_;
  bool dropped_ = false;
};

}  // namespace lumora::testing
