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
    return Settings(defaults, user, [this](const char* name) -> const char* {
      auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    });
  }

  testing::TempDir dir;
  std::map<std::string, std::string> env;
};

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
    EXPECT_TRUE(logs.Contains("user.json is not valid JSON (" + std::string(c.where) + ": "))
        << ::testing::PrintToString(logs.lines());
  }
}

TEST_F(SettingsTest, SecretsNeverReachTheLog) {
  testing::LogCapture logs;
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
  for (const std::string& line : logs.lines()) {
    for (const char* secret : {"0123456789abcdef", "pairing-secret-1", "AIzaSecretSpeechKey"}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

TEST(SettingsService, ReadsTheShippedDefaultsFromTheContentFolder) {
  testing::TestEngine t;
  const Settings& s = t.engine().service<Settings>();
  EXPECT_EQ(s.httpTimeoutSeconds, 20.0);
  EXPECT_TRUE(s.backendUrl.starts_with("https://")) << s.backendUrl;
  EXPECT_TRUE(s.backendUrl.ends_with("/")) << s.backendUrl;
  EXPECT_EQ(s.textToSpeechUrl, "https://texttospeech.googleapis.com");
  EXPECT_EQ(s.speechToTextUrl, "https://speech.googleapis.com");
}

}  // namespace
}  // namespace lumora::engine
