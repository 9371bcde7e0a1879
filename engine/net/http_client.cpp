/*
 * Sends HTTP requests through one curl multi handle without making the caller wait. Send checks
 * the address and headers, then Start puts a Transfer on the handle. Once per frame the engine's
 * pump moves the transfers along and gives the ended ones to Finish, which completes the caller's
 * op or starts another transfer for a redirect. Refused requests wait for the pump too, so an op
 * is not yet complete when Send returns it. The lists have no lock: Send and Pump must run on the
 * same thread.
 */
#include "engine/net/http_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <utility>

#include "engine/assets/sprite.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/settings/settings.h"

namespace lumora::engine {

namespace {

// Send starts with this count and each hop passes on one less, so five redirects in a row are
// followed and a sixth fails.
constexpr int kMaxRedirects = 5;

void InitCurlOnce() {
  // Several clients may be made, but curl's global setup runs once, ahead of the first multi
  // handle.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, which bytes above 127 become where char is signed,
  // hence the cast.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsLoopbackHost(std::string host) {
  host = Lower(host);
  // curl's parser returns an IPv6 host in its brackets, so both spellings are listed.
  if (host == "localhost" || host == "[::1]" || host == "::1") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  return false;
}

// A URL part through curl's own parser, so the check and the transfer read the address alike.
std::string UrlPart(CURLU* u, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(u, part, &value, 0) != CURLUE_OK || !value) return {};
  std::string out(value);
  curl_free(value);
  return out;
}

// A line break inside a header value would begin a new header line, and a NUL would cut the text
// short once it is passed on as a C string.
bool HasLineBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos ||
         s.find('\0') != std::string_view::npos;
}

bool ValidHeaderName(std::string_view name) {
  if (name.empty()) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    // Leaves printable ASCII: space is 32, DEL is 127, and a colon would end the name early.
    return u > 32 && u < 127 && c != ':';
  });
}

// Scheme, host and port of an address (the scheme's port when none is given); empty when it
// does not parse.
std::string Origin(const std::string& url) {
  CURLU* u = curl_url();
  std::string origin;
  if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* port = nullptr;
    // With the default port filled in, an https address that names no port and one that spells out
    // 443 give the same origin.
    if (curl_url_get(u, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK && port) {
      origin = Lower(UrlPart(u, CURLUPART_SCHEME)) + "://" + Lower(UrlPart(u, CURLUPART_HOST)) +
               ":" + port;
    }
    curl_free(port);
  }
  curl_url_cleanup(u);
  return origin;
}

