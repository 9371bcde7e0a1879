/*
 * Turns a secret into prefixed printable text and back by way of the key store and base64.
 */
#include "engine/platform/protected_string.h"

#include "engine/net/base64.h"
#include "engine/platform/key_store.h"

namespace lumora::engine {

bool ProtectedString::IsProtected(std::string_view stored) { return stored.starts_with(kPrefix); }

std::optional<std::string> ProtectedString::Protect(KeyStore& keys, std::string_view plain) {
  // Returns before the key store is touched, so an empty value can be stored even without a key.
  if (plain.empty()) return std::string();
  const auto sealed = keys.Seal(plain);
  if (!sealed) return std::nullopt;
  return std::string(kPrefix) + Base64Encode(sealed->data(), sealed->size());
}

std::optional<std::string> ProtectedString::Reveal(KeyStore& keys, std::string_view stored) {
  if (!IsProtected(stored)) return std::string(stored);
  const auto sealed = Base64Decode(stored.substr(kPrefix.size()));
  // Damaged base64 ends like a failed Open.
  if (!sealed) return std::nullopt;
  return keys.Open(*sealed);
}

}  // namespace lumora::engine
