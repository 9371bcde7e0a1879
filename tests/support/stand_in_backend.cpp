/*
 * Plays a small account service over HTTP against an in-memory store that a test fills and
 * inspects. The server hands each request to Answer, which applies the test's rules first: the
 * wait, then a fixed reply if one matches. What is left passes a content type check and goes to
 * Route, which picks the endpoint by method and path and reads or changes the store. Requests run
 * on server threads while the test calls in from its own, so one mutex guards the store and the
 * rules.
 */
#include "tests/support/stand_in_backend.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

namespace lumora::testing {

namespace {

using Json = nlohmann::ordered_json;

std::string Error(const std::string& reason) {
  return Json{{"status", "error"}, {"reason", reason}}.dump();
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// A whole non-negative decimal number, or -1.
int Number(const std::string& text) {
  int n = -1;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, n);
  // The whole text must be used up: "101" gives 101, while "101/", "-5" and a number too large for
  // int give -1. Ids count up from positive numbers, so -1 finds no account or record.
  return (text.empty() || error != std::errc() || at != end || n < 0) ? -1 : n;
}

// The value of a query parameter of a path ("a/?uid=3" with "uid" gives "3").
std::string Query(const std::string& path, const std::string& key) {
  const std::size_t q = path.find('?');
  if (q == std::string::npos) return {};
  std::string rest = path.substr(q + 1);
  while (!rest.empty()) {
    const std::size_t amp = rest.find('&');
    const std::string pair = rest.substr(0, amp);
    // The "=" keeps a longer name from matching: "uid" does not take "uidx=3". In "x=1&uid=3" the
    // first round drops "x=1" and the second returns "3". Percent escapes stay as sent.
    if (StartsWith(pair, key + "=")) return pair.substr(key.size() + 1);
    if (amp == std::string::npos) break;
    rest = rest.substr(amp + 1);
  }
  return {};
}

std::string Text(const Json& body, const char* key) {
  auto it = body.find(key);
  // A missing field and one of another type both read as an empty string, so a number sent as the
  // password counts as none.
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Json AccountJson(const StandInBackend::Account& a) {
  return Json{{"id", a.id},
              {"firstname", a.firstname},
              {"lastname", ""},
              {"email", a.email},
              {"phone", ""}};
}

Json RecordJson(const StandInBackend::Record& r) {
  return Json{{"id", r.id}, {"userId", r.userId}, {"doneSetIds", r.doneSetIds}};
}

}  // namespace

StandInBackend::StandInBackend(int port) : server_(port) {
  server_.SetReply([this](const StandInServer::Received& request, httplib::Response& res) {
    const Reply reply = Answer(request);
    res.status = reply.status;
    res.set_content(reply.body, "application/json");
  });
}

std::string StandInBackend::BaseUrl() const { return server_.Url("/"); }

int StandInBackend::AddAccount(const std::string& email, const std::string& password,
                               const std::string& firstname) {
  std::lock_guard lock(mutex_);
  accounts_.push_back({nextAccountId_, firstname, email, password});
  // Returns the id just stored and moves the counter on: the first account gets 1, the next 2.
  return nextAccountId_++;
}

int StandInBackend::AddRecord(int userId, const std::string& doneSetIds) {
  std::lock_guard lock(mutex_);
  records_.push_back({nextRecordId_, userId, doneSetIds});
  return nextRecordId_++;
}

void StandInBackend::AddObject(const std::string& category, const std::string& objectJson) {
  std::lock_guard lock(mutex_);
  // Kept as text and parsed when the category is requested, so it has to be valid JSON.
  objects_[category].push_back(objectJson);
}

std::optional<StandInBackend::Account> StandInBackend::AccountById(int id) const {
  std::lock_guard lock(mutex_);
  for (const Account& a : accounts_) {
    if (a.id == id) return a;
  }
  return std::nullopt;
}

std::optional<StandInBackend::Account> StandInBackend::AccountByEmail(
    const std::string& email) const {
  std::lock_guard lock(mutex_);
  for (const Account& a : accounts_) {
    if (a.email == email) return a;
  }
  return std::nullopt;
}

std::optional<StandInBackend::Record> StandInBackend::RecordOf(int userId) const {
  std::lock_guard lock(mutex_);
  for (const Record& r : records_) {
    if (r.userId == userId) return r;
  }
  return std::nullopt;
}

std::vector<std::string> StandInBackend::resetMails() const {
  std::lock_guard lock(mutex_);
  return resetMails_;
}

void StandInBackend::Override(const std::string& method, const std::string& prefix, int status,
                              const std::string& body) {
  std::lock_guard lock(mutex_);
  rules_.push_back({method, prefix, Reply{status, body}, 0, ""});
}

void StandInBackend::Delay(const std::string& method, const std::string& prefix, double seconds,
                           const std::string& bodyPart) {
  std::lock_guard lock(mutex_);
  // The rule holds no reply, so the request waits and is then answered as usual.
  rules_.push_back({method, prefix, std::nullopt, seconds, bodyPart});
}

StandInBackend::Reply StandInBackend::Answer(const StandInServer::Received& request) {
  const std::string path = request.target.substr(request.target.empty() ? 0 : 1);
  double delay = 0;
  std::optional<Reply> fixed;
  {
    std::lock_guard lock(mutex_);
    for (const Rule& rule : rules_) {
      if (rule.method != request.method || !StartsWith(path, rule.prefix)) continue;
      if (request.body.find(rule.bodyPart) == std::string::npos) continue;
      // Delays of several matching rules do not add up: 0.5 and 2 wait 2 seconds. For fixed
      // replies the last matching rule wins, so a later Override replaces an earlier one.
      delay = std::max(delay, rule.delay);
      if (rule.reply) fixed = rule.reply;
    }
  }
  // The wait runs without the lock, so other requests and the test's own calls go on meanwhile.
  if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
  if (fixed) return *fixed;
  const bool hasBody = request.method == "POST" || request.method == "PATCH";
  // Only the start of the type is compared, so "application/json; charset=utf-8" passes too.
  if (hasBody && !request.body.empty() &&
      !StartsWith(request.Header("Content-Type"), "application/json")) {
    return {415, Error("Send JSON")};
  }
  // Route works on the store without locking, so the lock is held for it here. The mutex is not
  // recursive: Route must not call the public methods that lock, such as AccountById.
  std::lock_guard lock(mutex_);
  return Route(request.method, path, request.body);
}

StandInBackend::Reply StandInBackend::Route(const std::string& method, const std::string& path,
                                            const std::string& bodyText) {
  Json body = Json::parse(bodyText, nullptr, false);
  // The parse is told not to throw. Bad JSON or an array becomes an empty object, and the
  // endpoints then see missing fields.
  if (body.is_discarded() || !body.is_object()) body = Json::object();
  auto account = [&](int id) {
    return std::find_if(accounts_.begin(), accounts_.end(), [id](auto& a) { return a.id == id; });
  };
  auto record = [&](int id) {
    return std::find_if(records_.begin(), records_.end(), [id](auto& r) { return r.id == id; });
  };

  if (method == "POST" && path == "login_client/") {
    for (const Account& a : accounts_) {
      if (a.email == Text(body, "email") && a.password == Text(body, "password")) {
        return {200, AccountJson(a).dump()};
      }
    }
    return {401, Error("Invalid email or password")};
  }
  if (method == "POST" && path == "create_client/") {
    const std::string email = Text(body, "email");
    if (email.empty() || Text(body, "password").empty()) {
      return {400, Error("Email and password are required")};
    }
    for (const Account& a : accounts_) {
      if (a.email == email) return {400, Error("This email is already registered")};
    }
    accounts_.push_back({nextAccountId_++, Text(body, "firstname"), email, Text(body, "password")});
    return {201, AccountJson(accounts_.back()).dump()};
  }
  if (method == "POST" && path == "client_forgot_password_email/") {
    const std::string email = Text(body, "email");
    const bool known = std::any_of(accounts_.begin(), accounts_.end(),
                                   [&](const Account& a) { return a.email == email; });
    if (!known) return {404, Error("No account uses this email")};
    resetMails_.push_back(email);
    return {
        200,
        Json{{"email", email}, {"sendEmail", true}, {"status", "success"}, {"reason", ""}}.dump()};
  }
  if (method == "GET" && StartsWith(path, "indepth_lumora_userdata/?")) {
    const int uid = Number(Query(path, "uid"));
    Json list = Json::array();
    for (const Record& r : records_) {
      if (r.userId == uid) list.push_back(RecordJson(r));
    }
    return {200, list.dump()};
  }
  if (method == "POST" && path == "lumora_userdata/") {
    const auto u = body.find("userId");
    // Only a JSON integer counts: "3" as a string becomes -1, and since account ids start at 1
    // this ends in the 400 below.
    const int userId = u != body.end() && u->is_number_integer() ? u->get<int>() : -1;
    if (account(userId) == accounts_.end()) return {400, Error("No such account")};
    records_.push_back({nextRecordId_++, userId, Text(body, "doneSetIds")});
    return {201, RecordJson(records_.back()).dump()};
  }
  if (method == "PATCH" && StartsWith(path, "lumora_userdata/") && path.back() == '/') {
    // 16 is the length of "lumora_userdata/", and 17 takes off the closing slash as well:
    // "lumora_userdata/101/" is 20 long, so 3 characters from 16 give "101".
    const std::string id = path.substr(16, path.size() - 17);
    auto it = record(Number(id));
    if (it == records_.end()) return {404, Error("No such record")};
    it->doneSetIds = Text(body, "doneSetIds");
    return {200, RecordJson(*it).dump()};
  }
  if (method == "POST" && StartsWith(path, "lumora_userdata_delete")) {
    // 22 is the length of "lumora_userdata_delete"; the id follows directly, as in
    // "lumora_userdata_delete101".
    const int id = Number(path.substr(22));
    auto it = record(id);
    if (it == records_.end()) return {404, Json{{"id", id}, {"response", "not found"}}.dump()};
    records_.erase(it);
    return {200, Json{{"id", id}, {"response", "success"}}.dump()};
  }
  if (method == "GET" && StartsWith(path, "clients_delete?")) {
    const int id = Number(Query(path, "id"));
    auto it = account(id);
    if (it == accounts_.end()) return {404, Json{{"id", id}, {"response", "not found"}}.dump()};
    accounts_.erase(it);
    // The account's records go with it, so a later read for this uid finds none of them.
    std::erase_if(records_, [id](const Record& r) { return r.userId == id; });
    return {200, Json{{"id", id}, {"response", "success"}}.dump()};
  }
  if (method == "GET" && StartsWith(path, "vellomi/?")) {
    Json list = Json::array();
    // The lookup inserts an empty list for an unknown category, which answers "[]". It can change
    // the map, so even this GET needs the lock.
    for (const std::string& o : objects_[Query(path, "cat")]) list.push_back(Json::parse(o));
    return {200, list.dump()};
  }
  return {404, Error("Not found")};
}

}  // namespace lumora::testing
