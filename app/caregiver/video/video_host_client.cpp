/*
 * Turns a video's path into the address it plays from. RequestFor checks the settings and the path
 * and builds the request, Fetch sends it, and LinkOf picks the address out of the reply. A refusal
 * or a failure comes back as an outcome in the same kind of result as a link, so a caller awaits
 * one operation and then looks at its value.
 */
#include "app/caregiver/video/video_host_client.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/json/json_record.h"
#include "engine/main/engine.h"
#include "engine/net/http_client.h"
#include "engine/settings/settings.h"

namespace lumora {

namespace {

// A video's path: the part of an address after the host's base, made of plain path
// characters, with no step up ("..") and no query or fragment.
bool PlainPath(std::string_view path) {
  if (path.empty()) return false;
  for (const char c : path) {
    // The percent sign is not in the set, so a step up cannot come in encoded form either.
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (!plain) return false;
  }
  // Goes through the parts between slashes: "a/../b" is refused for its middle part, while "a/..b"
  // passes because only a whole part counts. At the last part find returns npos, which min turns
  // into the size; at then becomes size + 1 and the loop ends. A trailing slash gives one empty
  // last part, which substr allows at the very end.
  std::size_t at = 0;
  while (at <= path.size()) {
    const std::size_t end = std::min(path.find('/', at), path.size());
    if (path.substr(at, end - at) == "..") return false;
    at = end + 1;
  }
  return true;
}

bool HasControlOrSpace(std::string_view text) {
  for (const char c : text) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and would
    // count as control characters.
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return true;
  }
  return false;
}

}  // namespace

bool VideoHostClient::TokenLooksRight(std::string_view token) {
  if (token.size() != 32) return false;
  for (const char c : token) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::optional<engine::HttpRequest> VideoHostClient::RequestFor(const engine::Settings& settings,
                                                               std::string_view path,
                                                               VideoLink::Outcome* refusal,
                                                               std::string* why) {
  // Both out-pointers may be null; a caller passes only those it wants filled.
  auto refuse = [&](VideoLink::Outcome outcome, std::string reason) {
    if (refusal) *refusal = outcome;
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (settings.videoToken.empty()) return refuse(VideoLink::Outcome::kNoToken, "no videoToken");
  if (!TokenLooksRight(settings.videoToken))
    return refuse(VideoLink::Outcome::kNoToken,
                  "videoToken is not 32 lowercase hexadecimal characters");
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  // Leading slashes are gone by now, so "/videos/12" and "videos/12" ask for the same thing, and a
  // path of slashes alone is empty and refused.
  if (!PlainPath(path)) return refuse(VideoLink::Outcome::kNotSent, "not a plain video path");
  std::string base = settings.videoHostUrl;
  if (base.empty()) return refuse(VideoLink::Outcome::kNotSent, "no videoHostUrl");
  // After a "?" or "#" the joined path would become part of the query or the fragment instead of
  // the path.
  if (base.find_first_of("?#") != std::string::npos || HasControlOrSpace(base))
    return refuse(VideoLink::Outcome::kNotSent, "videoHostUrl is not a base address");
  // Without the slash, a base ending in "api" and the path "videos/12" would join as
  // "apivideos/12".
  if (base.back() != '/') base += '/';
  std::string reason;
  if (!engine::HttpClient::IsAllowedUrl(base, &reason))
    return refuse(VideoLink::Outcome::kNotSent, "videoHostUrl: " + reason);
  engine::HttpRequest request;
  request.method = engine::HttpMethod::kGet;
  request.url = base + std::string(path);
  request.headers.push_back({"Authorization", "bearer " + settings.videoToken});
  return request;
}

std::optional<std::string> VideoHostClient::LinkOf(std::string_view body) {
  const std::optional<engine::Json> doc = engine::json_record::Parse(body, nullptr);
  if (!doc || !doc->is_object()) return std::nullopt;
  const auto files = doc->find("files");
  // The test for an empty array has to come before front(), which needs an element.
  if (files == doc->end() || !files->is_array() || files->empty()) return std::nullopt;
  const engine::Json& first = files->front();
  if (!first.is_object()) return std::nullopt;
  const auto link = first.find("link");
  if (link == first.end() || !link->is_string()) return std::nullopt;
  const std::string& address = link->get_ref<const std::string&>();
  if (HasControlOrSpace(address) || !engine::HttpClient::IsAllowedUrl(address)) return std::nullopt;
  // The reference points into doc, so the text is copied out here before doc is destroyed.
  return address;
}

engine::AsyncPtr<VideoLink> VideoHostClient::Fetch(const std::string& path) {
  auto result = std::make_shared<engine::AsyncResult<VideoLink>>();
  VideoLink::Outcome refusal = VideoLink::Outcome::kNotSent;
  std::string why;
  std::optional<engine::HttpRequest> request =
      RequestFor(engine_.service<engine::Settings>(), path, &refusal, &why);
  if (!request) {
    engine::Log::Warning("video host: nothing asked for (" + why + ")");
    result->value.outcome = refusal;
    result->Complete(true);
    return result;
  }
  auto reply = engine_.service<engine::HttpClient>().Send(std::move(*request));
  // The callback shares ownership of the result and uses no member, so the client may be gone when
  // the reply comes; GetVideo relies on this by calling Fetch on a temporary.
  reply->OnCompleted([result](engine::AsyncOp& op) {
    auto* reply = static_cast<engine::AsyncResult<engine::HttpResponse>*>(&op);
    if (!reply->succeeded()) {
      engine::Log::Warning("Could not get the data");
      result->value.outcome = VideoLink::Outcome::kNoReply;
    } else if (auto link = LinkOf(reply->value.body)) {
      result->value.outcome = VideoLink::Outcome::kLink;
      result->value.link = std::move(*link);
    } else {
      result->value.outcome = VideoLink::Outcome::kNoLink;
    }
    // Comes last, so that whoever waits on the result finds the outcome and the link already
    // filled in.
    result->Complete(true);
  });
  return result;
}

}  // namespace lumora