bool IsRedirect(long status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One request under way. curl holds raw pointers to this object, to its error buffer and to its
// body, so it must not move in memory while the handle lives; the lists therefore hold it by
// unique_ptr.
struct Transfer {
  HttpRequest request;  // as sent, for a redirect to follow
  int redirectsLeft = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::string reply;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
  AsyncPtr<HttpResponse> op;
  std::string method;
  std::string logPath;

  ~Transfer() {
    // The easy handle goes before the header list it still refers to. By then it must be off the
    // multi handle, which Pump and the client's destructor see to.
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

// Where a finished transfer's redirect leads when it is followed; otherwise "" with the reason
// in why (left empty when the reply is no redirect). Only a GET without a body is sent again,
// so a body (a password) never goes anywhere but where it was addressed; from https only to
// https, and only to an address the client would fetch.
std::string RedirectTarget(const Transfer& t, long status, std::string& why) {
  char* location = nullptr;
  // curl has already resolved a relative Location against the request's address. The string
  // belongs to the easy handle, so it is copied below and not freed.
  curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location);
  if (!IsRedirect(status) || !location) return {};
  const std::string target(location);
  if (t.request.method != HttpMethod::kGet || t.request.body) {
    why = "only a GET without a body is sent again";
  } else if (t.redirectsLeft <= 0) {
    why = "too many redirects";
  } else if (!HttpClient::IsAllowedUrl(target, &why)) {
  } else if (Origin(t.request.url).starts_with("https:") && !Origin(target).starts_with("https:")) {
    why = "it leads from https to plain http";
  } else {
    return target;
  }
  return {};
}

std::size_t WriteReply(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // Counts the bytes that really arrive, which also covers a reply that does not declare its size.
  // With a limit of 100 and 90 held, 10 more are accepted and 11 end the transfer.
  if (t->reply.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;  // aborts the transfer
  }
  t->reply.append(data, n);
  return n;
}

}  // namespace

const char* HttpMethodName(HttpMethod method) {
  switch (method) {
    case HttpMethod::kGet:
      return "GET";
    case HttpMethod::kPost:
      return "POST";
    case HttpMethod::kPut:
      return "PUT";
    case HttpMethod::kPatch:
      return "PATCH";
    case HttpMethod::kDelete:
      return "DELETE";
  }
  return "GET";
}

HttpRequest& HttpRequest::SetHeader(std::string_view name, std::string_view value) {
  const std::string key = Lower(name);
  // Names are compared in lower case, so setting "accept" drops an earlier "Accept". The new
  // header goes to the end in the spelling given.
  std::erase_if(headers, [&](const HttpHeader& h) { return Lower(h.name) == key; });
  headers.push_back({std::string(name), std::string(value)});
  return *this;
}

struct HttpClient::Impl {
  explicit Impl(Engine& e) : engine(e) {}

  Engine& engine;
  CURLM* multi = nullptr;
  int pumpId = 0;
  std::vector<std::unique_ptr<Transfer>> transfers;
  // Requests refused before sending; they fail on the next pump, like any other reply.
  std::vector<std::pair<AsyncPtr<HttpResponse>, std::string>> refused;

  double DefaultTimeout() { return engine.service<Settings>().httpTimeoutSeconds; }

  // Sets up a transfer for a checked request and adds it to the running ones.
  void Start(HttpRequest request, AsyncPtr<HttpResponse> op, int redirectsLeft);

  // Ends a transfer in one of four ways: redirect followed, redirect refused, reply received, or
  // failure. The op is completed in all but the first, where the next transfer takes it over, so
  // the caller sees just the outcome of the last hop.
  void Finish(Transfer& t, CURLcode code) {
    HttpResponse& r = t.op->value;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    std::string why;
    const std::string target = code == CURLE_OK ? RedirectTarget(t, status, why) : "";
    if (!target.empty()) {
      // Headers go along only to the same scheme, host and port: another host never sees a
      // key.
      HttpRequest next = t.request;
      next.url = target;
      if (Origin(target) != Origin(t.request.url)) next.headers.clear();
      Log::Debug("http: " + t.method + " " + t.logPath + " " + std::to_string(status) +
                 " followed to " + HttpClient::LogPath(target));
      Start(std::move(next), t.op, t.redirectsLeft - 1);
      return;
    }
    if (!why.empty()) {
      r.error = "a redirect was not followed: " + why;
      Log::Debug("http: " + t.method + " " + t.logPath + " " + std::to_string(status) + ": " +
                 r.error);
      t.op->Complete(false, r.error);
      return;
    }
    // A reply with any other status completes as a success, 404 and 500 included: success means
    // that the server answered. Callers have to look at the status themselves, as DownloadSprite
    // does with ok().
    if (code == CURLE_OK && status > 0) {
      r.status = static_cast<int>(status);
      r.body = std::move(t.reply);
      Log::Debug("http: " + t.method + " " + t.logPath + " " + std::to_string(r.status));
      t.op->Complete(true);
      return;
    }
    // Two limits lead here: curl stops when the declared size is too big, WriteReply when the
    // counted bytes are. The flag is needed because curl reports the second case as a plain write
    // error.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      r.error = "the reply is larger than " + std::to_string(t.maxBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      r.error = "timed out";
    } else {
      r.error = curl_easy_strerror(code);
      // The code gives a general text; the buffer, when curl filled it, adds the detail of this
      // one transfer.
      if (t.errorText[0] != '\0') r.error += std::string(": ") + t.errorText;
    }
    Log::Debug("http: " + t.method + " " + t.logPath + " failed: " + r.error);
    t.op->Complete(false, r.error);
  }
};

HttpClient::HttpClient(Engine& engine) : impl_(std::make_unique<Impl>(engine)) {
  InitCurlOnce();
  impl_->multi = curl_multi_init();
  // The pump holds this, so the destructor has to remove it before the client goes.
  impl_->pumpId = engine.AddPump([this] { Pump(); });
}

HttpClient::~HttpClient() {
  impl_->engine.RemovePump(impl_->pumpId);
  // Requests still running are dropped unfinished: whoever waited for them ends with the
  // engine.
  for (auto& t : impl_->transfers) curl_multi_remove_handle(impl_->multi, t->easy);
  // Clearing the list frees the easy handles. curl wants this order: take them off the multi
  // handle, free them, then clean up the multi handle.
  impl_->transfers.clear();
  curl_multi_cleanup(impl_->multi);
}

