#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// How the two sides of the mirroring channel show each other that they hold the pairing token
// without sending it: each proof is the base64 HMAC-SHA-256 of a text of the handshake, keyed
// with the token.
class PairingProof {
 public:
  // The Authorization value the connecting side sends: "Lumora-Proof <t> <proof>".
  struct Claim {
    int64_t unixSeconds = 0;
    std::string proof;
  };

  // The base64 HMAC-SHA-256 of `message`, keyed with `token`.
  static std::string Of(std::string_view token, std::string_view message);
  // Whether `proof` is the proof of `message` under `token`, compared in constant time.
  static bool Checks(std::string_view token, std::string_view message, std::string_view proof);

  // What the connecting side proves: its clock and the request's Sec-WebSocket-Key.
  static std::string ClientMessage(int64_t unixSeconds, std::string_view key);
  static std::string AuthorizationValue(std::string_view token, int64_t unixSeconds,
                                        std::string_view key);
  // The claim of an Authorization value, or nullopt when it is not of that form.
  static std::optional<Claim> ReadAuthorization(std::string_view value);
};

}  // namespace lumora
