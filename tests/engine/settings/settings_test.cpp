/*
 * Builds Settings from a defaults file, a user file and a lookup function, then checks which value
 * wins and what is logged. SettingsTest writes the files to a temporary folder and answers lookups
 * from its env map, so its tests do not depend on the process environment. Loading happens in the
 * constructor, so files, env entries and any LogCapture must be in place before Load is called.
 * The last test instead reads the Settings service of a test engine.
 */
#include "engine/settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "tests/support/log_capture.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
  Settings Load(const std::filesystem::path& defaults, const std::filesystem::path& user) {
    // An unset name gives null, as getenv does. A found one gives a pointer into the string held
    // by env, valid only while that entry is left unchanged.
    return Settings(defaults, user, [this](const char* name) -> const char* {
      auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    });
  }

  testing::TempDir dir;
  std::map<std::string, std::string> env;
};

// The keys are spread so that each layer is seen to win: backendUrl is only in the defaults,
// storeUrl is also in the user file, and contactEmail is in all three places. The timeout goes
// from 20 to 5 to the text "7.5", which must be parsed into a number.
TEST_F(SettingsTest, UserFileOverridesDefaultsAndEnvironmentOverridesBoth) {
  const auto defaults = Write("defaults.json", R"({"backendUrl":"https://a.example/",
      "storeUrl":"https://store.example/","contactEmail":"d@example.com","httpTimeoutSeconds":20})");
  const auto user = Write("user.json", R"({"storeUrl":"https://user.example/",
      "contactEmail":"u@example.com","httpTimeoutSeconds":5})");
  env["LUMORA_CONTACT_EMAIL"] = "e@example.com";
  env["LUMORA_HTTP_TIMEOUT"] = "7.5";
  env["LUMORA_MIRROR_ROLE"] = "listen";
  const Settings s = Load(defaults, user);
  EXPECT_EQ(s.backendUrl, "https://a.example/");
  EXPECT_EQ(s.storeUrl, "https://user.example/");
  EXPECT_EQ(s.contactEmail, "e@example.com");
  EXPECT_EQ(s.httpTimeoutSeconds, 7.5);
  EXPECT_EQ(s.mirrorRole, "listen");
}

TEST_F(SettingsTest, BadValuesAreIgnoredWithAWarning) {
  testing::LogCapture logs;
  const auto defaults = Write("defaults.json", R"({"backendUrl":"https://a.example/",
      "websiteUrl":"https://w.example/"})");
  // The good websiteUrl among the bad values shows that a bad key does not spoil the file. The
  // timeout is refused twice, as -1 here and as "soon" in the environment, so it falls back to
  // kDefaultHttpTimeout.
  const auto user = Write("user.json", R"({"backendUrl":42,"websiteUrl":"https://mine.example/",
      "httpTimeoutSeconds":-1,"mirrorRole":"both","colour":"red"})");
  env["LUMORA_HTTP_TIMEOUT"] = "soon";
  const Settings s = Load(defaults, user);
  EXPECT_EQ(s.backendUrl, "https://a.example/");
  EXPECT_EQ(s.websiteUrl, "https://mine.example/");
  EXPECT_EQ(s.httpTimeoutSeconds, Settings::kDefaultHttpTimeout);
  EXPECT_EQ(s.mirrorRole, "");
  EXPECT_TRUE(logs.Contains("backendUrl ignored"));
  EXPECT_TRUE(logs.Contains("unknown key \"colour\""));
  EXPECT_TRUE(logs.Contains("LUMORA_HTTP_TIMEOUT is not a number"));

  const Settings array = Load(Write("array.json", "[1, 2]"), dir / "missing.json");
  EXPECT_EQ(array.httpTimeoutSeconds, Settings::kDefaultHttpTimeout);
  EXPECT_TRUE(logs.Contains("is not a JSON object"));
}

