#pragma once

#include <array>
#include <string>

#include "app/activities/lines/line_matcher.h"
#include "app/activities/lines/line_records.h"
#include "app/activities/lines/line_setups.h"

namespace lumora {

// The matching scenes where the child draws a line from each picture to its partner. Each
// class holds its name, its class-wide flags and its layout; the set range comes from the set
// table, and a set ID outside it plays the first set.

// The left and right halves of two pictures; final1 and final2 name the whole ones.
struct HalvesActivity {
  std::string left1;
  std::string right1;
  std::string final1;
  std::string left2;
  std::string right2;
  std::string final2;
  std::string instruction;

  const std::string& Key(int step) const {
    const std::array<const std::string*, 4> keys{&left1, &right1, &left2, &right2};
    return *keys[static_cast<std::size_t>(step)];
  }
  void Describe(engine::Fields& f) {
    f.Field("left1", left1).Field("right1", right1).Field("final1", final1);
    f.Field("left2", left2).Field("right2", right2).Field("final2", final2);
    f.Field("instruction", instruction);
  }
};

// What every matching scene shares: a wrong drop shakes what it ended on, the praise follows
// the win chime after 0.5 s, and the lines rest before the set's win.
LineSetup MatchingSetup(LineSetup s);
// One line from the question to its answer beside a distractor, which starts a line too.
LineSetup MatchingOneLineSetup();
// As MatchingSetup, with a second from the win chime to the praise (the clock and body-part
// lines).
LineSetup SlowPraiseSetup(LineSetup s);

// A matching scene class: its name, its flags (line K's right and drawing flag) and setup.
template <class Record, int Lines>
class MatchingScene : public LineMatcherOf<Record> {
 public:
  static inline std::array<bool, Lines> corrects{};
  static inline std::array<bool, Lines> objectClicked{};

 protected:
  MatchingScene(const char* sceneName, LineSetup setup)
      : LineMatcherOf<Record>(sceneName, MatchingSetup(std::move(setup)),
                              {nullptr, corrects.data(), objectClicked.data()}) {
    this->range.outOfRange = OutOfRangeSet::kFirst;
  }
};

#define LUMORA_MATCHING_SCENE(Name, Record, Lines, Setup)            \
  class Name : public MatchingScene<Record, Lines> {                 \
   public:                                                           \
    static constexpr const char* kSceneName = #Name;                 \
    Name() : MatchingScene(kSceneName, Setup) {}                     \
  };

// The same picture, its shadow or its partner beside a distractor.
LUMORA_MATCHING_SCENE(Matching1, LineOptionActivity, 1, MatchingOneLineSetup())
// Two and four pictures, each to its partner.
LUMORA_MATCHING_SCENE(Matching2, LinePairsActivity<2>, 2, PairsSetup(2))
LUMORA_MATCHING_SCENE(Matching3, LinePairsActivity<4>, 4, PairsSetup(4))
// A shape to the same shape, and a shape to a thing of that shape.
LUMORA_MATCHING_SCENE(Matching8, LineOptionActivity, 1, MatchingOneLineSetup())
LUMORA_MATCHING_SCENE(Matching5, LineOptionActivity, 1, MatchingOneLineSetup())
// Two left halves to their right halves.
LUMORA_MATCHING_SCENE(Matching7, HalvesActivity, 2,
                      PairsSetup(2, "left", "right", "optionPosLeft", "optionPosRight"))

#undef LUMORA_MATCHING_SCENE

}  // namespace lumora
