#include "engine/platform/platform.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/backend/headless/headless_backend.h"
#include "engine/main/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

struct OpenCase {
  const char* url;
  bool opened;
};
class PlatformOpensUrl : public ::testing::TestWithParam<OpenCase> {};

TEST_P(PlatformOpensUrl, OnlyHttpHttpsAndMailto) {
  testing::TestEngine t;
  Platform& p = t.engine().service<Platform>();
  EXPECT_EQ(p.OpenUrl(GetParam().url), GetParam().opened);
  EXPECT_EQ(p.openedUrls().size(), GetParam().opened ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Addresses, PlatformOpensUrl,
                         ::testing::Values(OpenCase{"https://lumora.example/app", true},
                                           OpenCase{"HTTP://lumora.example/", true},
                                           OpenCase{"mailto:hello@lumora.example", true},
                                           OpenCase{"javascript:alert(1)", false},
                                           OpenCase{"file:///etc/passwd", false},
                                           OpenCase{"ftp://lumora.example/", false},
                                           OpenCase{"https:", false}, OpenCase{"--help", false},
                                           OpenCase{"", false},
                                           OpenCase{"https://lumora.example/a b", false},
                                           OpenCase{"https://lumora.example/\n", false}));

// A stand-in xdg-open on PATH that writes each argument it gets on a line of its own.
class FakeXdgOpen {
 public:
  FakeXdgOpen() : oldPath_(getenv("PATH") ? getenv("PATH") : "") {
    std::ofstream script(dir_ / "xdg-open");
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << out().string()
           << ".tmp\"\nmv \"" << out().string() << ".tmp\" \"" << out().string() << "\"\n";
    script.close();
    ::chmod((dir_ / "xdg-open").c_str(), 0700);
    setenv("PATH", (dir_.path().string() + ":" + oldPath_).c_str(), 1);
  }
  ~FakeXdgOpen() { setenv("PATH", oldPath_.c_str(), 1); }
  std::filesystem::path out() const { return dir_ / "args"; }
  const std::filesystem::path& dir() const { return dir_.path(); }

 private:
  testing::TempDir dir_;
  std::string oldPath_;
};

TEST(Platform, BrowserGetsTheAddressAsOneArgumentNeverThroughAShell) {
  FakeXdgOpen fake;
  const testing::TempDir data;
  Engine engine(
      std::make_unique<HeadlessBackend>(),
      {.contentDir = testing::TestContentDir(), .dataDir = data.path(), .headless = false});
  const std::string url = "https://lumora.example/?q=1;touch${IFS}pwned&x=$(id)|`id`";
  ASSERT_TRUE(engine.service<Platform>().OpenUrl(url));
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(fake.out()) && std::chrono::steady_clock::now() < end) {
    engine.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  std::ifstream in(fake.out());
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), url + "\n");
  EXPECT_FALSE(std::filesystem::exists(fake.dir() / "pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(Platform, MicrophonePermissionIsGrantedOnALaterFrameOrRefusedWhenSet) {
  testing::TestEngine t;
  Platform& p = t.engine().service<Platform>();
  EXPECT_TRUE(p.HasPermission(Permission::kMicrophone));
  auto granted = p.RequestPermission(Permission::kMicrophone);
  EXPECT_FALSE(granted->done());
  t.Frame();
  ASSERT_TRUE(granted->done());
  EXPECT_TRUE(granted->value);

  p.SetPermissionAnswer(Permission::kMicrophone, false);
  auto refused = p.RequestPermission(Permission::kMicrophone);
  t.Frame();
  ASSERT_TRUE(refused->done());
  EXPECT_FALSE(refused->value);
  EXPECT_FALSE(p.HasPermission(Permission::kMicrophone));
}

TEST(Platform, DataFolderAndScreenAwake) {
  testing::TestEngine t;
  Platform& p = t.engine().service<Platform>();
  EXPECT_EQ(p.dataFolder(), t.dataDir());
  p.KeepScreenAwake(true);
  EXPECT_TRUE(t.engine().keepAwake);
  p.KeepScreenAwake(false);
  EXPECT_FALSE(p.screenKeptAwake());
}

unsigned ModeOf(const std::filesystem::path& dir) {
  struct stat info {};
  return ::stat(dir.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(Platform, TheDataFolderIsMadeOwnerOnlyAndAnExistingOneKeepsItsMode) {
  const testing::TempDir root;
  const mode_t oldMask = ::umask(022);
  const std::filesystem::path data = root.path() / "share" / "lumora";
  EXPECT_TRUE(Platform::MakePrivateFolder(data));
  EXPECT_EQ(ModeOf(root.path() / "share"), 0700u);
  EXPECT_EQ(ModeOf(data), 0700u);
  {
    testing::LogCapture logs;
    EXPECT_TRUE(Platform::MakePrivateFolder(data));
    EXPECT_FALSE(logs.Contains("other users"));
  }

  const std::filesystem::path shared = root.path() / "shared";
  ::mkdir(shared.c_str(), 0755);
  testing::LogCapture logs;
  EXPECT_TRUE(Platform::MakePrivateFolder(shared));
  EXPECT_EQ(ModeOf(shared), 0755u);
  EXPECT_TRUE(logs.Contains("other users may read the folder " + shared.string() + " (mode 0755)"));
  ::umask(oldMask);
}

}  // namespace
}  // namespace lumora::engine
