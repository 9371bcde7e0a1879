#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/activities/choice/time_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/sprite_renderer.h"
#include "tests/support/test_engine.h"

// The clock readings as the tests read them, in the whole app or on the fixture host.
namespace lumora::testing {

// What a test reads of the current record of a clock reading, whatever its record type.
struct ClockRecord {
  std::string instruction;
  std::string question;
  std::array<bool, 3> right{};
};

template <class T>
ClockRecord ReadClock(SingleAnswerChoice& scene) {
  auto& c = dynamic_cast<T&>(scene);
  const auto& a = c._activities[static_cast<std::size_t>(c.currentActivity)];
  ClockRecord v{a.instruction, "", {a.Answer(0), a.Answer(1), a.Answer(2)}};
  if constexpr (requires { a.question; }) v.question = a.question;
  return v;
}

// The running clock reading of a scene, read as a test needs it.
struct Clock {
  TestEngine& app;
  std::string scene;
  ClockRecord (*read)(SingleAnswerChoice&);

  SingleAnswerChoice* get() {
    engine::Scene* s = app.scenes().Get(scene);
    return s ? s->FindFirst<SingleAnswerChoice>() : nullptr;
  }
  bool waiting() { return get() && get()->waiting(); }
  ClockRecord activity() { return read(*get()); }
  int option(bool right) {
    const ClockRecord v = activity();
    for (int k = 0; k < 3; ++k) {
      if (v.right[static_cast<std::size_t>(k)] == right) return k + 1;
    }
    return 0;
  }
  engine::GameObject* object(const std::string& name) { return app.Find(scene + ":" + name); }
  std::string spriteKey(const std::string& name) {
    auto* r = object(name)->Get<engine::SpriteRenderer>();
    return r->sprite ? r->sprite->key : "";
  }
  std::string Text(int k, bool right) const {
    return "_Playing:" + scene + "_Option" + std::to_string(k) + (right ? "Correct" : "Wrong");
  }
  // The mirroring texts of the answers among everything sent.
  static std::vector<std::string> PlayingTexts(const std::vector<std::string>& sent) {
    std::vector<std::string> out;
    std::copy_if(sent.begin(), sent.end(), std::back_inserter(out),
                 [](const std::string& t) { return t.rfind("_Playing:", 0) == 0; });
    return out;
  }
};

// One clock reading: a set of it and the row of the time menu it is opened from.
struct TimeCase {
  const char* scene;
  int setId;
  const char* level;
  bool stays;  // the right clock stays on its slot with the question; otherwise it glides
  ClockRecord (*read)(SingleAnswerChoice&);
};

inline void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.scene << " set " << c.setId; }

inline const TimeCase kTimes[] = {
    {"Time1", 2410, "ReadingDigitalClock", false, ReadClock<Time1>},
    {"Time2", 2445, "ReadingAnalogClock", false, ReadClock<Time2>},
    {"Time5", 2466, "TimeAfterMinutes", true, ReadClock<Time5>},
};

}  // namespace lumora::testing
