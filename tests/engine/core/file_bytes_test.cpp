/*
 * Checks that reading a whole file replaces what the byte vector or string held before, and fails
 * for a missing file or a folder.
 */
#include "engine/core/file_bytes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

TEST(FileBytes, ReadsEveryByteOfAFileEmptyOrNotAndNothingOfAMissingOne) {
  testing::TempDir dir;
  // The length is given because the zero byte would otherwise end the string after "a".
  const std::string binary("a\0b\r\n\xff", 6);
  for (const std::string& content : {std::string(), binary, std::string(300000, 'x')}) {
    std::ofstream(dir.path() / "f", std::ios::binary) << content;
    // Both targets start filled, so leftovers would show, above all with the empty file.
    std::vector<uint8_t> bytes{1, 2};
    std::string text = "old";
    ASSERT_TRUE(ReadFileBytes(dir.path() / "f", bytes));
    ASSERT_TRUE(ReadFileBytes(dir.path() / "f", text));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content);
    EXPECT_EQ(text, content);
  }
  std::vector<uint8_t> bytes;
  EXPECT_FALSE(ReadFileBytes(dir.path() / "missing", bytes));
  EXPECT_FALSE(ReadFileBytes(dir.path(), bytes));  // a folder is no file
}

}  // namespace
}  // namespace lumora::engine
