#include "engine/json/json_record.h"

#include <gtest/gtest.h>

#include "engine/json/json_helper.h"

namespace lumora::engine {
namespace {

struct Inner {
  int32_t id = 0;
  std::string doneSetIds;
  void Describe(Fields& f) { f.Field("id", id).Field("doneSetIds", doneSetIds); }
  bool operator==(const Inner&) const = default;
};

struct Account {
  int32_t id = 0;
  std::string firstname;
  std::string status;
  bool isLoggedIn = false;
  float ratio = 0;
  Inner lumoraUser;
  std::vector<int32_t> numbers;
  SpritePtr icon;  // local only
  void Describe(Fields& f) {
    f.Field("id", id)
        .Field("firstname", firstname)
        .Field("status", status)
        .Field("isLoggedIn", isLoggedIn)
        .Field("ratio", ratio)
        .Field("lumoraUser", lumoraUser)
        .Field("numbers", numbers)
        .Field("icon", icon);
  }
  bool operator==(const Account& o) const {
    return id == o.id && firstname == o.firstname && status == o.status &&
           isLoggedIn == o.isLoggedIn && ratio == o.ratio && lumoraUser == o.lumoraUser &&
           numbers == o.numbers;
  }
};

TEST(JsonRecord, WritesEveryFieldByNameInDeclarationOrder) {
  Account a;
  a.id = 7;
  a.firstname = "Zoë";
  a.ratio = 0.1f;
  a.lumoraUser = {3, "5,7"};
  a.numbers = {1, 2};
  EXPECT_EQ(ToJson(a), R"({"id":7,"firstname":"Zoë","status":"","isLoggedIn":false,"ratio":0.1,)"
                       R"("lumoraUser":{"id":3,"doneSetIds":"5,7"},"numbers":[1,2],"icon":null})");
}

TEST(JsonRecord, ReadingSkipsUnknownKeysAndKeepsAbsentAndNullFields) {
  Account a;
  a.firstname = "kept";
  a.numbers = {9};
  ASSERT_TRUE(FromJson(
      R"({"id":5,"extra":{"deep":[1]},"firstname":null,"lumoraUser":{"doneSetIds":"1"},"icon":"x"})",
      a));
  EXPECT_EQ(a.id, 5);
  EXPECT_EQ(a.firstname, "kept");
  EXPECT_EQ(a.lumoraUser.doneSetIds, "1");
  EXPECT_EQ(a.numbers, std::vector<int32_t>{9});
  EXPECT_FALSE(a.icon);
}

TEST(JsonRecord, RoundTripGivesTheSameRecord) {
  Account a;
  a.id = -3;
  a.firstname = "line\nbreak \"quoted\"";
  a.isLoggedIn = true;
  a.ratio = 2.5f;
  a.lumoraUser = {11, ""};
  a.numbers = {4, 0, -1};
  Account b;
  ASSERT_TRUE(FromJson(ToJson(a), b));
  EXPECT_EQ(a, b);
}

TEST(JsonRecord, UnreadableTextLeavesTheRecordUnchanged) {
  for (const char* text : {"", "not json", "[1,2]", "\"text\"", R"({"id":"5"})",
                           R"({"id":1,"numbers":[1,"x"]})", R"({"id":4294967296})"}) {
    Account a;
    a.id = 42;
    std::string error;
    EXPECT_FALSE(FromJson(text, a, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(a.id, 42) << text;
    EXPECT_TRUE(a.numbers.empty()) << text;
  }
}

struct KeyCase {
  const char* text;
  const char* key;
  bool present;
};
class JsonRecordHasKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(JsonRecordHasKey, TestsTopLevelKeysOnly) {
  EXPECT_EQ(HasKey(GetParam().text, GetParam().key), GetParam().present);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, JsonRecordHasKey,
    ::testing::Values(KeyCase{R"({"status":"error","reason":"bad"})", "status", true},
                      KeyCase{R"({"status":null})", "status", true},
                      KeyCase{R"({"id":1})", "status", false},
                      KeyCase{R"({"user":{"status":"x"}})", "status", false},
                      KeyCase{R"([{"status":"x"}])", "status", false},
                      KeyCase{"<html>502</html>", "status", false}, KeyCase{"", "status", false}));

TEST(JsonHelper, ReadsABareArrayOfRecordsInOrder) {
  const auto list = JsonHelper::GetArray<Inner>(R"([{"id":1,"doneSetIds":"3"},{"id":2}])");
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0], (Inner{1, "3"}));
  EXPECT_EQ((*list)[1], (Inner{2, ""}));
  const auto empty = JsonHelper::GetArray<Inner>("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
}

TEST(JsonHelper, AnythingButAnArrayOfRecordsReadsAsNone) {
  for (const char* text : {"", "{}", R"({"data":[{"id":1}]})", "[1,2]", "not json",
                           R"([], "data": [{"id":9}])", R"([{"id":"1"}])"}) {
    EXPECT_FALSE(JsonHelper::GetArray<Inner>(text)) << text;
  }
}

}  // namespace
}  // namespace lumora::engine
