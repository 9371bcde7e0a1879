#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/image_decode.h"
#include "engine/core/async_op.h"
#include "engine/core/fields.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

namespace lumora::engine {

class Engine;

// HTTP over libcurl's multi interface, polled once per frame by an engine pump on the main
// thread: no threads of its own. Every request has a time-out (the httpTimeoutSeconds
// setting unless the request sets one), TLS peer and host verification stay on, and a plain
// http:// address is refused unless its host is loopback. A redirect is followed only for a
// GET without a body (five at most, never from https to plain http), and the request's
// headers go along only to the same scheme, host and port; any other redirect fails the
// request. Log lines carry the method, the path and the status only: never a body, a header,
// a query or a key.
//
// The returned operation completes on a later frame. It succeeds when a reply came back,
// whatever its status (test response.ok() for 2xx); it fails when the transfer failed, with
// the reason in error() and in value.error.
class HttpClient {
 public:
  static constexpr std::size_t kMaxPictureBytes = 16u << 20;

  explicit HttpClient(Engine& engine);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a request.
  AsyncPtr<HttpResponse> Send(HttpRequest request);
  // A plain GET with optional headers.
  AsyncPtr<HttpResponse> Get(std::string url, std::vector<HttpHeader> headers = {});

  // Downloads a PNG or JPEG picture into a sprite of the whole picture; fails on a transfer
  // error, a non-2xx status, a reply above kMaxPictureBytes or a picture beyond the limits.
  AsyncPtr<SpritePtr> DownloadSprite(std::string url, float pixelsPerUnit = 100,
                                     ImageLimits limits = {});

  // Requests still running.
  std::size_t pending() const;

  // Whether the address may be fetched: https, or http to 127.0.0.0/8, ::1 or localhost.
  // Otherwise false with the reason in why.
  static bool IsAllowedUrl(std::string_view url, std::string* why = nullptr);
  // Text percent-encoded for a query value.
  static std::string Escape(std::string_view text);
  // The path of an address without its query, for log lines ("/v1/voices").
  static std::string LogPath(std::string_view url);

  // Advances the transfers and completes the finished ones; the engine pump calls it.
  void Pump();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lumora::engine
