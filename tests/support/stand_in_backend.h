#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/stand_in_server.h"

namespace lumora::testing {

// The app's backend on loopback, with an in-memory store: accounts, app records with their
// done lists, the password-reset mails asked for, and deletions. It answers the paths the app
// sends, below BaseUrl():
//   POST  login_client/                   {email, password} -> the account, or an error
//   POST  create_client/                  {firstname, email, phone, password, belongs_to}
//   POST  client_forgot_password_email/   {email, sendEmail, ...} -> status "success"
//   GET   indepth_lumora_userdata/?uid=N  -> "[]" or [the account's record]
//   POST  lumora_userdata/                {id, userId, doneSetIds} -> the new record
//   PATCH lumora_userdata/N/              {doneSetIds} -> the record
//   POST  lumora_userdata_deleteN         -> {id, response: "success" | "not found"}
//   GET   clients_delete?id=N             -> {id, response: "success" | "not found"}
//   GET   vellomi/?cat=NAME               -> the objects added for that category
// Errors are JSON objects {status: "error", reason} with a 4xx status. A body that is not a
// JSON object, or a request with a body and no JSON content type, is refused.
class StandInBackend {
 public:
  struct Account {
    int id = 0;
    std::string firstname;
    std::string email;
    std::string password;
  };
  struct Record {
    int id = 0;
    int userId = 0;
    std::string doneSetIds;
  };

  // Listens on the given loopback port; 0 takes any free one.
  explicit StandInBackend(int port = 0);

  // "http://127.0.0.1:<port>/": the backendUrl setting that reaches it.
  std::string BaseUrl() const;
  StandInServer& server() { return server_; }
  // The requests so far, in order.
  std::vector<StandInServer::Received> received() const { return server_.received(); }

  // Store contents. Ids count up from 1 for accounts and from 101 for records.
  int AddAccount(const std::string& email, const std::string& password,
                 const std::string& firstname = "Sam");
  int AddRecord(int userId, const std::string& doneSetIds);
  void AddObject(const std::string& category, const std::string& objectJson);
  std::optional<Account> AccountById(int id) const;
  std::optional<Account> AccountByEmail(const std::string& email) const;
  std::optional<Record> RecordOf(int userId) const;
  // The addresses reset mails were sent to, in order.
  std::vector<std::string> resetMails() const;

  // From now on, answers requests of this method whose path (after the base address, query
  // included) begins with prefix with this status and body instead.
  void Override(const std::string& method, const std::string& prefix, int status,
                const std::string& body);
  // Holds back the replies to such requests (only those whose body holds bodyPart, when
  // given) this many seconds.
  void Delay(const std::string& method, const std::string& prefix, double seconds,
             const std::string& bodyPart = "");

 private:
  struct Reply {
    int status = 200;
    std::string body;
  };
  struct Rule {
    std::string method;
    std::string prefix;
    std::optional<Reply> reply;
    double delay = 0;
    std::string bodyPart;
  };

  Reply Answer(const StandInServer::Received& request);
  Reply Route(const std::string& method, const std::string& path, const std::string& body);

  mutable std::mutex mutex_;
  std::vector<Account> accounts_;
  std::vector<Record> records_;
  std::map<std::string, std::vector<std::string>> objects_;
  std::vector<std::string> resetMails_;
  std::vector<Rule> rules_;
  int nextAccountId_ = 1;
  int nextRecordId_ = 101;
  // Last, so it stops (and its threads end) before the store goes away.
  StandInServer server_;
};

}  // namespace lumora::testing
