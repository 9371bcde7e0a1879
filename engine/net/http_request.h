#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::engine {

// The methods the HTTP client sends.
enum class HttpMethod { kGet, kPost, kPut, kPatch, kDelete };

// "GET", "POST", "PUT", "PATCH" or "DELETE".
const char* HttpMethodName(HttpMethod method);

// One request header.
struct HttpHeader {
  std::string name;
  std::string value;
};

// A request for HttpClient::Send: method, full address, headers and an optional raw body.
struct HttpRequest {
  static constexpr std::size_t kDefaultMaxReplyBytes = 32u << 20;

  HttpMethod method = HttpMethod::kGet;
  std::string url;                  // https://..., or http:// to a loopback host only
  std::vector<HttpHeader> headers;  // sent as given, in this order
  std::optional<std::string> body;  // raw UTF-8 bytes; none: no body
  double timeoutSeconds = 0;        // 0: the httpTimeoutSeconds setting
  std::size_t maxReplyBytes = kDefaultMaxReplyBytes;  // a longer reply fails the transfer

  // Sets a header, replacing one of the same name (names compare without letter case).
  HttpRequest& SetHeader(std::string_view name, std::string_view value);
};

}  // namespace lumora::engine
