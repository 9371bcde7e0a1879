#include "app/backend/backend_reply.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace lumora {
namespace {

// Each entry is looked up once: 300,000 IDs once took 17 s, one search of the list per entry.
TEST(BackendReply, ALongDoneListIsReadInLinearTime) {
  std::string text;
  for (int i = 0; i < 300000; ++i) text += std::to_string(i) + ",";
  text += "7";  // already taken
  const auto start = std::chrono::steady_clock::now();
  const std::optional<std::vector<int>> ids = BackendReply::ParseDoneSetIds(text, 300001);
  const double took =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_TRUE(ids);
  EXPECT_EQ(ids->size(), 300000u);
  EXPECT_EQ(ids->back(), 299999);
  EXPECT_LT(took, 2.0);
  EXPECT_FALSE(BackendReply::ParseDoneSetIds(text, 300000));
}

}  // namespace
}  // namespace lumora