// A file that does not parse is named as such, with the line and column where the parser
// stopped, and leaves the other file's values in force.
TEST_F(SettingsTest, AFileThatIsNotJsonIsReportedWithItsLineAndColumn) {
  const auto defaults = Write("defaults.json", R"({"storeUrl":"https://store.example/"})");
  const struct {
    const char* text;
    const char* where;
  } cases[] = {
      {"{not json", "line 1, column 3"},
      {"{\n  \"backendUrl\": \"https://a.example/\",\n  \"storeUrl\" \"x\"\n}", "line 3, column 16"},
      {"{\"storeUrl\": \"https://mine.example/\",}", "line 1, column 38"},
      {"{\"storeUrl\": \"https://mine.example/\"", "line 1, column 37"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    testing::LogCapture logs;
    const Settings s = Load(defaults, Write("user.json", c.text));
    EXPECT_EQ(s.storeUrl, "https://store.example/");
    // The colon after the position makes the match exact: without it, column 3 would also match
    // column 38.
    EXPECT_TRUE(logs.Contains("user.json is not valid JSON (" + std::string(c.where) + ": "))
        << ::testing::PrintToString(logs.lines());
  }
}

// Whatever stops the user's file being read makes it a bad file: one warning naming the file
// and the reason, and none of its values (the defaults stay). A value of the wrong type is a
// bad value: that key alone is ignored, with a warning, and the file's other keys hold.
TEST_F(SettingsTest, AFileThatCannotBeReadLeavesTheDefaultsAndABadValueOnlyItsKey) {
  const auto defaults = Write("defaults.json", R"({"storeUrl":"https://store.example/",
      "contactPhone":"+1","httpTimeoutSeconds":20})");
  const std::string mine = R"("storeUrl": "https://mine.example/")";
  // An overflowing number such as 1e400 loses the whole file, even under an unknown key, while
  // 1e308 fits a double, so only its key is refused. The 30-digit integer is too long for 64 bits
  // but still parses as a number, so it is merely the wrong type for contactPhone.
  const struct {
    std::string text;  // the user's file
    const char* warning;
    bool keysHold;  // the file's good keys are taken
  } cases[] = {
      {"{" + mine + R"(, "httpTimeoutSeconds": 1e400})",
       "user.json cannot be read (number overflow parsing '1e400'); ignored", false},
      {"{" + mine + R"(, "contactPhone": -1e400})", "number overflow parsing '-1e400'", false},
      {R"({"unknown": [1, 2, 1E+999], )" + mine + "}", "number overflow parsing '1E+999'", false},
      {"{" + mine + ", \"contactPhone\": \"\xff\"}", "user.json is not valid JSON (", false},
      {"", "user.json is not valid JSON (line 1, column 1: ", false},
      {"{" + mine + R"(, "httpTimeoutSeconds": "20"})",
       "user.json: httpTimeoutSeconds ignored (expected a number)", true},
      {"{" + mine + R"(, "httpTimeoutSeconds": true})", "httpTimeoutSeconds ignored", true},
      {"{" + mine + R"(, "httpTimeoutSeconds": [20]})", "httpTimeoutSeconds ignored", true},
      {"{" + mine + R"(, "contactPhone": 5})",
       "user.json: contactPhone ignored (expected a string)", true},
      {"{" + mine + R"(, "contactPhone": 123456789012345678901234567890})",
       "contactPhone ignored (expected a string)", true},
      {"{" + mine + R"(, "contactPhone": {"number": "+2"}})", "contactPhone ignored", true},
      {"{" + mine + R"(, "mirrorToken": 1e300})", "mirrorToken ignored (expected a string)", true},
      {"{" + mine + R"(, "httpTimeoutSeconds": 1e308})", "httpTimeoutSeconds must be above 0",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    testing::LogCapture logs;
    const Settings s = Load(defaults, Write("user.json", c.text));
    EXPECT_EQ(s.storeUrl, c.keysHold ? "https://mine.example/" : "https://store.example/");
    EXPECT_EQ(s.contactPhone, "+1");
    EXPECT_EQ(s.httpTimeoutSeconds, 20);
    EXPECT_EQ(s.mirrorToken, "");
    EXPECT_TRUE(logs.Contains(c.warning)) << ::testing::PrintToString(logs.lines());
  }

  // A folder where the file should be cannot be read either.
  testing::LogCapture logs;
  std::filesystem::create_directory(dir / "folder.json");
  const Settings s = Load(defaults, dir / "folder.json");
  EXPECT_EQ(s.storeUrl, "https://store.example/");
  // The words in brackets are the system's text for EISDIR, so this check depends on the
  // platform's wording.
  EXPECT_TRUE(logs.Contains("folder.json cannot be read (Is a directory); ignored"))
      << ::testing::PrintToString(logs.lines());
}

// The environment holds bytes, not necessarily UTF-8: such a value is taken as it stands and
// the settings' log line shows it replaced, rather than stopping the program.
TEST_F(SettingsTest, AnEnvironmentValueThatIsNotUtf8IsTakenAsItStands) {
  env["LUMORA_STORE_URL"] = "https://store.example/\xff";
  const Settings s = Load(Write("defaults.json", "{}"), dir / "missing.json");
  EXPECT_EQ(s.storeUrl, "https://store.example/\xff");
  // The byte ff cannot occur in UTF-8. In the dump it becomes U+FFFD, whose three bytes are ef bf
  // bd, while the setting itself keeps the original byte.
  EXPECT_NE(s.DebugDump().find("\"storeUrl\":\"https://store.example/\xef\xbf\xbd\""),
            std::string::npos);
}

TEST_F(SettingsTest, SecretsNeverReachTheLog) {
  testing::LogCapture logs;
  // Mode 0644 lets group and others read this file, which triggers the warning checked below.
  // Setting it explicitly keeps the result independent of the umask.
  const auto user = Write("user.json", R"({"videoToken":"0123456789abcdef0123456789abcdef",
      "mirrorToken":"pairing-secret-1","speechKey":42})");
  ::chmod(user.c_str(), 0644);
  env["LUMORA_SPEECH_KEY"] = "AIzaSecretSpeechKey";
  const Settings s = Load(Write("defaults.json", "{}"), user);
  EXPECT_EQ(s.videoToken, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(s.speechKey, "AIzaSecretSpeechKey");
  const std::string dump = s.DebugDump();
  EXPECT_NE(dump.find(R"("videoToken":"***")"), std::string::npos) << dump;
  EXPECT_TRUE(logs.Contains("others may read it"));
  // Searching for half of videoToken also catches a shortened copy of it. The warning checked
  // above shows that the capture holds lines, so this loop does not pass merely by being empty.
  for (const std::string& line : logs.lines()) {
    for (const char* secret : {"0123456789abcdef", "pairing-secret-1", "AIzaSecretSpeechKey"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

TEST(SettingsService, ReadsTheShippedDefaultsFromTheContentFolder) {
  testing::TestEngine t;
  const Settings& s = t.engine().service<Settings>();
  // The timeout and the two speech addresses are compared exactly, so new defaults for them need a
  // change here. backendUrl is checked only for its scheme and trailing slash.
  EXPECT_EQ(s.httpTimeoutSeconds, 20.0);
  EXPECT_TRUE(s.backendUrl.starts_with("https://")) << s.backendUrl;
  EXPECT_TRUE(s.backendUrl.ends_with("/")) << s.backendUrl;
  EXPECT_EQ(s.textToSpeechUrl, "https://texttospeech.googleapis.com");
  EXPECT_EQ(s.speechToTextUrl, "https://speech.googleapis.com");
}

}  // namespace
}  // namespace lumora::engine
