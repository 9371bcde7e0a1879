#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::engine {

class Engine;

// The desktop's stand-in for a phone's key store: one random 32-byte key in the data
// folder's "keystore" file, readable by the user only (mode 0600). The file is made on first
// use; an existing file that others may read or write, that is not a plain file of this
// user, or that has the wrong size is refused (logged), and nothing is then sealed or opened.
// Sealing is libsodium's secretbox with a fresh random nonce.
class KeyStore {
 public:
  static constexpr std::size_t kKeyBytes = 32;
  static constexpr const char* kFileName = "keystore";

  // The key store of the engine's data folder.
  explicit KeyStore(Engine& engine);
  // The key store at this file.
  explicit KeyStore(std::filesystem::path file);
  ~KeyStore();
  KeyStore(const KeyStore&) = delete;
  KeyStore& operator=(const KeyStore&) = delete;

  // Whether the key could be read or made (tried once, on first use).
  bool available();
  // nonce || ciphertext of the text; nullopt when the key is unavailable.
  std::optional<std::vector<uint8_t>> Seal(std::string_view plain);
  // The text sealed in data; nullopt when it was not sealed with this key or was changed.
  std::optional<std::string> Open(const std::vector<uint8_t>& data);

  const std::filesystem::path& file() const { return file_; }

 private:
  bool LoadOrCreate();

  std::filesystem::path file_;
  std::array<uint8_t, kKeyBytes> key_{};
  bool tried_ = false;
  bool loaded_ = false;
};

}  // namespace lumora::engine
