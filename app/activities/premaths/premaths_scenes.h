#pragma once

#include <array>

#include "app/activities/choice/choice_records.h"
#include "app/activities/choice/multi_answer_choice.h"
#include "app/activities/choice/single_answer_choice.h"
#include "app/activities/choice/six_option_choice.h"
#include "app/activities/drag/drag_to_slots.h"
#include "app/activities/premaths/premaths_records.h"

namespace lumora {

// The pre-maths scenes: big and small, colours and shapes. Each class names itself, holds its
// class-wide answer flags and says how it lays its activities out; the mechanics do the rest.

// Tap the big one, the small one, or the one with more: two pictures at the sizes the activity
// gives; the right one shows its ringed picture.
class PreMaths1 : public SingleAnswerRecords<PreMathsSizesActivity> {
 public:
  static constexpr const char* kSceneName = "PreMaths1";
  static inline bool correct = false;
  PreMaths1()
      : SingleAnswerRecords(kSceneName, &correct,
                            Layout{.options = 2,
                                   .backgrounds = false,
                                   .rightShows = RightShows::kFinalOnOption,
                                   .baseScale = engine::Vec3{1.75f, 1.75f, 1}}) {}
};

// Tap the red one: three pictures; the right one shows its ringed picture.
class PreMaths4 : public SingleAnswerRecords<PreMathsFinalActivity> {
 public:
  static constexpr const char* kSceneName = "PreMaths4";
  static inline bool correct = false;
  PreMaths4()
      : SingleAnswerRecords(kSceneName, &correct,
                            Layout{.options = 3,
                                   .backgrounds = false,
                                   .rightShows = RightShows::kFinalOnOption}) {}
};

// Find the same shape: a question picture over three options on tiles; the right option's
// tile turns green.
class PreMaths9 : public SingleAnswerRecords<PreMathsQuestionActivity> {
 public:
  static constexpr const char* kSceneName = "PreMaths9";
  static inline bool correct = false;
  PreMaths9()
      : SingleAnswerRecords(kSceneName, &correct,
                            Layout{.options = 3, .backgrounds = true, .question = true}) {}
};

// Tap all the blue things: six pictures standing alone; each one found shows its own ringed
// picture.
class PreMaths6 : public MultiAnswerRecords<PreMathsFindAllActivity, SixOptionChoice> {
 public:
  static constexpr const char* kSceneName = "PreMaths6";
  static constexpr int kOptions = SixOptionChoice::kOptions;
  static inline bool correct = false;
  static inline std::array<bool, kOptions> found{};
  PreMaths6() : MultiAnswerRecords(kSceneName, &correct, found.data(), FoundShows::kOwnFinal) {}
};

// Tap all the circles: six shapes on tiles; each one found gets the green tile behind it.
class PreMaths11 : public MultiAnswerRecords<SixOptionActivity, SixOptionChoice> {
 public:
  static constexpr const char* kSceneName = "PreMaths11";
  static constexpr int kOptions = SixOptionChoice::kOptions;
  static inline bool correct = false;
  static inline std::array<bool, kOptions> found{};
  PreMaths11() : MultiAnswerRecords(kSceneName, &correct, found.data()) {}
};

// Put each picture into the box of its size. Drags are not mirrored.
class PreMaths2 : public DragToSlots {
 public:
  static constexpr const char* kSceneName = "PreMaths2";
  static inline std::array<bool, kPairs> correct{};
  PreMaths2() : DragToSlots(kSceneName, correct.data()) {
    slotTile = "pm_bgBox2";
    filledTile = "pm_bgBox2_F";
  }
};

}  // namespace lumora
