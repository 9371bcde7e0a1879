#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/http_request.h"

namespace lumora::engine {

class Engine;
class HttpClient;

// The connection to one Google Cloud speech service: its base address and key, JSON in and
// out, the key in the X-Goog-Api-Key header and nowhere else. An answer is the reply text of
// a 2xx reply, or an error text (the transfer's reason, or the status with the service's
// message) from which the key is removed. Answers due after it ends are dropped.
class CloudSpeechService {
 public:
  // Called with the reply text, or with nullptr and the error text.
  using Answer = std::function<void(const std::string* reply, const std::string& error)>;

  // base: the service's address ("https://speech.googleapis.com"); a trailing "/" is dropped.
  CloudSpeechService(Engine& engine, std::string base, std::string key);

  // Sends method base+path with the body; answer runs on a later frame.
  void Send(HttpMethod method, const std::string& path, std::optional<std::string> body,
            Answer answer);

  // The text with every occurrence of the key replaced by "***".
  static std::string Scrub(std::string text, const std::string& key);

 private:
  HttpClient& http_;
  std::string base_;
  std::string key_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lumora::engine
