#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/backend/backend_records.h"
#include "engine/core/routine.h"
#include "engine/json/json_text.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"

namespace lumora {

class GameManager;

// Account and backend: who is logged in, and the backend client's requests.
// GameManager owns it and forwards the names it gives.
class AccountService {
 public:
  explicit AccountService(GameManager& gm) : gm_(gm) {}

  // --- Account.
  bool userLoggedIn = false;
  std::optional<User> currentUser;  // absent while logged out
  LoginData currentLoginData;       // credentials of the silent login, "" when none

  // --- Backend client. Requests go to the backendUrl setting and are awaited in routines on
  // the main thread; the HTTP client keeps TLS verified, times every request out and never
  // logs a body. No line of this client logs an e-mail address or a password.
  // The method of a request; the member's name is the HTTP method.
  enum class RequestType { GET = 0, POST = 1, PUT = 2, PATCH = 3 };
  // An unsent request for the full address `path` with the JSON content header and, when
  // given, the body text.
  static engine::HttpRequest CreateRequest(const std::string& path, RequestType type,
                                           std::optional<std::string> body = std::nullopt);
  // The same with a record's JSON (fields by name, in declaration order) as the body.
  template <engine::DescribedRecord T>
  static engine::HttpRequest CreateRequest(const std::string& path, RequestType type,
                                           const T& data) {
    // Text that is not valid UTF-8 is sent with replacement characters, never thrown on.
    return CreateRequest(path, type,
                         engine::ToJson(data, engine::json_record::InvalidText::kReplace));
  }
  // Sets one more header on a request.
  static void AttachHeader(engine::HttpRequest& request, const std::string& key,
                           const std::string& value);
  // The backend base address followed by a path of the endpoint table.
  std::string BackendAddress(std::string_view path);
  // Sends a request; the reply arrives on a later frame (a failed transfer: not succeeded).
  engine::AsyncPtr<engine::HttpResponse> SendRequest(engine::HttpRequest request);
  // The silent login with stored credentials; its replies arrive in later frames.
  void LoginRequest(const std::string& email, const std::string& password);
  // Looks up the app record of an account after the silent login; a record found is
  // synchronised.
  void LumoraUserGetRequest(int userId);
  // Reconciles the done list with the server's copy of record `id`: an empty local list takes
  // the server's, then the local list is uploaded whole.
  void SyncProgress(int id);
  // Uploads the done list text to record `id`; the reply is not read.
  void LumoraUserPatchDoneProgressRequest(int id, const std::string& doneSetIds);
  // Deletes the account itself; on success logs out and shows "AccountDeleted".
  void CorvantaAccountDeleteRequest(int corvantaUserId);
  // An interactive login or registration has begun: replies to a silent login still in
  // flight are dropped from here on.
  void BeginInteractiveLogin() { ++loginGeneration_; }

  // --- Overlay panels and popups: the panel on, its backdrop fading in over 0.5 s and its
  // card sliding in over 0.25 s; closing slides and fades out and switches it off 0.5 s later.
  void MenuLoginLogout();
  // The account deletion after the gate (its requests come with the backend client).
  void LumoraAccountDeleteRequest();

  // --- Inner steps and state.
  engine::Routine SilentLogin(std::string email, std::string password);
  engine::Routine RecordLookup(int userId);
  engine::Routine UploadDoneList(int id, std::string doneSetIds);
  engine::Routine DeleteAccountSteps();
  engine::Routine DeleteClient(int accountId);

  // Counts interactive logins; a silent login's replies count only while it is unchanged.
  int loginGeneration_ = 0;

 private:
  GameManager& gm_;
};

}  // namespace lumora
