// The backend client of GameManager against the stand-in backend: the silent login at
// start-up, the record lookup, the progress synchronisation, overlapping logins and the
// account deletion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/account_service.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "tests/support/backend_test_app.h"
#include "tests/support/log_capture.h"

namespace lumora {
namespace {

using testing::BackendStart;
using testing::BackendTestApp;
using testing::StandInBackend;
using Strings = std::vector<std::string>;

// The login that the start-up tests put into the stored file. It and kOther are searched for in
// every log line afterwards, so their texts have to be ones that no log message would hold by
// chance.
const LoginData kStored{"sam.parent@example.com", "Sunny-Days-42"};
const LoginData kOther{"alex.carer@example.com", "Quiet-Lake-7"};

// Every test checks at its end that no log line held an address or a password.
class BackendClient : public ::testing::Test {
 protected:
  // Kept apart from the fixture's construction, so that a test can first give the backend its
  // accounts, records and delays, which the silent login meets as soon as the app runs.
  void Boot(BackendStart start = {}) { app = std::make_unique<BackendTestApp>(backend, start); }

  // Runs even when an ASSERT ended the test early, and while the app still exists.
  void TearDown() override {
    for (const std::string& line : log.lines()) {
      for (const LoginData& d : {kStored, kOther}) {
        EXPECT_EQ(line.find(d.email), std::string::npos) << line;
        EXPECT_EQ(line.find(d.password), std::string::npos) << line;
      }
    }
  }

  // Signs in with the stored login at start-up and waits for the requests to end.
  void BootSignedIn(std::vector<int> done = {}) {
    // Whether the login succeeds depends on the accounts the test added before. A failed ASSERT in
    // this helper ends only the helper, not the test that called it.
    Boot({.storedLogin = kStored, .doneSetIds = std::move(done)});
    ASSERT_TRUE(app->Settle());
  }

  // Members are destroyed in reverse order: the app goes first, then the log capture, then the
  // backend that the app talks to. Keep the app last.
  StandInBackend backend;
  testing::LogCapture log;
  std::unique_ptr<BackendTestApp> app;
};

// The local list {3, 1} goes up as "3,1", in the order it was given and not sorted.
TEST_F(BackendClient, SilentLoginSendsTheStoredLoginThenLooksUpAndUploads) {
  const int id = backend.AddAccount(kStored.email, kStored.password);
  const int record = backend.AddRecord(id, "1,2,4");
  BootSignedIn({3, 1});
  const std::string uid = std::to_string(id);
  // A request reads as method, path, one space and body, so a GET without a body ends in that
  // space.
  EXPECT_EQ(
      app->Requests(),
      (Strings{"POST /login_client/ "
               R"({"email":"sam.parent@example.com","password":"Sunny-Days-42"})",
               "GET /indepth_lumora_userdata/?uid=" + uid + " ",
               "PATCH /lumora_userdata/" + std::to_string(record) + R"(/ {"doneSetIds":"3,1"})"}));
  EXPECT_TRUE(app->AllJson());
  // ASSERT rather than EXPECT, because the next lines dereference the user; the same holds for its
  // record below.
  ASSERT_TRUE(app->account().currentUser);
  EXPECT_EQ(app->account().currentUser->email, kStored.email);
  EXPECT_TRUE(app->account().userLoggedIn);
  ASSERT_TRUE(app->account().currentUser->lumoraUser);
  EXPECT_EQ(app->account().currentUser->lumoraUser->id, record);
  // The non-empty local list replaced the server's copy; 2 and 4 are gone.
  EXPECT_EQ(backend.RecordOf(id)->doneSetIds, "3,1");
}

// One synchronisation: the lists on both sides before the login, and what each side holds
// afterwards.
struct SyncCase {
  const char* name;
  std::vector<int> local;
  const char* server;
  std::vector<int> after;  // the local and stored list afterwards
  // Compared with the record's text at the end, not with a request.
  const char* upload;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; otherwise it
// would print the struct's bytes.
void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }

// Building on BackendClient gives each case a fresh backend and app, and the log check at its end.
class Sync : public BackendClient, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(Sync, TakesTheServersListOnlyIntoAnEmptyLocalListAndUploadsTheLocalList) {
  const SyncCase& c = GetParam();
  const int id = backend.AddAccount(kStored.email, kStored.password);
  backend.AddRecord(id, c.server);
  BootSignedIn(c.local);
  // The same list must stand in memory and in the stored file, so a list taken from the server is
  // also saved.
  EXPECT_EQ(app->progress().doneSetIds, c.after);
  EXPECT_EQ(app->Stored()->doneSetIds, c.after);
  EXPECT_EQ(backend.RecordOf(id)->doneSetIds, c.upload);
  // Counters are recounted from the stored list only at the next start.
  if (c.local.empty()) {
    EXPECT_EQ(app->progress().CountAlphabetsDone(), 0);
  }
}

// In the last case " 5" and "7 " count despite their spaces. "x", the empty entry, "1.5" and "-"
// are not whole numbers, 99999999999 is past a 32-bit int, and the second 5 is a duplicate. That
// leaves {5, 7}, and the upload replaces the untidy text with "5,7".
INSTANTIATE_TEST_SUITE_P(
    Lists, Sync,
    ::testing::Values(SyncCase{"BothEmpty", {}, "", {}, ""},
                      SyncCase{"ServerListTaken", {}, "5,7", {5, 7}, "5,7"},
                      SyncCase{"LocalListReplacesServers", {3, 1}, "1,2,4", {3, 1}, "3,1"},
                      SyncCase{"EntriesThatAreNotWholeNumbersSkipped",
                               {},
                               " 5, x,,7 ,1.5,99999999999,-, 5",
                               {5, 7},
                               "5,7"}),
    [](const auto& info) { return std::string(info.param.name); });

// The done list as the backend keeps it: 1 to count, joined by ",".
std::string DoneListOf(int count) {
  // A count of 3 gives "1,2,3". The comma goes before each entry but the first, so none trails and
  // the text can be compared exactly with an uploaded list.
  std::string text;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) text += ',';
    text += std::to_string(i);
  }
  return text;
}

