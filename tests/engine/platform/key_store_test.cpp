#include "engine/platform/key_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/platform/protected_string.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

class KeyStoreTest : public ::testing::Test {
 protected:
  std::filesystem::path file() const { return dir / "keystore"; }

  testing::TempDir dir;
};

TEST_F(KeyStoreTest, FirstUseMakesAPrivateKeyFileWhateverTheUmask) {
  const mode_t old = ::umask(0);
  KeyStore keys(file());
  const bool ok = keys.available();
  ::umask(old);
  ASSERT_TRUE(ok);
  struct stat st {};
  ASSERT_EQ(::stat(file().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, static_cast<off_t>(KeyStore::kKeyBytes));
  EXPECT_FALSE(std::filesystem::exists(dir / "keystore.new"));
}

TEST_F(KeyStoreTest, ProtectedValueRoundTripsAcrossRuns) {
  std::string stored;
  {
    KeyStore keys(file());
    stored = ProtectedString::Protect(keys, "pässwörd 123").value();
    EXPECT_TRUE(stored.starts_with(ProtectedString::kPrefix));
    EXPECT_EQ(stored.find("pässwörd"), std::string::npos);
    EXPECT_NE(ProtectedString::Protect(keys, "pässwörd 123").value(), stored);  // fresh nonce
  }
  KeyStore again(file());
  EXPECT_EQ(ProtectedString::Reveal(again, stored), "pässwörd 123");
}

TEST_F(KeyStoreTest, PlainAndEmptyValuesReadAsThemselves) {
  KeyStore keys(file());
  EXPECT_EQ(ProtectedString::Reveal(keys, "legacy-plain"), "legacy-plain");
  EXPECT_EQ(ProtectedString::Reveal(keys, ""), "");
  EXPECT_EQ(ProtectedString::Protect(keys, ""), "");
}

TEST_F(KeyStoreTest, TamperedValueReadsAsFailureNotGarbage) {
  KeyStore keys(file());
  const std::string stored = ProtectedString::Protect(keys, "secret").value();
  const std::size_t body = ProtectedString::kPrefix.size();
  std::string flipped = stored;
  flipped[body + 30] = flipped[body + 30] == 'A' ? 'B' : 'A';
  KeyStore other(dir / "other-keystore");
  const std::string otherKeys = ProtectedString::Protect(other, "secret").value();
  for (const std::string& bad :
       {flipped, stored.substr(0, stored.size() - 4), std::string(ProtectedString::kPrefix),
        std::string(ProtectedString::kPrefix) + "!!not base64!!",
        std::string(ProtectedString::kPrefix) + "AAAA", otherKeys}) {
    EXPECT_EQ(ProtectedString::Reveal(keys, bad), std::nullopt) << bad;
  }
}

TEST_F(KeyStoreTest, KeyFileOthersCouldReadOrOfTheWrongSizeIsRefused) {
  {
    KeyStore keys(file());
    ASSERT_TRUE(keys.available());
  }
  const std::string stored = [&] {
    KeyStore keys(file());
    return ProtectedString::Protect(keys, "secret").value();
  }();
  ::chmod(file().c_str(), 0644);
  KeyStore wide(file());
  EXPECT_FALSE(wide.available());
  EXPECT_EQ(ProtectedString::Protect(wide, "secret"), std::nullopt);
  EXPECT_EQ(ProtectedString::Reveal(wide, stored), std::nullopt);
  EXPECT_EQ(ProtectedString::Reveal(wide, "legacy"), "legacy");

  std::ofstream(dir / "short", std::ios::binary) << "too short";
  ::chmod((dir / "short").c_str(), 0600);
  EXPECT_FALSE(KeyStore(dir / "short").available());

  std::filesystem::create_symlink(file(), dir / "link");
  EXPECT_FALSE(KeyStore(dir / "link").available());
}

TEST(KeyStoreService, LivesInTheDataFolder) {
  testing::TestEngine t;
  KeyStore& keys = t.engine().service<KeyStore>();
  EXPECT_EQ(keys.file(), t.dataDir() / "keystore");
  EXPECT_TRUE(keys.available());
  EXPECT_TRUE(std::filesystem::exists(t.dataDir() / "keystore"));
}

}  // namespace
}  // namespace lumora::engine
