#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/choice/find_them_all.h"
#include "app/activities/common/activity_base.h"
#include "app/activities/common/record_activity.h"
#include "engine/core/math.h"

namespace lumora {

inline constexpr int kLetterSetTiles = 12;

struct LetterSetActivity {
  std::array<std::string, kLetterSetTiles> question;  // tile k's letter picture; "" for a gap
  std::array<bool, kLetterSetTiles> questionAns{};    // tile k shows the letter to find
  std::string instruction, answerChar, completed, bg, bgCorrect;

  void Describe(engine::Fields& f);
};

// Letters within words: a word the child knows is laid out as a row of up to twelve letter
// tiles, and the child taps every tile that shows the letter named. A found tile turns green
// and is out of play; a wrong one sounds and shakes. When every such tile is found the word is
// said. Each local tap is announced to the mirroring peer, whose taps come back through the
// public handlers.
class AlphabetsIntermediateSet1To32 : public RecordActivity<ActivityBase, LetterSetActivity> {
 public:
  static constexpr const char* kSceneName = "AlphabetsIntermediateSet1To32";
  static constexpr int kTiles = kLetterSetTiles;

  // Class-wide: tile k is done (found, or not to be found in this activity).
  static inline std::array<bool, kTiles> correctN{};

  // --- Scene data.
  std::array<engine::GameObject*, kTiles> allQuestions{};    // "Question1" ...
  std::array<engine::GameObject*, kTiles> allQuestionsBg{};  // their backgrounds

  // --- State.
  engine::Vec3 questionStartPos;
  engine::SpritePtr bgQuestion;
  engine::SpritePtr bgQuestionCorrect;
  bool correct = false;  // every tile is done; cleared as the win starts

  // The step after a letter tile and after a gap.
  static constexpr engine::Vec3 posIncrement{1.75f, 0, 0};
  static constexpr engine::Vec3 spaceIncrement{3, 0, 0};

  AlphabetsIntermediateSet1To32();

  void Describe(engine::Fields& f) override;

  // Replayed taps (the mirroring receiver calls these); they send nothing and are taken only
  // where a local tap on the same tile would be. A replayed right tap is trusted.
  void Question1Correct() { Replayed(0, true); }
  void Question2Correct() { Replayed(1, true); }
  void Question3Correct() { Replayed(2, true); }
  void Question4Correct() { Replayed(3, true); }
  void Question5Correct() { Replayed(4, true); }
  void Question6Correct() { Replayed(5, true); }
  void Question7Correct() { Replayed(6, true); }
  void Question8Correct() { Replayed(7, true); }
  void Question9Correct() { Replayed(8, true); }
  void Question10Correct() { Replayed(9, true); }
  void Question11Correct() { Replayed(10, true); }
  void Question12Correct() { Replayed(11, true); }
  void Question1Wrong() { Replayed(0, false); }
  void Question2Wrong() { Replayed(1, false); }
  void Question3Wrong() { Replayed(2, false); }
  void Question4Wrong() { Replayed(3, false); }
  void Question5Wrong() { Replayed(4, false); }
  void Question6Wrong() { Replayed(5, false); }
  void Question7Wrong() { Replayed(6, false); }
  void Question8Wrong() { Replayed(7, false); }
  void Question9Wrong() { Replayed(8, false); }
  void Question10Wrong() { Replayed(9, false); }
  void Question11Wrong() { Replayed(10, false); }
  void Question12Wrong() { Replayed(11, false); }

 protected:
  void Start() override;
  void Update() override;
  std::string InstructionOf(int index) const override;
  engine::Routine ShowActivity(int index) override;

 private:
  // Every tile and background back to the origin, inactive; the tiles' colliders on.
  void RecenterAllPositions();
  void Replayed(int k, bool right);
  void Answer(ActivityRound::Origin origin, int k, bool right);
  engine::Routine ActivityWin();
  std::vector<engine::GameObject*> Everything() const;

  FindThemAll tiles_;
};

}  // namespace lumora