// Applied to the first address in Send and to each redirect target in RedirectTarget, so a hop
// cannot reach an address that a direct request could not.
bool HttpClient::IsAllowedUrl(std::string_view url, std::string* why) {
  auto fail = [&](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  // Looks at the whole view before the parse, which takes a C string and would stop at a NUL.
  if (HasLineBreak(url)) return fail("the address holds a control character");
  CURLU* u = curl_url();
  const std::string text(url);
  const bool parsed = curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
  const std::string scheme = parsed ? Lower(UrlPart(u, CURLUPART_SCHEME)) : "";
  const std::string host = parsed ? UrlPart(u, CURLUPART_HOST) : "";
  curl_url_cleanup(u);
  if (!parsed || host.empty()) return fail("not a valid address");
  if (scheme == "https") return true;
  if (scheme == "http") {
    if (IsLoopbackHost(host)) return true;
    return fail("plain http is refused except to a loopback host; use https");
  }
  return fail("only https addresses are fetched");
}

std::string HttpClient::Escape(std::string_view text) {
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) return {};
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

// Log lines get the path alone. The query can hold a key, so "/say?k=1" is logged as "/say"; an
// address that does not parse is logged as "?".
std::string HttpClient::LogPath(std::string_view url) {
  CURLU* u = curl_url();
  const std::string text(url);
  std::string path = "?";
  if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK)
    path = UrlPart(u, CURLUPART_PATH);
  curl_url_cleanup(u);
  return path;
}

AsyncPtr<HttpResponse> HttpClient::Send(HttpRequest request) {
  auto op = std::make_shared<AsyncResult<HttpResponse>>();
  const std::string method = HttpMethodName(request.method);
  const std::string logPath = LogPath(request.url);
  std::string why;
  if (!IsAllowedUrl(request.url, &why)) {
    Log::Warning("http: " + method + " " + logPath + " refused: " + why);
    impl_->refused.emplace_back(op, "refused: " + why);
    return op;
  }
  // Start joins names and values into raw header lines, so they are checked before they get there.
  for (const HttpHeader& h : request.headers) {
    if (!ValidHeaderName(h.name) || HasLineBreak(h.value)) {
      Log::Warning("http: " + method + " " + logPath + " refused: a malformed header");
      impl_->refused.emplace_back(op, "refused: a malformed header");
      return op;
    }
  }

  impl_->Start(std::move(request), op, kMaxRedirects);
  return op;
}

// Start checks nothing itself. Send has checked a first request; for a redirect, the target has
// passed RedirectTarget and the headers are a copy of the checked ones or none.
void HttpClient::Impl::Start(HttpRequest request, AsyncPtr<HttpResponse> op, int redirectsLeft) {
  auto t = std::make_unique<Transfer>();
  t->op = std::move(op);
  t->redirectsLeft = redirectsLeft;
  t->method = HttpMethodName(request.method);
  t->logPath = HttpClient::LogPath(request.url);
  t->maxBytes = request.maxReplyBytes;
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, not by curl, which would send the body and every header on
  // to any host (see Finish).
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  // The value 2 makes curl require that the certificate names the host; VERIFYPEER covers who
  // issued it.
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Without this, curl may use a signal to time out name lookups, which goes badly with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  const double timeout = request.timeoutSeconds > 0 ? request.timeoutSeconds : DefaultTimeout();
  // A quarter of a second becomes 250. A setting of 0.0004 would truncate to 0, which curl takes
  // as no limit at all, hence the floor of 1. The limit holds per transfer, so each redirect hop
  // starts a fresh one.
  const long timeoutMs = std::max(1L, static_cast<long>(timeout * 1000));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxReplyBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteReply);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  // Leads Pump from a finished curl handle back to its Transfer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());

  switch (request.method) {
    case HttpMethod::kGet:
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
      break;
    case HttpMethod::kPost:
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      break;
    default:
      // For PUT, PATCH and DELETE. This changes the method word alone; a body is attached by the
      // POSTFIELDS options below.
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, t->method.c_str());
      break;
  }
  // A POST gets a body even when the caller gave none, because curl would otherwise read one
  // through its read callback, by default from standard input.
  if (request.body || request.method == HttpMethod::kPost) {
    t->body = request.body.value_or("");
    // curl keeps this pointer without copying, so the text lives in the Transfer. The explicit
    // size lets it contain NUL bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
  }
  // Only the caller's headers: no form content type of curl's own, no 100-continue wait.
  bool hasContentType = false;
  for (const HttpHeader& h : request.headers) {
    if (Lower(h.name) == "content-type") hasContentType = true;
    // curl has its own notation here: "X-Tag;" sends X-Tag with an empty value, whereas a name
    // with nothing after the colon removes the header, as the two lines after the loop do.
    const std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
    t->headers = curl_slist_append(t->headers, line.c_str());
  }
  if (!hasContentType) t->headers = curl_slist_append(t->headers, "Content-Type:");
  t->headers = curl_slist_append(t->headers, "Expect:");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

  // Moved last, as the options above still read request. curl has its own copy of the address by
  // now.
  t->request = std::move(request);
  curl_multi_add_handle(multi, e);
  transfers.push_back(std::move(t));
}

