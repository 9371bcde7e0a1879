// GameManager: the backend client, the silent login, the progress synchronisation and the
// account deletion. Log lines name the step and why it ended, never an e-mail address, a
// password or a body.
#include "app/backend/backend_reply.h"
#include "app/core/game_manager.h"
#include "app/store/player_file_reader.h"
#include "engine/core/log.h"
#include "engine/json/json_helper.h"
#include "engine/main/engine.h"
#include "engine/net/http_client.h"
#include "engine/settings/settings.h"

namespace lumora {

namespace {

// Talks to the backend for the signed-in account: silent login, progress upload and account
// deletion, each as a coroutine that awaits its reply. A login leads to the record lookup, which
// leads to SyncProgress and the upload of the done list. Because the account can change during an
// await, routines that touch currentUser afterwards first compare loginGeneration_ or the account
// id with the value taken before sending. The public request methods only start a routine and
// return at once, so a failure shows up in the log and not at the caller.
engine::HttpMethod HttpMethodOf(GameManager::RequestType type) {
  switch (type) {
    case GameManager::RequestType::GET:
      return engine::HttpMethod::kGet;
    case GameManager::RequestType::POST:
      return engine::HttpMethod::kPost;
    case GameManager::RequestType::PUT:
      return engine::HttpMethod::kPut;
    case GameManager::RequestType::PATCH:
      return engine::HttpMethod::kPatch;
  }
  // Reached only by a value outside the four enumerators, such as a cast integer; such a request
  // goes out as a GET.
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

// The path is taken as the complete URL, so callers pass it through BackendAddress first. Without
// a body argument request.body stays unset, as for the lookups; the JSON content type is set
// either way.
engine::HttpRequest GameManager::CreateRequest(const std::string& path, RequestType type,
                                               std::optional<std::string> body) {
  engine::HttpRequest request;
  request.method = HttpMethodOf(type);
  request.url = path;
  request.body = std::move(body);
  request.SetHeader("Content-Type", "application/json");
  return request;
}

void GameManager::AttachHeader(engine::HttpRequest& request, const std::string& key,
                               const std::string& value) {
  request.SetHeader(key, value);
}

// Joins base and path with one slash: a base ending in "api" and one ending in "api/" both give
// "api/login_client/". Paths are therefore written without a leading slash. An empty base gets no
// slash, and the bare path comes back. The setting is read on each call, so a changed address
// applies from the next request.
std::string GameManager::BackendAddress(std::string_view path) {
  std::string base = engine().service<engine::Settings>().backendUrl;
  if (!base.empty() && base.back() != '/') base += '/';
  return base + std::string(path);
}

engine::AsyncPtr<engine::HttpResponse> GameManager::SendRequest(engine::HttpRequest request) {
  return engine().service<engine::HttpClient>().Send(std::move(request));
}

void GameManager::LoginRequest(const std::string& email, const std::string& password) {
  StartRoutine(SilentLogin(email, password));
}

// Both strings are taken by value because the coroutine's frame outlives the call that started it;
// references could dangle after the first suspension.
engine::Routine GameManager::SilentLogin(std::string email, std::string password) {
  const int generation = loginGeneration_;
  auto reply = SendRequest(CreateRequest(BackendAddress("login_client/"), RequestType::POST,
                                         LoginData{email, password}));
  co_await engine::Await(reply);
  // Compared before the reply is even examined, so that a late silent reply cannot overwrite the
  // account an interactive login is setting up.
  if (generation != loginGeneration_) {
    Note("an interactive login has begun: the silent login's reply is dropped");
    co_return;
  }
  if (!Arrived(*reply, "the silent login")) co_return;
  const std::string& text = reply->value.body;
  // An answer that arrived can still be a refusal, which is recognised by its body before any
  // attempt to read it as an account.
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
  // The account counts as signed in from here on, before its record is known. If the lookup then
  // fails, the user stays logged in with no lumoraUser, a state that DeleteAccountSteps handles.
  currentUser = std::move(user);
  userLoggedIn = true;
  LumoraUserGetRequest(currentUser->id);
}

void GameManager::LumoraUserGetRequest(int userId) { StartRoutine(RecordLookup(userId)); }

engine::Routine GameManager::RecordLookup(int userId) {
  const int generation = loginGeneration_;
  auto reply = SendRequest(CreateRequest(
      BackendAddress("indepth_lumora_userdata/?uid=" + std::to_string(userId)), RequestType::GET));
  co_await engine::Await(reply);
  // Three changes end the lookup: a newer login, a logout, or another account in currentUser. The
  // test also guards the dereferences of currentUser below, since nothing suspends between here
  // and there.
  if (generation != loginGeneration_ || !currentUser || currentUser->id != userId) {
    Note("the account changed while its record was looked up: the reply is dropped");
    co_return;
  }
  if (!Arrived(*reply, "the record lookup")) co_return;
  const std::string& text = reply->value.body;
  // The silent login neither creates a record nor synchronises without one.
  if (text == BackendReply::kNoRecord) co_return;
  // SyncProgress starts with LoadData, so the state in memory is stored before that load. This
  // happens even when the reply turns out to hold no record.
  SaveData();
  std::string error;
  const auto records = engine::JsonHelper::GetArray<LumoraUser>(text, &error);
  if (!records || records->empty()) {
    Note("the record lookup's reply holds no record (" + (records ? "empty" : error) + ")");
    co_return;
  }
  // Only the first record counts if the reply lists several. It must be in place before
  // SyncProgress, which reads the server's done list from it.
  currentUser->lumoraUser = records->front();
  SyncProgress(currentUser->lumoraUser->id);
}

// Local progress wins and the lists are not merged: with 3 and 5 stored here and 3 and 7 on the
// server, 3 and 5 are uploaded. Only an empty local list is filled from the server, as on a fresh
// device.
void GameManager::SyncProgress(int id) {
  LoadData();
  if (doneSetIds.empty()) {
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
      doneSetIds = std::move(*server);
    }
    SaveData();
  }
  LumoraUserPatchDoneProgressRequest(id, BackendReply::JoinDoneSetIds(doneSetIds));
}

void GameManager::LumoraUserPatchDoneProgressRequest(int id, const std::string& doneSetIds) {
  StartRoutine(UploadDoneList(id, doneSetIds));
}

// The parameter doneSetIds is the joined text and hides the member list of the same name. Being a
// copy, it keeps the list as it was when the upload started. The reply is only checked for
// arrival; nothing is retried.
engine::Routine GameManager::UploadDoneList(int id, std::string doneSetIds) {
  auto reply =
      SendRequest(CreateRequest(BackendAddress("lumora_userdata/" + std::to_string(id) + "/"),
                                RequestType::PATCH, LumoraDoneProgress{doneSetIds}));
  co_await engine::Await(reply);
  Arrived(*reply, "the done-list upload");
}

void GameManager::LumoraAccountDeleteRequest() { StartRoutine(DeleteAccountSteps()); }

// Deletes in two stages, the app record first and the account second. Any failure in the first
// stage ends the routine, so the account is not removed while its record may still exist.
engine::Routine GameManager::DeleteAccountSteps() {
  if (!currentUser) {
    Note("no account to delete");
    co_return;
  }
  const int accountId = currentUser->id;
  // Called after each await in this routine. It compares ids as well as presence, because a logout
  // followed by another login would leave currentUser set to someone else.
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
    // currentUser is still valid here: stillSignedIn has just confirmed it and the routine has not
    // suspended since. Keeping the record also spares a second attempt the lookup.
    currentUser->lumoraUser = records->front();
  }
  const int recordId = currentUser->lumoraUser->id;
  auto reply = SendRequest(CreateRequest(
      BackendAddress("lumora_userdata_delete" + std::to_string(recordId)), RequestType::POST));
  co_await engine::Await(reply);
  if (!stillSignedIn() || !Arrived(*reply, "the record deletion")) co_return;
  DeleteAccount answer;
  // Only the exact answer "success" counts; an unreadable body and any other word are both treated
  // as a failed deletion.
  if (!engine::FromJson(reply->value.body, answer) || answer.response != "success") {
    Note("the record deletion did not succeed: the account stays");
    co_return;
  }
  co_await DeleteClient(accountId);
}

void GameManager::CorvantaAccountDeleteRequest(int corvantaUserId) {
  StartRoutine(DeleteClient(corvantaUserId));
}

// Serves as the last step of DeleteAccountSteps and as a routine of its own. The id is passed in
// rather than read from currentUser, so the local logout happens only if that same account is
// still signed in when the answer comes.
engine::Routine GameManager::DeleteClient(int accountId) {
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
  MenuLoginLogout();
  popupInfo = "AccountDeleted";
  OpenPopupPanel(popupInfo);
}

}  // namespace lumora
