#pragma once

#include <array>

#include "app/activities/lines/line_matcher.h"
#include "app/activities/lines/line_records.h"

namespace lumora {

// The body-part scenes where the child joins pictures by lines. A win waits a second after its
// chime before the praise.

// BodyParts1 and BodyParts7: one line from a part to its partner beside a distractor, which
// starts a line too; a wrong drop shakes what it ended on. A set ID outside the range plays the
// first set. BodyParts1 finds its pictures under its own label, `bodyPartsLabel`.
class BodyParts1 : public LineMatcherOf<LinePictureActivity> {
 public:
  static constexpr const char* kSceneName = "BodyParts1";
  static inline bool correct1 = false;
  static inline bool object1Clicked = false;
  BodyParts1();
};

class BodyParts7 : public LineMatcherOf<LinePictureActivity> {
 public:
  static constexpr const char* kSceneName = "BodyParts7";
  static inline bool correct1 = false;
  static inline bool object1Clicked = false;
  BodyParts7();
};

// BodyParts13: two parts, each joined to what it does; the answers stand on backgrounds that
// show the scene's `bgAnswer` and keep their places. A wrong drop shakes nothing. Its gate,
// `correct`, is never set, so input stays open throughout. A set ID outside the range plays
// nothing.
class BodyParts13 : public LineMatcherOf<LinePairsActivity<2>> {
 public:
  static constexpr const char* kSceneName = "BodyParts13";
  static inline bool correct = false;
  static inline std::array<bool, 2> corrects{};
  static inline std::array<bool, 2> objectClicked{};
  BodyParts13();
};

}  // namespace lumora