AsyncPtr<HttpResponse> HttpClient::Get(std::string url, std::vector<HttpHeader> headers) {
  HttpRequest r;
  r.url = std::move(url);
  r.headers = std::move(headers);
  return Send(std::move(r));
}

// Chains two results: when the HTTP reply completes, the handler decodes the picture and completes
// the sprite's result in the same call. Decoding therefore takes place inside the pump, as part of
// that frame.
AsyncPtr<SpritePtr> HttpClient::DownloadSprite(std::string url, float pixelsPerUnit,
                                               ImageLimits limits) {
  auto result = std::make_shared<AsyncResult<SpritePtr>>();
  HttpRequest r;
  r.url = url;
  r.maxReplyBytes = kMaxPictureBytes;
  auto reply = Send(std::move(r));
  // The handler reads the reply through its argument: holding the reply itself would keep a
  // transfer that never finishes (the client gone first) alive in a cycle.
  reply->OnCompleted([result, url, pixelsPerUnit, limits](AsyncOp& op) {
    auto& done = static_cast<AsyncResult<HttpResponse>&>(op);
    const HttpResponse& response = done.value;
    if (!done.succeeded()) {
      result->Complete(false, response.error);
      return;
    }
    if (!response.ok()) {
      // The transfer itself succeeded, so response.error was not filled in and the status has to
      // serve as the reason.
      result->Complete(false, "HTTP status " + std::to_string(response.status));
      return;
    }
    std::string error;
    auto texture = DecodeImage(reinterpret_cast<const uint8_t*>(response.body.data()),
                               response.body.size(), limits, &error);
    if (!texture) {
      result->Complete(false, error.empty() ? "not a picture" : error);
      return;
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->key = url;
    // The size is read before the texture is moved into the sprite.
    sprite->width = texture->width();
    sprite->height = texture->height();
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->texture = std::move(texture);
    result->value = std::move(sprite);
    result->Complete(true);
  });
  return result;
}

std::size_t HttpClient::pending() const { return impl_->transfers.size() + impl_->refused.size(); }

void HttpClient::Pump() {
  Impl& d = *impl_;
  // Taken out before completing: a handler may call Send, and a request refused then goes on the
  // emptied list for the next pump instead of changing the one being walked.
  auto refused = std::move(d.refused);
  d.refused.clear();
  for (auto& [op, reason] : refused) {
    op->value.error = reason;
    op->Complete(false, reason);
  }
  if (d.transfers.empty()) return;
  int running = 0;
  curl_multi_perform(d.multi, &running);
  // Handlers may start new requests, so the finished ones are taken out before completing.
  std::vector<std::pair<std::unique_ptr<Transfer>, CURLcode>> finished;
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(d.multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* raw = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
    // Read before the handle is removed, since curl's message is no longer valid after that.
    const CURLcode code = msg->data.result;
    curl_multi_remove_handle(d.multi, msg->easy_handle);
    auto it = std::find_if(d.transfers.begin(), d.transfers.end(),
                           [raw](const auto& t) { return t.get() == raw; });
    if (it == d.transfers.end()) continue;
    finished.emplace_back(std::move(*it), code);
    d.transfers.erase(it);
  }
  // These transfers are now off the multi handle and out of the running list. One that Finish
  // starts for a redirect is first driven by the next pump.
  for (auto& [t, code] : finished) d.Finish(*t, code);
}

}  // namespace lumora::engine
