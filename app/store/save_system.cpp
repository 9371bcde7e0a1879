#include "app/store/save_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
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

// The bytes SavePlayer writes for the record, or none (with the reason) when LoadPlayer would
// not take them back: a text or list past the reader's bounds, or a file past its size.
std::optional<std::vector<std::uint8_t>> StorableBytes(const PlayerData& data, std::string* why) {
  std::vector<std::uint8_t> bytes = PlayerFileWriter::Write(data);
  if (bytes.size() > SaveSystem::kMaxFileBytes) {
    *why = "the file would be " + std::to_string(bytes.size()) + " bytes";
    return std::nullopt;
  }
  if (!PlayerFileReader::Read(bytes, why)) return std::nullopt;
  return bytes;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Keeps a stored file that cannot be read beside it, so the next save does not replace the
// only copy of a child's progress. A copy kept earlier is never replaced. Says whether this
// very file was already kept by an earlier read.
SaveSystem::Unreadable KeepAside(const std::filesystem::path& path) {
  const std::string from = path.string();
  const std::string aside = from + std::string(SaveSystem::kUnreadableSuffix);
  // A second name for the same file; where the file system has none, the file moves.
  bool kept = ::link(from.c_str(), aside.c_str()) == 0;
  int error = errno;
  if (!kept && error != EEXIST) {
    kept = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0;
    error = errno;
  }
  if (kept) {
    Log::Error("The unreadable stored file is kept as " + aside);
  } else if (error != EEXIST) {
    Log::Error("The unreadable stored file could not be kept as " + aside + ": " +
               std::strerror(error));
  } else if (!SameFile(from, aside)) {
    Log::Error("An earlier unreadable stored file is kept as " + aside +
               "; this one is replaced at the next save");
  } else {
    return SaveSystem::Unreadable::kKnown;
  }
  return SaveSystem::Unreadable::kNew;
}

// Whether a folder entry is a temporary file of SavePlayer's: the stored file's name, a dot
// and the six letters or digits mkostemp put there.
bool IsSaveTemporary(const std::string& name) {
  const std::string prefix = std::string(SaveSystem::kFileName) + ".";
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

std::filesystem::path SaveSystem::PlayerFile(const std::filesystem::path& dataDir) {
  return dataDir / kFileName;
}

bool SaveSystem::SavePlayer(const std::filesystem::path& path, const PlayerData& playerData) {
  // A record the reader would refuse (a text or list past its bounds) would lose everything
  // at the next start; the previous file is kept instead.
  std::string why;
  const std::optional<std::vector<std::uint8_t>> storable = StorableBytes(playerData, &why);
  if (!storable) {
    Log::Error("Not saved: the record is too large to be read back (" + why + ")");
    return false;
  }
  const std::vector<std::uint8_t>& bytes = *storable;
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

std::optional<PlayerData> SaveSystem::LoadPlayer(const std::filesystem::path& path,
                                                 Unreadable* unreadable) {
  Unreadable found = Unreadable::kNo;
  if (!unreadable) unreadable = &found;
  *unreadable = Unreadable::kNo;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) {
      Log::Error("File not found in " + path.string());
    } else {
      Log::Error("Could not open " + path.string() + ": " + std::strerror(errno));
      *unreadable = KeepAside(path);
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
    *unreadable = KeepAside(path);
    return std::nullopt;
  }
  std::string reason;
  std::optional<PlayerData> data =
      PlayerFileReader::Read(std::span<const std::uint8_t>(bytes.data(), size), &reason);
  // A record that could not be stored again would never let a later save through.
  if (data && !StorableBytes(*data, &reason)) {
    reason = "its record could not be stored again (" + reason + ")";
    data.reset();
  }
  if (!data) {
    Log::Error("The stored file " + path.string() + " cannot be read: " + reason);
    *unreadable = KeepAside(path);
    return std::nullopt;
  }
  Log::Debug("RETRIEVED " + std::to_string(data->doneSetIds.size()));
  return data;
}

void SaveSystem::RemoveStaleTemporaries(const std::filesystem::path& dataDir) {
  std::error_code ec;
  int removed = 0;
  for (std::filesystem::directory_iterator it(dataDir, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::path& entry = it->path();
    std::error_code kindError;
    if (!IsSaveTemporary(entry.filename().string()) ||
        !std::filesystem::is_regular_file(std::filesystem::symlink_status(entry, kindError))) {
      continue;
    }
    if (::unlink(entry.c_str()) == 0) ++removed;
  }
  if (removed > 0) {
    Log::Info("Removed " + std::to_string(removed) + " temporary files of interrupted saves");
  }
}

}  // namespace lumora