// The stored file keeps at most 65,536 IDs in a list: a server list at that limit is taken,
// one past it is neither taken nor overwritten by the empty local list.
class ServerListSize : public BackendClient, public ::testing::WithParamInterface<int> {};

TEST_P(ServerListSize, PastWhatTheStoredFileKeepsIsRefusedAndLeftOnTheServer) {
  const int count = GetParam();
  const int id = backend.AddAccount(kStored.email, kStored.password);
  backend.AddRecord(id, DoneListOf(count));
  BootSignedIn();
  // 65536 is the last count taken; 65537 is refused as a whole, not cut down to the limit.
  const bool taken = count <= 65536;
  EXPECT_EQ(app->progress().doneSetIds.size(), taken ? 65536u : 0u);
  EXPECT_EQ(app->Stored()->doneSetIds.size(), taken ? 65536u : 0u);
  // Holds in both cases: a list that was taken is uploaded again unchanged, and a refused one is
  // never written over.
  EXPECT_EQ(backend.RecordOf(id)->doneSetIds, DoneListOf(count));
  // Login, lookup and upload when taken; login and lookup only when refused.
  EXPECT_EQ(app->Requests().size(), taken ? 3u : 2u);  // no upload when refused
  EXPECT_EQ(log.Contains("more than the stored file keeps"), !taken);
}

INSTANTIATE_TEST_SUITE_P(Counts, ServerListSize, ::testing::Values(65536, 65537));

// The silent login differs here from the login panel, which creates a missing record. With no
// record there is no ID to send a PATCH to, so the local {4} stays on the device.
TEST_F(BackendClient, SilentLoginWithoutRecordCreatesNothingAndUploadsNothing) {
  const int id = backend.AddAccount(kStored.email, kStored.password);
  BootSignedIn({4});
  EXPECT_EQ(app->Requests().size(), 2u);  // the login and the lookup
  EXPECT_FALSE(backend.RecordOf(id));
  ASSERT_TRUE(app->account().currentUser);
  EXPECT_TRUE(app->account().userLoggedIn);
  EXPECT_FALSE(app->account().currentUser->lumoraUser);
}

