/*
 * Gives tests a component whose fields can be filled by key and whose operations can be called by
 * name. Describe ties each key to a member and Bind ties each name to a lambda. Both operations
 * change one counter, so a test can see that a call arrived.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_event.h"
#include "engine/main/component_registry.h"

namespace lumora::testing {

// A record nested in FixtureAll.
struct FixtureRecord {
  std::string name;
  std::vector<int> values;
  // Describing itself is what lets the record be a field of FixtureAll, both singly and in a list.
  void Describe(engine::Fields& f) { f.Field("name", name).Field("values", values); }
};

// A component with a field of every kind scene files carry, and two bound operations.
class FixtureAll : public engine::Component {
 public:
  bool flag = false;
  int number = 0;
  int64_t big = 0;
  float ratio = 0;
  double precise = 0;
  char letter = ' ';
  std::string label;
  engine::Vec2 point2;
  engine::Vec3 point3;
  engine::Color tint;
  // References start as null, so one that was never filled in can be told from one that was
  // resolved.
  engine::GameObject* self = nullptr;
  engine::GameObject* other = nullptr;
  engine::GameObject* child = nullptr;
  FixtureAll* buddy = nullptr;
  engine::SpritePtr picture;
  engine::AudioClipPtr sound;
  engine::SceneEvent clicked;
  std::vector<int> numbers;
  std::vector<std::string> words;
  std::vector<char> letters;
  FixtureRecord record;
  std::vector<FixtureRecord> records;
  std::vector<engine::GameObject*> objects;

  // Left out of Describe, so it is not among the described fields and changes through the bound
  // operations.
  int pokes = 0;

  // A new member needs a line here as well, or it keeps its default whatever the scene data says.
  void Describe(engine::Fields& f) override {
    f.Field("flag", flag)
        .Field("number", number)
        .Field("big", big)
        .Field("ratio", ratio)
        .Field("precise", precise)
        .Field("letter", letter)
        .Field("label", label)
        .Field("point2", point2)
        .Field("point3", point3)
        .Field("tint", tint)
        .Field("self", self)
        .Field("other", other)
        .Field("child", child)
        .Field("buddy", buddy)
        .Field("picture", picture)
        .Field("sound", sound)
        .Field("clicked", clicked)
        .Field("numbers", numbers)
        .Field("words", words)
        .Field("letters", letters)
        .Field("record", record)
        .Field("records", records)
        .Field("objects", objects);
  }
  void Bind(engine::Methods& m) override {
    // Both add to the same count: one Poke and then PokeBy with 3 leave pokes at 4.
    m.Add("Poke", [this] { ++pokes; });
    m.AddInt("PokeBy", [this](int n) { pokes += n; });
  }
};

// Registers the test-only component types.
void RegisterFixtureComponents(engine::ComponentRegistry& registry);

}  // namespace lumora::testing
