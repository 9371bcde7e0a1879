#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/mirror/message_grammar.h"
#include "engine/core/game_object.h"
#include "engine/world2d/box_collider_2d.h"

namespace lumora::testing {

// The text of a line action with a point, as the other device sends it.
inline std::string PointText(const std::string& scene, const std::string& action,
                             engine::Vec3 p) {
  return mirror::CoordinateText(scene, action, p.x, p.y);
}

// Whether an object of a scene still takes answers: its collider is on and it is shown.
template <class App>
bool ColliderOn(App& app, const std::string& scene, const std::string& object) {
  engine::GameObject* o = app.Find(scene + ":" + object);
  EXPECT_NE(o, nullptr) << scene << ":" << object;
  auto* c = o ? o->template Get<engine::BoxCollider2D>() : nullptr;
  return c && c->enabled() && o->activeInHierarchy();
}

}  // namespace lumora::testing