// The address is known but the password differs, so the chain ends after the login request and no
// lookup follows. The refusal must not clear the stored login, neither in the file nor in memory.
TEST_F(BackendClient, RefusedSilentLoginStaysLoggedOutAndKeepsTheStoredLogin) {
  backend.AddAccount(kStored.email, "another password");
  BootSignedIn();
  EXPECT_EQ(app->Requests().size(), 1u);
  EXPECT_FALSE(app->account().currentUser);
  EXPECT_FALSE(app->account().userLoggedIn);
  EXPECT_EQ(app->Stored()->email, kStored.email);
  EXPECT_EQ(app->account().currentLoginData.password, kStored.password);
}

TEST_F(BackendClient, NoStoredLoginSendsNothing) {
  Boot();
  // Gives the app time in which a request could have gone out, since there is none to wait for.
  app->Step(1);
  EXPECT_TRUE(app->Requests().empty());
}

TEST_F(BackendClient, SilentLoginRepliesAfterAnInteractiveLoginAreDropped) {
  const int stored = backend.AddAccount(kStored.email, kStored.password);
  backend.AddRecord(stored, "9");
  const int other = backend.AddAccount(kOther.email, kOther.password);
  const int otherRecord = backend.AddRecord(other, "");
  // Naming the stored address holds back the silent login alone. The login typed in below must
  // overtake it, or the replies would not overlap.
  backend.Delay("POST", "login_client/", 1.0, kStored.email);
  Boot({.storedLogin = kStored, .doneSetIds = {2}});
  app->navigation().SplashScreenFinished();
  app->navigation().OpenLogin();
  app->Step(0.6);
  app->Fill("LoginPanel/Card/Email", kOther.email);
  app->Fill("LoginPanel/Card/Password", kOther.password);
  app->TapCanvas("LoginPanel/Card/LoginButton");
  ASSERT_TRUE(app->Settle());
  ASSERT_TRUE(app->account().currentUser);
  EXPECT_EQ(app->account().currentUser->id, other);
  EXPECT_EQ(app->account().currentUser->lumoraUser->id, otherRecord);
  // The late reply must not start its own lookup: that would bring the first account's record into
  // the second user's session.
  for (const std::string& r : app->Requests()) {
    EXPECT_EQ(r.find("uid=" + std::to_string(stored)), std::string::npos) << r;
  }
  // The local {2} reaches only the record of the user who signed in by hand; the stored account's
  // "9" stays.
  EXPECT_EQ(backend.RecordOf(stored)->doneSetIds, "9");
  EXPECT_EQ(backend.RecordOf(other)->doneSetIds, "2");
}

// --- Account deletion, after the parental gate.

void PassDeletionGate(PanelNavigation& nav) {
  // Stands in for answering the gate. The permission has to be set first, as it tells
  // ParentalLockPassed what the gate was opened for.
  nav.parentLockInfo = "PermissionDeleteAccount";
  nav.ParentalLockPassed();
}

TEST_F(BackendClient, DeletionRemovesRecordThenAccountThenLogsOutAndSaysSo) {
  const int id = backend.AddAccount(kStored.email, kStored.password);
  const int record = backend.AddRecord(id, "3");
  BootSignedIn({3});
  // Marks where the sign-in's requests end, so that only those of the deletion are compared below.
  const std::size_t before = app->Requests().size();
  PassDeletionGate(app->navigation());
  ASSERT_TRUE(app->Settle());
  const Strings requests = app->Requests();
  // Both iterators come from the one copy in requests; two calls of Requests() could give
  // iterators of different vectors.
  EXPECT_EQ(Strings(requests.begin() + static_cast<long>(before), requests.end()),
            (Strings{"POST /lumora_userdata_delete" + std::to_string(record) + " ",
                     "GET /clients_delete?id=" + std::to_string(id) + " "}));
  EXPECT_TRUE(app->AllJson());
  EXPECT_FALSE(backend.AccountById(id));
  EXPECT_FALSE(app->account().currentUser);
  EXPECT_FALSE(app->account().userLoggedIn);
  EXPECT_EQ(app->Stored()->email, "");
  EXPECT_EQ(app->Stored()->doneSetIds, std::vector<int>{3});  // progress stays on the device
  EXPECT_EQ(app->navigation().popupInfo, "AccountDeleted");
  EXPECT_TRUE(app->PanelOn("PopupPanel"));
}

