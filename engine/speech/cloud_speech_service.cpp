#include "engine/speech/cloud_speech_service.h"

#include "engine/json/json_record.h"
#include "engine/main/engine.h"
#include "engine/net/http_client.h"

namespace lumora::engine {

namespace {

// "HTTP 403: the service's message" from a Google error reply {"error": {"message": ...}}.
std::string StatusError(const HttpResponse& r) {
  std::string text = "HTTP " + std::to_string(r.status);
  const auto doc = json_record::Parse(r.body);
  if (doc && doc->is_object() && doc->contains("error") && (*doc)["error"].is_object()) {
    const Json& e = (*doc)["error"];
    if (e.contains("message") && e["message"].is_string()) {
      text += ": " + e["message"].get<std::string>();
    }
  }
  return text;
}

}  // namespace

CloudSpeechService::CloudSpeechService(Engine& engine, std::string base, std::string key)
    : http_(engine.service<HttpClient>()), base_(std::move(base)), key_(std::move(key)) {
  while (!base_.empty() && base_.back() == '/') base_.pop_back();
}

void CloudSpeechService::Send(HttpMethod method, const std::string& path,
                              std::optional<std::string> body, Answer answer) {
  HttpRequest r;
  r.method = method;
  r.url = base_ + path;
  r.body = std::move(body);
  r.SetHeader("Content-Type", "application/json; charset=utf-8");
  r.SetHeader("X-Goog-Api-Key", key_);
  auto op = http_.Send(std::move(r));
  std::weak_ptr<bool> alive = alive_;
  // The handler reads the request from its argument: holding the request itself would keep a
  // request that never ends (the engine dropped it) and its handler alive for ever.
  op->OnCompleted([key = key_, alive, answer = std::move(answer)](AsyncOp& done) {
    if (alive.expired()) return;
    const auto& reply = static_cast<AsyncResult<HttpResponse>&>(done);
    const HttpResponse& response = reply.value;
    if (!reply.succeeded()) {
      answer(nullptr, Scrub(response.error, key));
    } else if (!response.ok()) {
      answer(nullptr, Scrub(StatusError(response), key));
    } else {
      answer(&response.body, {});
    }
  });
}

std::string CloudSpeechService::Scrub(std::string text, const std::string& key) {
  if (key.empty()) return text;
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 3)) {
    text.replace(at, key.size(), "***");
  }
  return text;
}

}  // namespace lumora::engine
