// The stored file against the .NET binary formatter itself (the Mono peer).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/store/my_flashcards_options.h"
#include "app/store/player_file_writer.h"
#include "app/store/save_system.h"
#include "tests/app/store/player_peer.h"
#include "tests/app/store/player_records.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

using testing::PlayerPeer;

// The record travels with its name, and PrintTo shows the name alone, so a failure does not dump
// the record's bytes.
struct PeerCase {
  const char* name;
  PlayerData data;
  friend void PrintTo(const PeerCase& c, std::ostream* os) { *os << c.name; }
};

class PlayerFilePeer : public ::testing::TestWithParam<PeerCase> {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path File(const char* name) const { return dir_ / name; }

  // A directory for each test, so the fixed file names never meet between cases. TearDown removes
  // it even when an ASSERT ended the test early.
  const std::filesystem::path dir_ = testing::MakeTempDir();
};

// A .NET list grows to 4 and then doubles, and its backing array is stored with the spare slots.
// Four entries fill it exactly, while 5 sit in 8 slots and 9 in 16, so the writer has to give the
// same capacities to match.
INSTANTIATE_TEST_SUITE_P(
    Records, PlayerFilePeer,
    ::testing::Values(PeerCase{"Defaults", PlayerData{}},
                      PeerCase{"Full", testing::FullPlayerRecord()},
                      // Lists that fill their capacity exactly, and that just outgrew it.
                      PeerCase{"AtCapacity", testing::PlayerRecordWith(4, 4)},
                      PeerCase{"PastCapacity", testing::PlayerRecordWith(9, 5)}),
    [](const auto& info) { return std::string(info.param.name); });

// Equal bytes ask more than a file that reads back: the order of records, their ids and the spare
// list slots must agree too.
TEST_P(PlayerFilePeer, WriterGivesTheFormattersBytes) {
  const PlayerData& data = GetParam().data;
  ASSERT_TRUE(PlayerPeer().Write(PlayerPeer::Describe(data), File("peer.prog")));
  EXPECT_TRUE(
      testing::SameBytes(testing::ReadBytes(File("peer.prog")), PlayerFileWriter::Write(data)));
}

TEST_P(PlayerFilePeer, FormatterReadsWhatLumoraSaves) {
  const PlayerData& data = GetParam().data;
  ASSERT_TRUE(SaveSystem::SavePlayer(File("player.prog"), data));
  PlayerPeer peer;
  // A failed peer gives an empty text, which never equals a description, so its errors are printed
  // along with the mismatch.
  EXPECT_EQ(peer.Read(File("player.prog")), PlayerPeer::Describe(data)) << peer.errors();
}

TEST_P(PlayerFilePeer, LumoraLoadsWhatTheFormatterWrites) {
  const PlayerData& data = GetParam().data;
  struct Build {
    PlayerPeer::Cards cards;
    bool distinct;
  };
  // Flashcards as value records or as objects; equal texts as one object or as several.
  for (const Build b :
       {Build{PlayerPeer::Cards::kValue, false}, Build{PlayerPeer::Cards::kValue, true},
        Build{PlayerPeer::Cards::kClass, false}}) {
    // The three builds share one test and one file name, each overwriting the last, so the trace
    // tells which of them failed.
    SCOPED_TRACE(::testing::Message() << "class cards " << (b.cards == PlayerPeer::Cards::kClass)
                                      << ", distinct texts " << b.distinct);
    PlayerPeer peer(b.cards);
    ASSERT_TRUE(peer.Write(PlayerPeer::Describe(data), File("peer.prog"), b.distinct))
        << peer.errors();
    // LoadPlayer gives an optional, so a file that is refused fails here just as a wrong record
    // does.
    EXPECT_EQ(SaveSystem::LoadPlayer(File("peer.prog")), data);
  }
}

// A text with bytes that are not UTF-8: the formatter refuses the whole file, Lumora reads it
// with replacement characters and keeps the rest of the progress.
TEST(PlayerFilePeerUtf8, AFileTheFormatterRefusesForIllFormedUtf8IsReadWithReplacements) {
  PlayerData data;
  // Split in two because a hex escape takes every hex digit that follows: in one literal the b
  // would join the ff.
  data.email =
      "a\xff"
      "b";
  data.doneSetIds = {27, 1201};
  const std::filesystem::path dir = testing::MakeTempDir();
  testing::WriteBytes(dir / "player.prog", PlayerFileWriter::Write(data));
  PlayerPeer peer;
  // Empty means that the peer's run failed; the next check makes sure that it failed over the text
  // and not for want of a file or a program.
  EXPECT_EQ(peer.Read(dir / "player.prog"), "");
  EXPECT_NE(peer.errors().find("DecoderFallbackException"), std::string::npos) << peer.errors();
  const std::optional<PlayerData> read = SaveSystem::LoadPlayer(dir / "player.prog");
  ASSERT_TRUE(read);
  // The one bad byte becomes one U+FFFD, and the letters on both sides stay.
  EXPECT_EQ(read->email, "a\uFFFDb");
  EXPECT_EQ(read->doneSetIds, data.doneSetIds);
  std::filesystem::remove_all(dir);
}

// Files of earlier versions may hold null texts and lists, and cards with null texts.
TEST(PlayerFilePeerNulls, NullMembersLoadAsEmptyTextsAndLists) {
  const std::string description =
      "isLoggedIn 1\n"
      "email -\n"
      "password -\n"
      "doneSetIds -\n"
      "parentAssignedSetIds -\n"
      "assignedCategoryIndex 2\n"
      "assignedLevelsIndices -\n"
      "assignedTimeIndex 1\n"
      "dailyActivitiesDoneDate -\n"
      "dailyActivitiesDoneIndex 3\n"
      "assignedLessonsCategoryIndex 2\n"
      "assignedLessonsLevelIndex 3\n"
      "parentAssignedLessonLevel -\n"
      "dailyLessonsDoneDate -\n"
      "myFlashcardsSelected 2 - - - x61 - x62\n";
  PlayerData expected;
  expected.isLoggedIn = true;
  expected.assignedCategoryIndex = 2;
  expected.assignedTimeIndex = 1;
  expected.dailyActivitiesDoneIndex = 3;
  expected.assignedLessonsCategoryIndex = 2;
  expected.assignedLessonsLevelIndex = 3;
  expected.myFlashcardsSelected = {{"", "", ""}, {"a", "", "b"}};
  const std::filesystem::path dir = testing::MakeTempDir();
  for (const auto cards : {PlayerPeer::Cards::kValue, PlayerPeer::Cards::kClass}) {
    PlayerPeer peer(cards);
    ASSERT_TRUE(peer.Write(description, dir / "peer.prog")) << peer.errors();
    // The formatter must give the dashes back first; this shows that the file really holds nulls
    // and not empty texts.
    ASSERT_EQ(peer.Read(dir / "peer.prog"), description);
    EXPECT_EQ(SaveSystem::LoadPlayer(dir / "peer.prog"), expected);
  }
  // A null card list, with the rest as before.
  PlayerPeer peer;
  const std::string noCards =
      description.substr(0, description.rfind("myFlashcardsSelected")) + "myFlashcardsSelected -\n";
  ASSERT_TRUE(peer.Write(noCards, dir / "peer.prog")) << peer.errors();
  expected.myFlashcardsSelected.clear();
  EXPECT_EQ(SaveSystem::LoadPlayer(dir / "peer.prog"), expected);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lumora