// A reply that breaks the deletion at one of its two steps.
struct RefusalCase {
  const char* name;
  const char* method;
  const char* path;  // the request answered otherwise
  int status;
  const char* body;
  // 1 when the record's step fails, as the account's request is then never sent; 2 when the
  // account's step fails.
  std::size_t requests;  // how many deletion requests are sent
};

void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class DeletionRefused : public BackendClient, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DeletionRefused, StopsTheChainAndKeepsTheUserLoggedIn) {
  const RefusalCase& c = GetParam();
  const int id = backend.AddAccount(kStored.email, kStored.password);
  backend.AddRecord(id, "");
  BootSignedIn();
  // Set only after the sign-in, which must go through undisturbed. The path leaves out the
  // record's ID, which the app appends directly.
  backend.Override(c.method, c.path, c.status, c.body);
  const std::size_t before = app->Requests().size();
  PassDeletionGate(app->navigation());
  ASSERT_TRUE(app->Settle());
  EXPECT_EQ(app->Requests().size() - before, c.requests);
  EXPECT_TRUE(app->account().currentUser);
  EXPECT_TRUE(app->account().userLoggedIn);
  EXPECT_EQ(app->Stored()->email, kStored.email);
  EXPECT_FALSE(app->PanelOn("PopupPanel"));
}

// Two cases answer with status 200 and still count as refusals, so the response text decides and
// not the status alone.
INSTANTIATE_TEST_SUITE_P(
    Replies, DeletionRefused,
    ::testing::Values(RefusalCase{"RecordNotDeleted", "POST", "lumora_userdata_delete", 200,
                                  R"({"id":1,"response":"failed"})", 1},
                      RefusalCase{"RecordReplyUnreadable", "POST", "lumora_userdata_delete", 500,
                                  "<html>", 1},
                      RefusalCase{"AccountNotDeleted", "GET", "clients_delete", 200,
                                  R"({"id":1,"response":"not allowed"})", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendClient, DeletionWithoutRecordLooksItUpAndSkipsTheRecordWhenThereIsNone) {
  const int id = backend.AddAccount(kStored.email, kStored.password);
  BootSignedIn();  // the lookup found no record
  ASSERT_FALSE(app->account().currentUser->lumoraUser);
  PassDeletionGate(app->navigation());
  ASSERT_TRUE(app->Settle());
  const Strings requests = app->Requests();
  // Requests 0 and 1 belong to the sign-in; the deletion adds its own lookup and then the
  // account's request. The size is asserted because the next lines index the list.
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[2], "GET /indepth_lumora_userdata/?uid=" + std::to_string(id) + " ");
  EXPECT_EQ(requests[3], "GET /clients_delete?id=" + std::to_string(id) + " ");
  EXPECT_FALSE(app->account().currentUser);
  EXPECT_EQ(app->navigation().popupInfo, "AccountDeleted");
}

// A failed lookup is not the same as finding no record: the account's deletion must not go out
// while it is unknown whether a record exists.
TEST_F(BackendClient, DeletionWithoutRecordStopsWhenItsLookupFails) {
  backend.AddAccount(kStored.email, kStored.password);
  BootSignedIn();
  backend.Override("GET", "indepth_lumora_userdata/", 502, "Bad gateway");
  PassDeletionGate(app->navigation());
  ASSERT_TRUE(app->Settle());
  EXPECT_EQ(app->Requests().size(), 3u);  // login, lookup, the deletion's lookup
  EXPECT_TRUE(app->account().currentUser);
  EXPECT_FALSE(app->PanelOn("PopupPanel"));
}

// Passing the gate is not enough: without a signed-in user there is nobody to delete.
TEST_F(BackendClient, DeletionWithoutAccountSendsNothing) {
  Boot();
  PassDeletionGate(app->navigation());
  app->Step(1);
  EXPECT_TRUE(app->Requests().empty());
}

}  // namespace
}  // namespace lumora
