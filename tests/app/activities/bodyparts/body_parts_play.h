/*
 * Lets one set of tests drive several choice scenes whose activity records have different types.
 * Each table row names a scene, a set and a reader function, and the reader copies the running
 * activity into a common view. The accessor struct looks the scene up again on each call and
 * builds object paths and expected message texts from the row. Option numbers are 1-based in names
 * and texts, while the view's answer flags are 0-based.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/activities/bodyparts/body_parts_choice.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/test_engine.h"

// The body-parts choice scenes as the tests read them, in the whole app or on the fixture host.
namespace lumora::testing {

using Strings = std::vector<std::string>;

// How the right option's focus ends.
enum class Focus { kFadesOut, kStays, kMovesOut };

// What a test reads of the running activity, whatever the scene's record type.
struct RecordView {
  std::string instruction;
  std::vector<bool> right;
};

template <class T>
RecordView ReadCurrent(SingleAnswerChoice& scene) {
  // The cast is to a reference, so a row paired with the wrong scene type throws std::bad_cast
  // instead of misreading the record.
  auto& c = dynamic_cast<T&>(scene);
  // Needs a running activity: once currentActivity equals the activity count, as after the last
  // win, this index is past the end.
  const auto& a = c._activities[static_cast<std::size_t>(c.currentActivity)];
  RecordView v{a.instruction, {}};
  const int options = std::is_same_v<T, BodyParts4> ? 5 : 3;
  for (int k = 0; k < options; ++k) v.right.push_back(a.Answer(k));
  return v;
}

struct BodyCase {
  const char* scene;
  int setId;
  const char* level;
  Focus focus;
  bool questionText;
  // Tests read the first character to see whether the object exists, so this and questionBg must
  // not be null.
  const char* question;    // the question picture's object, or ""
  const char* questionBg;  // the question's own background, or ""
  RecordView (*read)(SingleAnswerChoice&);
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the failing parameter.
inline void PrintTo(const BodyCase& c, std::ostream* os) { *os << c.scene << " set " << c.setId; }

// Some tests pick rows by index, such as kCases[4] for BodyParts11, so keep the order.
inline const BodyCase kCases[] = {
    {"BodyParts3", 1812, "BodyPartsBasic", Focus::kFadesOut, false, "", "",
     ReadCurrent<BodyParts3>},
    {"BodyParts4", 1817, "BodyPartsBasic", Focus::kFadesOut, false, "", "",
     ReadCurrent<BodyParts4>},
    {"BodyParts9", 1845, "BodyPartsIntermediate", Focus::kFadesOut, true, "", "",
     ReadCurrent<BodyParts9>},
    {"BodyParts10", 1849, "BodyPartsAdvanced", Focus::kStays, true, "Question", "",
     ReadCurrent<BodyParts10>},
    {"BodyParts11", 1856, "BodyPartsAdvanced", Focus::kMovesOut, true, "Question", "",
     ReadCurrent<BodyParts11>},
    {"BodyParts12", 1864, "BodyPartsAdvanced", Focus::kFadesOut, false, "Question", "QuestionBg",
     ReadCurrent<BodyParts12>},
};

// The running scene of a case, read as a test needs it.
struct Body {
  TestEngine& app;
  const BodyCase& c;

  // Null while the scene is not loaded; waiting() allows for that, but activity() and what builds
  // on it do not.
  SingleAnswerChoice* get() {
    engine::Scene* s = app.scenes().Get(c.scene);
    return s ? s->FindFirst<SingleAnswerChoice>() : nullptr;
  }
  bool waiting() { return get() && get()->waiting(); }
  RecordView activity() { return c.read(*get()); }
  int options() { return static_cast<int>(activity().right.size()); }
  std::vector<int> rights() {
    std::vector<int> out;
    const RecordView v = activity();
    for (int k = 0; k < options(); ++k) {
      if (v.right[static_cast<std::size_t>(k)]) out.push_back(k + 1);
    }
    return out;
  }
  // Returns the lowest wrong option: flags {true, false, false} give 2. Zero means every option is
  // right.
  int wrong() {
    const RecordView v = activity();
    for (int k = 0; k < options(); ++k) {
      if (!v.right[static_cast<std::size_t>(k)]) return k + 1;
    }
    return 0;
  }
  std::string Path(const std::string& name) const { return std::string(c.scene) + ":" + name; }
  std::string Option(int k) const { return Path("Option" + std::to_string(k)); }
  engine::GameObject* object(const std::string& name) { return app.Find(Path(name)); }
  engine::GameObject* option(int k) { return object("Option" + std::to_string(k)); }
  engine::SpriteRenderer* renderer(const std::string& name) {
    return object(name)->Get<engine::SpriteRenderer>();
  }
  std::string spriteKey(const std::string& name) {
    auto* r = renderer(name);
    return r->sprite ? r->sprite->key : "";
  }
  float alpha(const std::string& name) { return renderer(name)->color.a; }
  // Option 2 tapped wrongly in BodyParts3 gives "_Playing:BodyParts3_Option2Wrong".
  std::string Text(int k, bool right) const {
    return "_Playing:" + std::string(c.scene) + "_Option" + std::to_string(k) +
           (right ? "Correct" : "Wrong");
  }
};

inline Strings PlayingTexts(const Strings& sent) {
  Strings out;
  // rfind from position 0 can match just at the start, making this a prefix test; sending order is
  // kept.
  std::copy_if(sent.begin(), sent.end(), std::back_inserter(out),
               [](const std::string& t) { return t.rfind("_Playing:", 0) == 0; });
  return out;
}

// Ignores z, so a difference in depth does not count.
inline float Distance(engine::Vec3 a, engine::Vec3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace lumora::testing
