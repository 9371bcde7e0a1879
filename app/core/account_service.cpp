/*
 * Logs the user in and out and talks to the backend about the login, the app record, the done list
 * and account deletion. The backend steps run as routines: build a request, send it, wait for the
 * reply, then check that the result still applies before using it. A silent login leads to the
 * record lookup, which leads to SyncProgress and the upload of the done list. Deletion removes the
 * app record first and the account after it, then logs out. The routines share currentUser,
 * loginGeneration_ and the manager's doneSetIds, which can change during a wait.
 */
#include "app/core/account_service.h"

#include "app/backend/backend_reply.h"
#include "app/core/game_manager.h"
#include "app/store/player_file_reader.h"
#include "engine/core/log.h"
#include "engine/json/json_helper.h"
#include "engine/main/engine.h"
#include "engine/net/http_client.h"
#include "engine/settings/settings.h"

namespace lumora {

// One switch for both directions: whether currentUser is set decides between logging out and
// opening the login panel. On logout the account and credentials are cleared before SaveData, so
// the save sees the logged-out state.
void AccountService::MenuLoginLogout() {
  if (currentUser) {
    currentUser.reset();
    userLoggedIn = false;
    currentLoginData = LoginData{};
    gm_.SaveData();
    gm_.CloseMenu();
  } else {
    gm_.CloseMenu();
    gm_.OpenLogin();
  }
}

namespace {

engine::HttpMethod HttpMethodOf(AccountService::RequestType type) {
  switch (type) {
    case AccountService::RequestType::GET:
      return engine::HttpMethod::kGet;
    case AccountService::RequestType::POST:
      return engine::HttpMethod::kPost;
    case AccountService::RequestType::PUT:
      return engine::HttpMethod::kPut;
    case AccountService::RequestType::PATCH:
      return engine::HttpMethod::kPatch;
  }
  // Reached only by a value outside the four enumerators, such as a cast integer. The switch has
  // no default case, so a compiler can warn when a new enumerator is left out.
  return engine::HttpMethod::kGet;
}

void Note(const std::string& line) { engine::Log::Debug("backend: " + line); }

// Whether a reply came back; otherwise the failed step is noted with the transfer's reason.
bool Arrived(const engine::AsyncResult<engine::HttpResponse>& reply, const char* step) {
  if (reply.succeeded()) return true;
  Note(std::string(step) + " failed: " + reply.value.error);
  return false;
}

}  // namespace

engine::HttpRequest AccountService::CreateRequest(const std::string& path, RequestType type,
                                                  std::optional<std::string> body) {
  engine::HttpRequest request;
  request.method = HttpMethodOf(type);
  request.url = path;
  request.body = std::move(body);
  request.SetHeader("Content-Type", "application/json");
  return request;
}

void AccountService::AttachHeader(engine::HttpRequest& request, const std::string& key,
                                  const std::string& value) {
  request.SetHeader(key, value);
}

std::string AccountService::BackendAddress(std::string_view path) {
  std::string base = gm_.engine().service<engine::Settings>().backendUrl;
  // A base with or without a trailing slash gives the same address, so paths are passed without a
  // leading slash. An empty base leaves the path by itself.
  if (!base.empty() && base.back() != '/') base += '/';
  return base + std::string(path);
}

engine::AsyncPtr<engine::HttpResponse> AccountService::SendRequest(engine::HttpRequest request) {
  return gm_.engine().service<engine::HttpClient>().Send(std::move(request));
}

void AccountService::LoginRequest(const std::string& email, const std::string& password) {
  gm_.StartRoutine(SilentLogin(email, password));
}

// The strings are taken by value because the routine goes on after LoginRequest has returned, when
// the caller's strings may be gone.
engine::Routine AccountService::SilentLogin(std::string email, std::string password) {
  // Taken before the wait and compared after it: if this reads 0 and BeginInteractiveLogin raises
  // the counter to 1 meanwhile, the reply is dropped and cannot overwrite the newer login.
  const int generation = loginGeneration_;
  auto reply = SendRequest(CreateRequest(BackendAddress("login_client/"), RequestType::POST,
                                         LoginData{email, password}));
  co_await engine::Await(reply);
  if (generation != loginGeneration_) {
    Note("an interactive login has begun: the silent login's reply is dropped");
    co_return;
  }
  if (!Arrived(*reply, "the silent login")) co_return;
  const std::string& text = reply->value.body;
  // Tested before the text is parsed as an account, so a refusal is not reported as a malformed
  // reply.
  if (BackendReply::HasStatus(text)) {
    Note("the silent login was refused; the stored login stays for the next start");
    co_return;
  }
  User user;
  std::string error;
  if (!engine::FromJson(text, user, &error)) {
    Note("the login reply is not an account (" + error + ")");
    co_return;
  }
  // The account must be in place before the lookup starts, because RecordLookup drops its reply
  // unless currentUser holds the same id.
  currentUser = std::move(user);
  userLoggedIn = true;
  LumoraUserGetRequest(currentUser->id);
}

void AccountService::LumoraUserGetRequest(int userId) { gm_.StartRoutine(RecordLookup(userId)); }

engine::Routine AccountService::RecordLookup(int userId) {
  const int generation = loginGeneration_;
  auto reply = SendRequest(CreateRequest(
      BackendAddress("indepth_lumora_userdata/?uid=" + std::to_string(userId)), RequestType::GET));
  co_await engine::Await(reply);
  // Logging out clears currentUser without changing the counter, so the counter alone would not
  // catch a logout or a change of account during the wait.
  if (generation != loginGeneration_ || !currentUser || currentUser->id != userId) {
    Note("the account changed while its record was looked up: the reply is dropped");
    co_return;
  }
  if (!Arrived(*reply, "the record lookup")) co_return;
  const std::string& text = reply->value.body;
  // The silent login neither creates a record nor synchronises without one.
  if (text == BackendReply::kNoRecord) co_return;
  // SyncProgress starts by loading the stored data, so the present state is saved first; otherwise
  // progress made since the last save could be missing from what it loads.
  gm_.SaveData();
  std::string error;
  const auto records = engine::JsonHelper::GetArray<LumoraUser>(text, &error);
  if (!records || records->empty()) {
    Note("the record lookup's reply holds no record (" + (records ? "empty" : error) + ")");
    co_return;
  }
  currentUser->lumoraUser = records->front();
  SyncProgress(currentUser->lumoraUser->id);
}

void AccountService::SyncProgress(int id) {
  gm_.LoadData();
  // The lists are not merged. With nothing done locally and 3 and 7 on the server, 3 and 7 are
  // taken, saved and uploaded; with 5 done locally, the server's list is not read and 5 alone is
  // uploaded.
  if (gm_.doneSetIds.empty()) {
    if (currentUser && currentUser->lumoraUser) {
      std::optional<std::vector<int>> server = BackendReply::ParseDoneSetIds(
          currentUser->lumoraUser->doneSetIds, PlayerFileReader::kMaxArrayLength);
      // Taken, it could never be stored; uploaded, the empty local list would replace it.
      if (!server) {
        engine::Log::Error("The server's done list holds more than " +
                           std::to_string(PlayerFileReader::kMaxArrayLength) +
                           " sets, more than the stored file keeps: it is not taken, and local "
                           "progress stays as it is");
        return;
      }
      gm_.doneSetIds = std::move(*server);
    }
    gm_.SaveData();
  }
  LumoraUserPatchDoneProgressRequest(id, BackendReply::JoinDoneSetIds(gm_.doneSetIds));
}

void AccountService::LumoraUserPatchDoneProgressRequest(int id, const std::string& doneSetIds) {
  gm_.StartRoutine(UploadDoneList(id, doneSetIds));
}

engine::Routine AccountService::UploadDoneList(int id, std::string doneSetIds) {
  auto reply =
      SendRequest(CreateRequest(BackendAddress("lumora_userdata/" + std::to_string(id) + "/"),
                                RequestType::PATCH, LumoraDoneProgress{doneSetIds}));
  co_await engine::Await(reply);
  Arrived(*reply, "the done-list upload");
}

void AccountService::LumoraAccountDeleteRequest() { gm_.StartRoutine(DeleteAccountSteps()); }

engine::Routine AccountService::DeleteAccountSteps() {
  if (!currentUser) {
    Note("no account to delete");
    co_return;
  }
  // Copied before the first wait, because currentUser can be cleared or replaced while a reply is
  // on its way. Tested after the waits, stillSignedIn keeps the deletion from going on for an
  // account that is no longer the current one.
  const int accountId = currentUser->id;
  auto stillSignedIn = [this, accountId] { return currentUser && currentUser->id == accountId; };
  // Without the app record at hand (the silent login found none, or its lookup failed), it
  // is looked up first: "[]" means there is none to delete.
  if (!currentUser->lumoraUser) {
    auto lookup = SendRequest(
        CreateRequest(BackendAddress("indepth_lumora_userdata/?uid=" + std::to_string(accountId)),
                      RequestType::GET));
    co_await engine::Await(lookup);
    if (!stillSignedIn() || !Arrived(*lookup, "the deletion's record lookup")) co_return;
    if (lookup->value.body == BackendReply::kNoRecord) {
      co_await DeleteClient(accountId);
      co_return;
    }
    const auto records = engine::JsonHelper::GetArray<LumoraUser>(lookup->value.body);
    if (!records || records->empty()) {
      Note("the deletion's record lookup holds no record: nothing is deleted");
      co_return;
    }
    // Kept on the account, so another attempt after a failed deletion skips the lookup.
    currentUser->lumoraUser = records->front();
  }
  const int recordId = currentUser->lumoraUser->id;
  auto reply = SendRequest(CreateRequest(
      BackendAddress("lumora_userdata_delete" + std::to_string(recordId)), RequestType::POST));
  co_await engine::Await(reply);
  if (!stillSignedIn() || !Arrived(*reply, "the record deletion")) co_return;
  DeleteAccount answer;
  if (!engine::FromJson(reply->value.body, answer) || answer.response != "success") {
    Note("the record deletion did not succeed: the account stays");
    co_return;
  }
  // Reached only after the backend has answered "success" for the record, so a failed record
  // deletion leaves the account in place.
  co_await DeleteClient(accountId);
}

void AccountService::CorvantaAccountDeleteRequest(int corvantaUserId) {
  gm_.StartRoutine(DeleteClient(corvantaUserId));
}

engine::Routine AccountService::DeleteClient(int accountId) {
  auto reply = SendRequest(CreateRequest(
      BackendAddress("clients_delete?id=" + std::to_string(accountId)), RequestType::GET));
  co_await engine::Await(reply);
  if (!Arrived(*reply, "the account deletion")) co_return;
  DeleteAccount answer;
  if (!engine::FromJson(reply->value.body, answer) || answer.response != "success") {
    Note("the account deletion did not succeed: the account stays");
    co_return;
  }
  // Logged out meanwhile: the logout switch would open the login panel instead.
  if (!currentUser || currentUser->id != accountId) co_return;
  // currentUser is known to be set here, so the switch takes its logout branch. The popup follows,
  // because the logout also closes the menu.
  MenuLoginLogout();
  gm_.popupInfo = "AccountDeleted";
  gm_.OpenPopupPanel(gm_.popupInfo);
}

}  // namespace lumora
