/*
 * Checks the mirror message texts in both directions: state, set and playing texts are compared
 * with whole literals, and coordinates are written by FormatCoordinate and read back by
 * ReadCoordinates. Two tables drive the parameterized suites, and a separate test repeats writing
 * and reading under a locale with a decimal comma.
 */
#include "app/mirror/message_grammar.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

namespace lumora::mirror {
namespace {

TEST(MessageGrammar, WritesEachKindOfText) {
  EXPECT_EQ(StateText("OpenedCategoryMathsPanel"), "_State:OpenedCategoryMathsPanel");
  EXPECT_EQ(SetIdText(7), "_SetId:7");
  EXPECT_EQ(SetIdText(3014), "_SetId:3014");
  EXPECT_EQ(PlayingText("IdentifyFood2", "Option1Correct"),
            "_Playing:IdentifyFood2_Option1Correct");
  EXPECT_EQ(CoordinateText("MathsAddition4", "Line1Start", 1.5f, -3),
            "_Playing:MathsAddition4_Line1Start:1.5,-3");
}

struct FormatCase {
  float value;
  const char* text;
};
class CoordinateFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CoordinateFormat, WritesTheGeneralFormWithSevenSignificantDigits) {
  EXPECT_EQ(FormatCoordinate(GetParam().value), GetParam().text);
}

// 1234567 has seven digits and stays plain, while 12345678 needs an eighth, so it is rounded to
// 1.234568 and takes an exponent. At the small end 0.0001 is still plain and 0.00001 becomes
// 1E-05.
INSTANTIATE_TEST_SUITE_P(
    Values, CoordinateFormat,
    ::testing::Values(FormatCase{1.5f, "1.5"}, FormatCase{-3, "-3"}, FormatCase{0, "0"},
                      FormatCase{0.00001f, "1E-05"}, FormatCase{0.0001f, "0.0001"},
                      FormatCase{1.0f / 3, "0.3333333"}, FormatCase{-2.718282f, "-2.718282"},
                      FormatCase{1234567.0f, "1234567"}, FormatCase{12345678.0f, "1.234568E+07"},
                      FormatCase{10000000.0f, "1E+07"}, FormatCase{0.1f, "0.1"}));

TEST(CoordinateFormatLocale, WritesAndReadsAPointWhateverTheLocale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied, because a later setlocale call may overwrite the string the pointer refers to.
  const std::string saved = old ? old : "C";
  // A language with a decimal comma, where the machine has one.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) std::setlocale(LC_ALL, "fr_FR.UTF-8");
  EXPECT_EQ(FormatCoordinate(1.5f), "1.5");
  const auto p = ReadCoordinates("1.5,-2.25");
  // Restored before the ASSERT, which leaves the test on failure and would otherwise hand the
  // comma locale to the tests that follow.
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_TRUE(p);
  EXPECT_FLOAT_EQ(p->x, 1.5f);
  EXPECT_FLOAT_EQ(p->y, -2.25f);
}

struct ReadCase {
  const char* text;
  std::optional<engine::Vec2> point;
};
class CoordinateRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CoordinateRead, ReadsTwoWholeFiniteNumbersOrNothing) {
  const auto p = ReadCoordinates(GetParam().text);
  // Fatal on a mismatch, so the expected point below is read only when there is one.
  ASSERT_EQ(p.has_value(), GetParam().point.has_value()) << GetParam().text;
  if (p) {
    EXPECT_FLOAT_EQ(p->x, GetParam().point->x);
    EXPECT_FLOAT_EQ(p->y, GetParam().point->y);
  }
}

// Spaces and a plus sign are accepted and text after the second number is dropped, but junk inside
// either number, hex, or a value too large to be finite refuses the whole text.
INSTANTIATE_TEST_SUITE_P(
    Texts, CoordinateRead,
    ::testing::Values(ReadCase{"1.5,-3", engine::Vec2{1.5f, -3}},
                      ReadCase{" 1.5 , +2E-1 ", engine::Vec2{1.5f, 0.2f}},
                      ReadCase{"1E-05,1.234568E+07", engine::Vec2{0.00001f, 12345680.0f}},
                      ReadCase{"1,2,3,junk", engine::Vec2{1, 2}}, ReadCase{"1.5", std::nullopt},
                      ReadCase{"", std::nullopt}, ReadCase{",", std::nullopt},
                      ReadCase{"1.5x,2", std::nullopt}, ReadCase{"NaN,1", std::nullopt},
                      ReadCase{"1,inf", std::nullopt}, ReadCase{"1e999,1", std::nullopt},
                      ReadCase{"1,,2", std::nullopt}, ReadCase{"0x10,1", std::nullopt},
                      ReadCase{"1;2", std::nullopt}));

}  // namespace
}  // namespace lumora::mirror
