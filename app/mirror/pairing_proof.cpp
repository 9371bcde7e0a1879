/*
 * Makes and checks keyed proofs of handshake texts, and writes and reads the header value that
 * carries one. AuthorizationValue joins the time with the proof of ClientMessage;
 * ReadAuthorization splits such a value again but judges only its form. To verify a claim, the
 * same message has to be rebuilt from the claimed time and the key, then passed to Checks with the
 * claimed proof.
 */
#include "app/mirror/pairing_proof.h"

#include <sodium.h>

#include <array>
#include <charconv>

#include "engine/net/base64.h"

namespace lumora {

namespace {

constexpr std::string_view kScheme = "Lumora-Proof ";

// The init, update and final calls take a key of any length, where the one-shot call expects a
// fixed-size key. The state is derived from the token, so it is wiped before returning.
std::array<unsigned char, crypto_auth_hmacsha256_BYTES> Mac(std::string_view token,
                                                            std::string_view message) {
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(token.data()),
                              token.size());
  crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(message.data()),
                                message.size());
  std::array<unsigned char, crypto_auth_hmacsha256_BYTES> mac{};
  crypto_auth_hmacsha256_final(&state, mac.data());
  sodium_memzero(&state, sizeof state);
  return mac;
}

}  // namespace

std::string PairingProof::Of(std::string_view token, std::string_view message) {
  const auto mac = Mac(token, message);
  return engine::Base64Encode(mac.data(), mac.size());
}

bool PairingProof::Checks(std::string_view token, std::string_view message,
                          std::string_view proof) {
  const auto given = engine::Base64Decode(proof);
  // sodium_memcmp reads mac.size() bytes from both sides, so a decoded proof of another length
  // must be turned away first.
  if (!given || given->size() != crypto_auth_hmacsha256_BYTES) return false;
  const auto mac = Mac(token, message);
  return sodium_memcmp(mac.data(), given->data(), mac.size()) == 0;
}

std::string PairingProof::ClientMessage(int64_t unixSeconds, std::string_view key) {
  return std::to_string(unixSeconds) + ":" + std::string(key);
}

std::string PairingProof::AuthorizationValue(std::string_view token, int64_t unixSeconds,
                                             std::string_view key) {
  return std::string(kScheme) + std::to_string(unixSeconds) + " " +
         Of(token, ClientMessage(unixSeconds, key));
}

std::optional<PairingProof::Claim> PairingProof::ReadAuthorization(std::string_view value) {
  if (value.substr(0, kScheme.size()) != kScheme) return std::nullopt;
  value.remove_prefix(kScheme.size());
  const auto space = value.find(' ');
  if (space == std::string_view::npos || space == 0) return std::nullopt;
  const std::string_view digits = value.substr(0, space);
  Claim claim;
  for (char c : digits) {
    // from_chars would accept a minus sign, so only digits pass; its error check below then
    // catches a number too large for int64_t.
    if (c < '0' || c > '9') return std::nullopt;
  }
  const auto [end, ec] =
      std::from_chars(digits.data(), digits.data() + digits.size(), claim.unixSeconds);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  claim.proof = std::string(value.substr(space + 1));
  if (claim.proof.empty() || claim.proof.find(' ') != std::string::npos) return std::nullopt;
  return claim;
}

}  // namespace lumora
