/*
 * Checks how an argument list becomes a CommandLine and how a scene name is checked against a
 * content folder. ParseCommandLine gives back an optional and reports a refusal through an error
 * text passed by reference, so the tests read the value on success and the text on failure.
 * CheckSceneName works on real files, so its test builds a small scenes folder in a temporary
 * directory first.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_engine.h"

namespace lumora {
namespace {

// Taking the list by value lets each test write its arguments as a braced list in the call.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
  return ParseCommandLine(args, error);
}

TEST(CommandLine, ReadsEveryOption) {
  std::string error;
  const auto o = Parse({"--headless", "--seconds", "2.5", "--size", "1280x720", "--data", "/tmp/d",
                        "--screenshot", "s.png", "--scene", "UiFixture"},
                       error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->seconds, 2.5);
  EXPECT_EQ(o->size.width, 1280);
  EXPECT_EQ(o->size.height, 720);
  EXPECT_EQ(o->dataDir, std::filesystem::path("/tmp/d"));
  EXPECT_EQ(o->screenshot, std::filesystem::path("s.png"));
  EXPECT_EQ(o->scene, "UiFixture");
  // 64 and 16384 are the two ends of the accepted range, and both are allowed. A capital X
  // separates width and height as well as a small one.
  EXPECT_EQ(Parse({"--size", "64X16384"}, error)->size.height, 16384);
}

// Each wrong argument is refused with a reason that names it (and, for a size, the range).
TEST(CommandLine, AWrongArgumentIsNamedInTheReason) {
  const struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{"--size", "1920x1080px"},
       "--size \"1920x1080px\": expected WIDTHxHEIGHT, each a whole "
       "number from 64 to 16384"},
      {{"--size", "1920x"}, "--size \"1920x\": expected"},
      {{"--size", "+1920x1080"}, "--size \"+1920x1080\": expected"},
      {{"--size", "1920 x1080"}, "--size \"1920 x1080\": expected"},
      {{"--size", "63x720"}, "from 64 to 16384"},
      {{"--size", "1280x16385"}, "from 64 to 16384"},
      {{"--size", "99999999999x720"}, "from 64 to 16384"},
      {{"--seconds", "2s"}, "--seconds \"2s\": expected a number of seconds"},
      {{"--seconds", "-1"}, "--seconds \"-1\""},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--data", ""}, "--data needs a value"},
      {{"--scene", "../main"}, "--scene \"../main\": not a scene name"},
      {{"--fast"}, "unknown argument \"--fast\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::string error;
    EXPECT_FALSE(Parse(c.args, error));
    // The reason is searched for and not compared whole, because most rows give only the telling
    // part of the message.
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(CommandLine, AnUnknownSceneListsTheScenesThereAre) {
  testing::TempDir content;
  std::filesystem::create_directories(content / "scenes");
  for (const char* name : {"Main", "UiFixture", "Alphabet"}) {
    std::ofstream(content / "scenes" / (std::string(name) + ".json")) << "{}";
  }
  // Only the .json files count as scenes, so this name must not turn up in the list.
  std::ofstream(content / "scenes" / "notes.txt") << "not a scene";
  std::string error;
  EXPECT_TRUE(CheckSceneName("UiFixture", content.path(), error));
  // The name differs from an existing scene in the case of one letter, which is enough to refuse
  // it.
  EXPECT_FALSE(CheckSceneName("UIFixture", content.path(), error));
  EXPECT_NE(error.find("--scene \"UIFixture\": no such scene"), std::string::npos) << error;
  // The files were made in the order Main, UiFixture, Alphabet, so this text also shows that the
  // list is sorted.
  EXPECT_NE(error.find("the scenes are: Alphabet Main UiFixture"), std::string::npos) << error;
  EXPECT_EQ(error.find("notes"), std::string::npos) << error;
}

}  // namespace
}  // namespace lumora
