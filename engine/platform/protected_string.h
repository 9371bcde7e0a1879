#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora::engine {

class KeyStore;

// A secret kept in a stored file (the saved password): a marker prefix and the base64 of the
// key store's sealed bytes. A value without the prefix was stored plain by an earlier
// version and reads as itself; the empty string stays empty both ways.
class ProtectedString {
 public:
  static constexpr std::string_view kPrefix = "lumora-protected:v1:";

  // Whether a stored value is in protected form.
  static bool IsProtected(std::string_view stored);
  // The stored form of a value; nullopt when the key store is unavailable (store nothing then).
  static std::optional<std::string> Protect(KeyStore& keys, std::string_view plain);
  // The value of a stored form; nullopt for a protected value that does not open (changed,
  // cut short, another key), never a garbled text.
  static std::optional<std::string> Reveal(KeyStore& keys, std::string_view stored);
};

}  // namespace lumora::engine
