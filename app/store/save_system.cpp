#include "app/store/save_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "app/store/player_file_reader.h"
#include "app/store/player_file_writer.h"
#include "engine/core/log.h"

namespace lumora {
namespace {

using engine::Log;

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a finished rename survive a power cut; a failure here leaves the new file in place.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::filesystem::path SaveSystem::PlayerFile(const std::filesystem::path& dataDir) {
  return dataDir / kFileName;
}

bool SaveSystem::SavePlayer(const std::filesystem::path& path, const PlayerData& playerData) {
  const std::vector<std::uint8_t> bytes = PlayerFileWriter::Write(playerData);
  // A record the reader would refuse (a text or list past its bounds) would lose everything
  // at the next start; the previous file is kept instead.
  if (bytes.size() > kMaxFileBytes || !PlayerFileReader::Read(bytes)) {
    Log::Error("Not saved: the record is too large to be read back");
    return false;
  }
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::string temp = (folder / (path.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    Log::Error("Could not save in " + folder.string() + ": " + std::strerror(errno));
    return false;
  }
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int writeError = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = !written ? writeError : errno;
    ::unlink(temp.c_str());
    Log::Error("Could not save " + path.string() + ": " + std::strerror(error));
    return false;
  }
  SyncFolder(folder);
  Log::Debug("SAVED " + std::to_string(playerData.doneSetIds.size()));
  Log::Debug("ASSIGNED " + std::to_string(playerData.parentAssignedSetIds.size()));
  return true;
}

std::optional<PlayerData> SaveSystem::LoadPlayer(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) {
      Log::Error("File not found in " + path.string());
    } else {
      Log::Error("Could not open " + path.string() + ": " + std::strerror(errno));
    }
    return std::nullopt;
  }
  // Only the start of an oversized file is read: the record ends well before the limit, and
  // whatever follows its end is ignored anyway.
  struct stat info {};
  const bool sized = ::fstat(fd, &info) == 0 && info.st_size >= 0;
  std::vector<std::uint8_t> bytes(
      sized ? std::min<std::size_t>(static_cast<std::size_t>(info.st_size), kMaxFileBytes)
            : kMaxFileBytes);
  std::size_t size = 0;
  bool failed = false;
  while (size < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    size += static_cast<std::size_t>(n);
  }
  const int readError = errno;
  ::close(fd);
  if (failed) {
    Log::Error("Could not read " + path.string() + ": " + std::strerror(readError));
    return std::nullopt;
  }
  std::string reason;
  std::optional<PlayerData> data =
      PlayerFileReader::Read(std::span<const std::uint8_t>(bytes.data(), size), &reason);
  if (!data) {
    Log::Error("The stored file " + path.string() + " cannot be read: " + reason);
    return std::nullopt;
  }
  Log::Debug("RETRIEVED " + std::to_string(data->doneSetIds.size()));
  return data;
}

}  // namespace lumora
