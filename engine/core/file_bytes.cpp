#include "engine/core/file_bytes.h"

#include <fstream>
#include <system_error>

namespace lumora::engine {
namespace {
template <class Bytes>
bool ReadAll(const std::filesystem::path& file, Bytes& out) {
  // file_size refuses what is not a regular file (a folder opens as a stream on Linux).
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  out.resize(static_cast<std::size_t>(size));
  if (size > 0 &&
      !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
    return false;
  }
  return true;
}
}  // namespace

bool ReadFileBytes(const std::filesystem::path& file, std::vector<uint8_t>& bytes) {
  return ReadAll(file, bytes);
}

bool ReadFileBytes(const std::filesystem::path& file, std::string& text) {
  return ReadAll(file, text);
}

}  // namespace lumora::engine
