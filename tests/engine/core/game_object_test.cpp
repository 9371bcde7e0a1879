/*
 * Checks that objects are found by slash-separated path, from the scene or from a parent, and that
 * a path with no match gives null.
 */
#include "engine/core/game_object.h"

#include <gtest/gtest.h>

#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

TEST(GameObject, FindsChildrenByPath) {
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  GameObject& a = s.CreateObject("A");
  GameObject& b = s.CreateObject("B", &a);
  s.CreateObject("C", &b);
  EXPECT_EQ(s.Find("A/B/C")->Path(), "A/B/C");
  EXPECT_EQ(a.Find("B"), &b);
  EXPECT_EQ(s.Find("A/X"), nullptr);
}

}  // namespace
}  // namespace lumora::engine
