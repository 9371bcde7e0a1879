/*
 * Checks SaveSystem on real files, and the PlayerFileReader and PlayerFileWriter beneath it on
 * byte vectors. Damaged input is mostly made by writing a good record and then cutting, extending
 * or patching its bytes, so it follows the writer's current layout. Tests of unreadable files load
 * before they save, because the load is what sets the old file aside. A log sink shows what was
 * reported, and that private texts were not.
 */
#include "app/store/save_system.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/store/player_file_reader.h"
#include "app/store/player_file_writer.h"
#include "engine/core/log.h"
#include "tests/app/store/player_peer.h"
#include "tests/app/store/player_records.h"
#include "tests/support/test_engine.h"

namespace lumora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes a view, so the zero bytes inside a std::string built with a length are kept; a bare
// literal would end at its first zero byte.
Bytes Of(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Every line written to the log while it lives.
class LogLines {
 public:
  // The sink holds `this`, so the destructor has to take it out of the log before `lines` goes
  // away.
  LogLines() {
    id_ = engine::Log::AddSink(
        [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { engine::Log::RemoveSink(id_); }
  // Matches a whole line, while AnyContains also finds a text inside a longer one. Checks that
  // something was not logged need AnyContains, since Has would miss a secret in the middle of a
  // line.
  bool Has(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  bool AnyContains(const std::string& text) const {
    for (const auto& l : lines) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }
  std::vector<std::string> lines;

 private:
  int id_;
};

// GoogleTest builds a new fixture object for each test, so each gets its own empty folder and can
// compare the complete folder content.
class SaveSystemTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::vector<std::string> FolderContent() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) {
      names.push_back(e.path().filename().string());
    }
    return names;
  }

  // Must stay above file_: members are initialised in declaration order, and file_ is computed
  // from this path.
  const std::filesystem::path dir_ = testing::MakeTempDir();
  const std::filesystem::path file_ = SaveSystem::PlayerFile(dir_);
};

TEST_F(SaveSystemTest, FirstStartFindsNoFileAndSecondStartReadsTheDefaultsBack) {
  LogLines log;
  EXPECT_EQ(SaveSystem::LoadPlayer(file_), std::nullopt);
  EXPECT_TRUE(log.Has("File not found in " + file_.string()));

  ASSERT_TRUE(SaveSystem::SavePlayer(file_, PlayerData{}));
  const std::optional<PlayerData> loaded = SaveSystem::LoadPlayer(file_);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, PlayerData{});
  // The comparison above would still hold if PlayerData's own defaults changed, so the values a
  // new player starts with are pinned one by one.
  EXPECT_EQ(loaded->assignedLessonsCategoryIndex, -1);
  EXPECT_EQ(loaded->assignedLessonsLevelIndex, -1);
  EXPECT_EQ(loaded->dailyLessonsDoneDate, "");
  EXPECT_EQ(file_.filename(), "player.prog");
}

// The second record is much shorter than the first. Comparing the complete list of names catches a
// leftover temporary whatever its suffix is.
TEST_F(SaveSystemTest, SavingReplacesTheFileAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(SaveSystem::SavePlayer(file_, testing::FullPlayerRecord()));
  ASSERT_TRUE(SaveSystem::SavePlayer(file_, PlayerData{}));
  EXPECT_EQ(SaveSystem::LoadPlayer(file_), PlayerData{});
  EXPECT_EQ(FolderContent(), std::vector<std::string>{"player.prog"});
}

// The 2,001 IDs alone take more than 512 bytes, so the write is bound to fail partway. The old
// record must then load unchanged, and the partly written file must be gone.
TEST_F(SaveSystemTest, AFailedSaveKeepsThePreviousFileWhole) {
  const PlayerData before = testing::FullPlayerRecord();
  ASSERT_TRUE(SaveSystem::SavePlayer(file_, before));
  PlayerData after = before;
  after.doneSetIds.push_back(3014);

  // Storage that takes only the first 512 bytes of a new file.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit drops. Keeping the hard limit lets an ordinary process raise the soft one
  // again afterwards.
  const rlimit small{512, old.rlim_max};
  // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves the
  // write to fail with an error that SavePlayer can report, so this has to come before the limit
  // is set.
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  const bool saved = SaveSystem::SavePlayer(file_, after);
  // The limit holds for every file this process writes, so it is lifted before the checks below,
  // whose output may itself go to a file.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(SaveSystem::LoadPlayer(file_), before);
  EXPECT_EQ(FolderContent(), std::vector<std::string>{"player.prog"});
}

// The save applies the reader's own bounds, so it cannot replace a good file with one that the
// next start would refuse. Both cases are one past a bound.
TEST_F(SaveSystemTest, ARecordTooLargeToReadBackIsNotSaved) {
  ASSERT_TRUE(SaveSystem::SavePlayer(file_, PlayerData{}));
  PlayerData huge;
  huge.email.assign(PlayerFileReader::kMaxStringBytes + 1, 'a');
  EXPECT_FALSE(SaveSystem::SavePlayer(file_, huge));
  // Emptied so that the second save can fail only because of the array.
  huge.email.clear();
  huge.doneSetIds.assign(PlayerFileReader::kMaxArrayLength + 1, 7);
  EXPECT_FALSE(SaveSystem::SavePlayer(file_, huge));
  EXPECT_EQ(SaveSystem::LoadPlayer(file_), PlayerData{});
}

// The save does not create a missing parent folder; it returns false.
TEST_F(SaveSystemTest, AFolderThatCannotBeWrittenFailsTheSave) {
  EXPECT_FALSE(SaveSystem::SavePlayer(dir_ / "missing" / "player.prog", PlayerData{}));
}

// Files the next save would replace, each kept beside it first.
struct Unreadable {
  const char* name;
  // A function rather than the bytes themselves, so a large file is built only when its test runs
  // and not when the cases are registered.
  Bytes (*bytes)();
  // GoogleTest prints the parameter on failure; this gives the case name in place of the struct's
  // raw bytes.
  friend void PrintTo(const Unreadable& u, std::ostream* os) { *os << u.name; }
};

class SaveSystemKeepsAside : public SaveSystemTest,
                             public ::testing::WithParamInterface<Unreadable> {};

// The order is the point: the load reports the copy before any save has run, and the save then
// replaces only player.prog. The copy is compared last, to show that the save left it alone.
TEST_P(SaveSystemKeepsAside, AFileThatCannotBeReadBeforeTheNextSaveReplacesIt) {
  const Bytes unreadable = GetParam().bytes();
  testing::WriteBytes(file_, unreadable);
  LogLines log;
  EXPECT_EQ(SaveSystem::LoadPlayer(file_), std::nullopt);
  const std::filesystem::path aside = dir_ / "player.prog.unreadable";
  EXPECT_TRUE(log.Has("The unreadable stored file is kept as " + aside.string()));
  ASSERT_TRUE(SaveSystem::SavePlayer(file_, PlayerData{}));
  EXPECT_EQ(SaveSystem::LoadPlayer(file_), PlayerData{});
  EXPECT_EQ(testing::ReadBytes(aside), unreadable);
}

// The cases fail for different reasons: a real record that ends too early, text that is no record,
// and a small file that grows when read. In the last, 16384 cards make 16384 * 3 + 1 = 49153
// references to a text of 60000 bytes, about 2.9 GB if each were read in full.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveSystemKeepsAside,
    ::testing::Values(Unreadable{"CutShort",
                                 [] {
                                   Bytes b = PlayerFileWriter::Write(testing::FullPlayerRecord());
                                   b.resize(b.size() / 2);
                                   return b;
                                 }},
                      Unreadable{"NotAStoredFile",
                                 [] { return Of("<html>not a stored file</html>"); }},
                      Unreadable{"ReferencesPastTheBound",
                                 [] { return testing::PlayerFileSharingOneText(16384, 60000); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Only one file is kept aside, and the first one wins. Loading it twice must change nothing, and
// after a good save a second unreadable file is reported but not kept, so the bytes aside are
// still the first ones.
TEST_F(SaveSystemTest, TheFirstUnreadableFileKeptIsNeverReplacedByALaterOne) {
  const Bytes first = Of("the first unreadable file");
  testing::WriteBytes(file_, first);
  EXPECT_FALSE(SaveSystem::LoadPlayer(file_));
  EXPECT_FALSE(SaveSystem::LoadPlayer(file_));  // the same file at the next start
  ASSERT_TRUE(SaveSystem::SavePlayer(file_, PlayerData{}));
  testing::WriteBytes(file_, Of("a later unreadable file"));
  LogLines log;
  EXPECT_FALSE(SaveSystem::LoadPlayer(file_));
  EXPECT_TRUE(log.AnyContains("An earlier unreadable stored file is kept"));
  EXPECT_EQ(testing::ReadBytes(dir_ / "player.prog.unreadable"), first);
}

// Ill-formed UTF-8 reads as U+FFFD, three bytes for each bad byte: a text at the length limit
// grows past it, and is cut at the last whole character that fits.
TEST_F(SaveSystemTest, ATextGrownByReplacementCharactersIsCutSoItCanBeSavedAgain) {
  struct Case {
    std::string stored;
    std::size_t readBytes;
  };
  const std::string bad = "\xff";
  const std::size_t limit = PlayerFileReader::kMaxStringBytes;
  // The sizes rely on a limit of the form 3k + 1. With a limit of 10, ten bad bytes would read as
  // 30 bytes and be cut to 9; "a" and three bad bytes read as exactly 10; "a" and four read as 13
  // and are cut back to 10.
  for (const Case& c : {Case{std::string(limit, bad[0]), limit - 1},
                        Case{"a" + std::string((limit - 1) / 3, bad[0]), limit},
                        Case{"a" + std::string((limit - 1) / 3 + 1, bad[0]), limit}}) {
    PlayerData data;
    data.email = c.stored;
    data.doneSetIds = {1201, 7};
    testing::WriteBytes(file_, PlayerFileWriter::Write(data));
    const std::optional<PlayerData> read = SaveSystem::LoadPlayer(file_);
    ASSERT_TRUE(read);
    // The cut shortens this one text and leaves the rest of the record as it was.
    EXPECT_EQ(read->doneSetIds, data.doneSetIds);
    ASSERT_EQ(read->email.size(), c.readBytes);
    std::string expected = c.stored[0] == 'a' ? "a" : "";
    while (expected.size() < c.readBytes) expected += "\uFFFD";
    EXPECT_EQ(read->email, expected);
    // The text read back is within the limit and well formed, so a further save and load must not
    // change it again.
    ASSERT_TRUE(SaveSystem::SavePlayer(file_, *read));
    EXPECT_EQ(SaveSystem::LoadPlayer(file_), read);
  }
}

// A temporary is "player.prog." followed by exactly six letters or digits. The names to be kept
// each miss that in one way: no suffix, five, seven or ten characters, a hyphen, another stem, or
// a capital P.
TEST_F(SaveSystemTest, OnlyTheTemporariesOfInterruptedSavesAreRemoved) {
  const std::vector<std::string> ours = {"player.prog.a1B2c3", "player.prog.XXXXXX"};
  const std::vector<std::string> others = {
      "player.prog",         "player.prog.unreadable", "player.prog.tmp", "player.prog.a1B2c",
      "player.prog.a1B2c3d", "player.prog.ab-def",     "keystore.a1B2c3", "Player.prog.a1B2c3"};
  for (const auto& name : ours) testing::WriteBytes(dir_ / name, Of("email and password"));
  for (const auto& name : others) testing::WriteBytes(dir_ / name, Of("kept"));
  // "Folder" and "Linked" are six letters too, so these entries match by name and are spared only
  // because they are not regular files. The file in `sub` matches as well, but the clean-up does
  // not go into subfolders.
  std::filesystem::create_directory(dir_ / "player.prog.Folder");
  std::filesystem::create_directory(dir_ / "sub");
  testing::WriteBytes(dir_ / "sub" / "player.prog.a1B2c3", Of("kept"));
  // The link's target lies outside the folder, so the last check shows that nothing was removed or
  // changed through the link.
  const testing::TempDir elsewhere;
  testing::WriteBytes(elsewhere.path() / "target", Of("kept"));
  std::filesystem::create_symlink(elsewhere.path() / "target", dir_ / "player.prog.Linked");

  SaveSystem::RemoveStaleTemporaries(dir_);
  for (const auto& name : ours) EXPECT_FALSE(std::filesystem::exists(dir_ / name)) << name;
  for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(dir_ / name)) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir_ / "player.prog.Folder"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "sub" / "player.prog.a1B2c3"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "player.prog.Linked"));
  EXPECT_EQ(testing::ReadBytes(elsewhere.path() / "target"), Of("kept"));
}

// Earlier versions rewrote the file in place, so a shorter record can leave the tail of a
// longer one after its end record.
TEST_F(SaveSystemTest, BytesAfterTheEndRecordAreIgnored) {
  const PlayerData shorter = testing::PlayerRecordWith(3, 1);
  const Bytes longer = PlayerFileWriter::Write(testing::FullPlayerRecord());
  Bytes inPlace = PlayerFileWriter::Write(shorter);
  // Makes sure that longer.begin() + inPlace.size() below lies inside `longer`.
  ASSERT_LT(inPlace.size(), longer.size());
  // The offset is worked out before the insert, so it is the short file's length. The result is as
  // long as the longer file: a complete short record, then the old tail.
  inPlace.insert(inPlace.end(), longer.begin() + inPlace.size(), longer.end());
  Bytes stray = PlayerFileWriter::Write(shorter);
  // 37 is odd, so the low byte takes all 256 values within the 300 steps, and no byte value after
  // the end record can matter.
  for (int i = 0; i < 300; ++i) stray.push_back(static_cast<std::uint8_t>(i * 37));
  for (const Bytes& bytes : {inPlace, stray}) {
    testing::WriteBytes(file_, bytes);
    EXPECT_EQ(SaveSystem::LoadPlayer(file_), shorter);
  }
}

// Covers the save, the load and the failed load, since an error message could quote the text it
// stopped at. The expected lines prove that all three paths did log, without which the absence
// checks would mean little.
TEST_F(SaveSystemTest, LogsCountsButNeverTheAddressOrPassword) {
  const PlayerData data = testing::FullPlayerRecord();
  LogLines log;
  ASSERT_TRUE(SaveSystem::SavePlayer(file_, data));
  ASSERT_TRUE(SaveSystem::LoadPlayer(file_));
  // An unreadable file with the same texts in it.
  Bytes broken = PlayerFileWriter::Write(data);
  broken.resize(broken.size() / 2);
  testing::WriteBytes(file_, broken);
  EXPECT_FALSE(SaveSystem::LoadPlayer(file_));

  EXPECT_TRUE(log.Has("SAVED 2000"));
  EXPECT_TRUE(log.Has("ASSIGNED 5"));
  EXPECT_TRUE(log.Has("RETRIEVED 2000"));
  EXPECT_TRUE(log.AnyContains("cannot be read"));
  EXPECT_FALSE(log.AnyContains(data.email));
  EXPECT_FALSE(log.AnyContains(data.password));
  // A piece of the address, in case a line holds only part of it.
  EXPECT_FALSE(log.AnyContains("ex\u00e4mple"));
}

// Streams that differ from the stored record's schema in one place.
struct Malformed {
  const char* name;
  // Strings with a length are needed where a pattern holds zero bytes. In each case both texts
  // have the same length, so nothing after the change moves and the reader meets just that one
  // difference.
  std::string from, to;  // every occurrence of `from` becomes `to`
  friend void PrintTo(const Malformed& m, std::ostream* os) { *os << m.name; }
};

class PlayerFileReaderRejects : public ::testing::TestWithParam<Malformed> {};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerFileReaderRejects,
    ::testing::Values(
        Malformed{"NewerFormat", std::string("\xff\xff\xff\xff\x01\x00\x00\x00", 8),
                  std::string("\xff\xff\xff\xff\x02\x00\x00\x00", 8)},
        Malformed{"RootNamesAList", std::string("\x00\x01\x00\x00\x00\xff", 6),
                  std::string("\x00\x04\x00\x00\x00\xff", 6)},
        Malformed{"OtherLibrary", "FAssembly-CSharp", "FAssembly-CSharq"},
        Malformed{"OtherClass", "\x0aPlayerData", "\x0aPlayerDatb"},
        Malformed{"OtherMemberName", "assignedLessonsLevelIndex", "assignedLessonsLevelIndez"},
        Malformed{"OtherListElement", "System.Int32", "System.Int64"},
        Malformed{"OtherMemberType", std::string("\x00\x01\x01\x03\x03\x00\x03", 7),
                  std::string("\x01\x01\x01\x03\x03\x00\x03", 7)},
        Malformed{"BoolNeitherZeroNorOne", std::string("\x01\x06\x03\x00\x00\x00\x00", 7),
                  std::string("\x02\x06\x03\x00\x00\x00\x00", 7)},
        Malformed{"ListLongerThanItsArray", std::string("\x07\x00\x00\x00\x07\x00\x00\x00", 8),
                  std::string("\x09\x00\x00\x00\x07\x00\x00\x00", 8)},
        Malformed{"ReferenceToNothing", std::string("\x09\x04\x00\x00\x00", 5),
                  std::string("\x09\x63\x00\x00\x00", 5)},
        Malformed{"ListMemberNamesAText", std::string("\x09\x04\x00\x00\x00", 5),
                  std::string("\x09\x03\x00\x00\x00", 5)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(PlayerFileReaderRejects, GivesNone) {
  // Some patterns occur only in a record like this one: the list case looks for a count of 7, and
  // the bool case for a flag that is set. Change the record and the patterns together.
  PlayerData data = testing::PlayerRecordWith(7, 0);
  data.isLoggedIn = true;
  const Bytes good = PlayerFileWriter::Write(data);
  // The unpatched bytes must read well, or the refusal below would prove nothing about the patch.
  ASSERT_EQ(PlayerFileReader::Read(good), data);

  const Bytes from = Of(GetParam().from), to = Of(GetParam().to);
  Bytes bad;
  int replaced = 0;
  // Copies `good` while swapping each match. std::min keeps the end iterator inside the vector
  // near the tail, and after a match the index skips all of it, so matches cannot overlap.
  for (std::size_t i = 0; i < good.size();) {
    if (std::equal(from.begin(), from.end(), good.begin() + i,
                   good.begin() + std::min(good.size(), i + from.size())) &&
        i + from.size() <= good.size()) {
      bad.insert(bad.end(), to.begin(), to.end());
      i += from.size();
      ++replaced;
    } else {
      bad.push_back(good[i++]);
    }
  }
  // A pattern that the writer no longer produces stops the test here, rather than looking like a
  // reader that accepts bad input.
  ASSERT_GT(replaced, 0);
  std::string error;
  EXPECT_EQ(PlayerFileReader::Read(bad, &error), std::nullopt);
  EXPECT_FALSE(error.empty());
}

TEST(PlayerFileReader, IllFormedUtf8ReadsAsReplacementCharacters) {
  PlayerData data;
  // Three kinds of damage: C3 lacks its second byte, so it alone is replaced and "(" stays; ED A0
  // 80 would be a surrogate, which UTF-8 forbids, and gives one mark for each of its three bytes;
  // F0 9F 98 is the valid start of a four-byte character and gives a single mark.
  data.email = "a\xc3(b\xed\xa0\x80z\xf0\x9f\x98";
  const std::optional<PlayerData> read = PlayerFileReader::Read(PlayerFileWriter::Write(data));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->email, "a\uFFFD(b\uFFFD\uFFFD\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace lumora
