#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/async_op.h"
#include "engine/net/http_request.h"

namespace lumora::engine {
class Engine;
class Settings;
}  // namespace lumora::engine

namespace lumora {

// What the video host told about one video.
struct VideoLink {
  enum class Outcome {
    kNoToken,    // no usable access token: nothing was sent
    kNotSent,    // the host address or the video's path cannot be asked for: nothing was sent
    kNoReply,    // the transfer failed (no connection, time-out, TLS)
    kNoLink,     // a reply came back without a playable first "files" entry
    kLink,       // link holds the address to play
  };
  Outcome outcome = Outcome::kNoReply;
  std::string link;

  // What a player's loading display says when no video comes.
  static constexpr const char* kNoTokenText =
      "Videos need the video host's access token: see the README";
  static constexpr const char* kNotFetchedText = "The video could not be fetched";
  // The loading display's text for this outcome; nullptr for a link.
  const char* Trouble() const {
    switch (outcome) {
      case Outcome::kLink: return nullptr;
      case Outcome::kNoToken: return kNoTokenText;
      default: return kNotFetchedText;
    }
  }
};

// Asks the video host for the address a video plays from. The request is a GET of the
// videoHostUrl setting joined with the video's path (scene data holds only paths, so the
// token reaches no other host), with "Authorization: bearer <videoToken>" as its one header
// and no body, over the HTTP client's rules (https with the certificate checked; plain http to
// loopback only). The token is 32 lowercase hexadecimal characters; without one no request is
// made. The token is never logged.
class VideoHostClient {
 public:
  explicit VideoHostClient(engine::Engine& engine) : engine_(engine) {}

  // Sends the request; the operation completes on a later frame (at once when nothing is
  // sent) and always succeeds: its value tells the outcome. A failed transfer logs "Could not
  // get the data".
  engine::AsyncPtr<VideoLink> Fetch(const std::string& path);

  // The request for a path, or nothing (outcome and reason told) when none may be sent.
  static std::optional<engine::HttpRequest> RequestFor(const engine::Settings& settings,
                                                       std::string_view path,
                                                       VideoLink::Outcome* refusal,
                                                       std::string* why);
  // The first entry's "link" of a reply body, when the body is a JSON object whose "files"
  // starts with an object holding a text "link" that the player may open (https, or http to
  // loopback); nothing otherwise.
  static std::optional<std::string> LinkOf(std::string_view body);
  // Whether a token has the host's form.
  static bool TokenLooksRight(std::string_view token);

 private:
  engine::Engine& engine_;
};

}  // namespace lumora
