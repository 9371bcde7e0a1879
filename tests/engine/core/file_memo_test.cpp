/*
 * Checks when a value made from a file is kept and when it is made again. Each test passes Get a
 * kind, a path and a function that counts its own calls, so the count shows whether a kept value
 * was used. The memo is static and shared by the whole process, so the fixture turns it on before
 * each test and clears it afterwards.
 */
#include "engine/core/file_memo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// Reads a file through the memo, counting the reads that really happen.
struct CountedReads {
  std::filesystem::path file;
  int reads = 0;

  std::shared_ptr<const std::string> Read() {
    return FileMemo::Get<std::string>("text", file, [&] {
      ++reads;
      std::ifstream in(file);
      return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in),
                                                 std::istreambuf_iterator<char>());
    });
  }
};

class FileMemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::MakeTempDir();
    FileMemo::Enable(true);
  }
  void TearDown() override {
    // Values left in the memo would otherwise outlive this test and its folder.
    FileMemo::Clear();
    FileMemo::Enable(true);  // the harness keeps it on
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }
  std::filesystem::path dir_;
};

TEST_F(FileMemoTest, KeepsWhatWasMadeUntilTheFileChangesAndOffItKeepsNothing) {
  CountedReads r{Write("a.txt", "one")};
  EXPECT_EQ(*r.Read(), "one");
  EXPECT_EQ(*r.Read(), "one");
  EXPECT_EQ(r.reads, 1);

  // Rewritten with another size, and with the same size at a later time: read again.
  Write("a.txt", "three");
  EXPECT_EQ(*r.Read(), "three");
  Write("a.txt", "seven");
  // "seven" is as long as "three", so only the time tells them apart. It is pushed on 2 s because
  // two quick writes may get the same timestamp.
  std::filesystem::last_write_time(
      r.file, std::filesystem::last_write_time(r.file) + std::chrono::seconds(2));
  EXPECT_EQ(*r.Read(), "seven");
  // One read for each content: "one", "three" and "seven".
  EXPECT_EQ(r.reads, 3);

  FileMemo::Enable(false);
  r.Read();
  r.Read();
  // With the memo off both calls read the file, taking the count from 3 to 5.
  EXPECT_EQ(r.reads, 5);
}

TEST_F(FileMemoTest, AFailureOrAMissingFileIsMadeAgainEachTime) {
  const auto file = Write("b.txt", "x");
  int calls = 0;
  auto failing = [&] {
    ++calls;
    return std::shared_ptr<const int>();
  };
  EXPECT_EQ(FileMemo::Get<int>("n", file, failing), nullptr);
  EXPECT_EQ(FileMemo::Get<int>("n", file, failing), nullptr);
  auto throwing = [&]() -> std::shared_ptr<const int> {
    ++calls;
    throw std::runtime_error("bad");
  };
  EXPECT_THROW(FileMemo::Get<int>("n", file, throwing), std::runtime_error);
  EXPECT_THROW(FileMemo::Get<int>("n", file, throwing), std::runtime_error);
  auto one = [&] {
    ++calls;
    return std::make_shared<const int>(1);
  };
  EXPECT_EQ(*FileMemo::Get<int>("n", dir_ / "missing", one), 1);
  EXPECT_EQ(*FileMemo::Get<int>("n", dir_ / "missing", one), 1);
  // Two calls each for the null result, the throw and the missing file: none was kept.
  EXPECT_EQ(calls, 6);
  // Kinds are kept apart.
  EXPECT_EQ(*FileMemo::Get<int>("n", file, one), 1);
  // Same file, other kind: the 1 kept under "n" is not handed out here.
  EXPECT_EQ(*FileMemo::Get<int>("m", file, [] { return std::make_shared<const int>(2); }), 2);
}

}  // namespace
}  // namespace lumora::engine
