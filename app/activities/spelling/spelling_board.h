#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/common/letter_clips.h"
#include "app/activities/common/record_activity.h"
#include "app/activities/drag/drag_gesture.h"

namespace lumora::engine {
class AudioSource;
}

namespace lumora {

// One word of a spelling set. Letter k of the word has four fields: the slot key (the picture
// of slot k, "" when the word does not use slot k), the tile key (the letter picture of tile k,
// named by its lower-case letter), the tile position (an index into the scene's optionPos) and
// the repeat list (the slots tile k may fill when its letter occurs more than once; empty: slot
// k only).
struct SpellingWord {
  static constexpr int kLetters = 15;

  std::string questionImage;
  std::array<std::vector<int>, kLetters> repeat;
  std::array<std::string, kLetters> question;
  std::array<std::string, kLetters> answer;
  std::array<int, kLetters> answerPos{};
  std::string instruction;
  std::string completed;  // the word, spoken when it is spelled
  int wordCount = 0;      // the word's length in slots, which centres the row

  void Describe(engine::Fields& f);
};

// The board of every spelling level: a word picture, a row of up to fifteen slots
// ("Question1" ... "Question15") and up to fifteen letter tiles ("Answer1" ... "Answer15")
// resting elsewhere. The child drags each tile onto the word; only the slots that accept the
// held tile (its own, or those of its repeat list) have their colliders on, so a release
// anywhere else puts the tile back with the wrong-answer clip. A placed tile takes the slot's
// place, the slot disappears and the tile's letter sounds. The word is spelled in the frame its
// fifteenth flag is set: flags of slots the word leaves unused (or shows prefilled) are set by
// the show, the others by their tiles. While a tile is held it is drawn at scale 2 and shows
// the animation of its letter.
//
// One show serves every level; a scene says how its slots read and what is spoken before the
// tiles can be picked. Only what the word lays out is active: every other slot and tile is
// inactive with its collider off. The flags are the scene class's, class-wide; every show
// clears them before it sets its own, so a word left half done never counts on a later visit.
// Input is taken also while the instruction panel is open. Nothing is mirrored.
class SpellingBoard : public RecordActivity<ActivityBase, SpellingWord> {
 public:
  static constexpr int kSlots = SpellingWord::kLetters;

  // How a slot key reads.
  enum class SlotKinds {
    // Every slot with a key is filled by its tile (the key shows the letter pale, or an empty
    // box); each tile with a key is laid out.
    kCopy,
    // A slot whose key is its tile's key shows the letter from the start (prefilled); an
    // empty box "sp_box_O" is filled by its tile, the only tiles laid out.
    kFill,
  };
  // What is spoken once the word is laid out, before its tiles can be picked.
  enum class BeforeTiles {
    kInstruction,         // the instruction, when it is not the one spoken last
    kInstructionAndWord,  // that, then the word (3 s after a new instruction, else after 1 s)
  };
  struct Setup {
    SlotKinds kinds = SlotKinds::kCopy;
    BeforeTiles beforeTiles = BeforeTiles::kInstruction;
    // A row of reference tiles under the slots shows the word's letters.
    bool referenceRow = false;
  };

  // The key of the empty box.
  static constexpr const char* kEmptyBox = "sp_box_O";

  // --- Scene data.
  std::string spellingsLabel;  // the word pictures, letter pictures and box; `label`: the clips
  engine::GameObject* questionImage = nullptr;
  std::array<engine::GameObject*, kSlots> question{};   // the slots
  std::array<engine::GameObject*, kSlots> answer{};     // the tiles; first child: the animation
  std::array<engine::GameObject*, kSlots> reference{};  // with a reference row only
  std::vector<std::string> alphabets;                   // the letters whose clips are loaded
  std::vector<engine::Vec3> optionPos;                  // where tiles rest
  engine::Vec3 posIncrement{1.25f, 0, 0};
  engine::Vec3 spaceIncrement{0.5f, 0, 0};

  // --- State.
  LetterClips alphabetsPronunciation;
  engine::AudioSource* audioSource = nullptr;
  std::vector<int> allCorrect;  // numbers whose flag this word has set
  engine::GameObject* selectedObject = nullptr;
  int questionIndex = 0;
  int answerIndex = 0;
  DragGesture drag{*this, round};

  void Describe(engine::Fields& f) override;
  const Setup& setup() const { return setup_; }
  bool flag(int number) const { return flags_[number - 1]; }

  // The number of an exact "Question<n>" or "Answer<n>" name (n 1-15); 0 for any other name.
  static int SlotNumber(std::string_view name);
  static int TileNumber(std::string_view name);

  // --- The board's collider operations, placement and letter animation.
  void EnableQuestionCollider(int index);
  void EnableMultipleQuestionsCollider(const std::vector<int>& ques);
  void DisableMultipleQuestionsCollider();
  void DisableMultipleAnswersColliders(int ans);
  void EnableMultipleAnswersColliders();
  void MarkCorrectQuestionNumber(int questionIndex, int answerIndex);
  void CorrectPlacement(engine::GameObject* question, engine::GameObject* answer, int correctIndex);
  void RecenterAllQuestionAnswerPosition();
  void InitAlphabetAnimation();
  void ShowAlphabetAnimation() override;
  void HideAlphabetAnimation();

 protected:
  // `flags` points to the scene class's kSlots flags.
  SpellingBoard(std::string sceneName, bool* flags, Setup setup);

  void Start() override;
  void Update() override;
  engine::Routine ShowActivity(int index) override;
  const std::string& PicturesLabel() const override { return spellingsLabel; }

 private:
  engine::Routine ActivityWin();
  // Whether tile `tile` may fill slot `slot` in the word on show.
  bool Accepts(int tile, int slot) const;
  bool AllFlags() const;
  void ClearFlags();
  void SetFlag(int number);
  void Picked(engine::GameObject& tile);
  void Dropped();
  std::vector<engine::GameObject*> Scaled() const;
  std::vector<engine::GameObject*> Faded() const;
  std::vector<engine::GameObject*> Slots() const { return {question.begin(), question.end()}; }
  std::vector<engine::GameObject*> Tiles() const { return {answer.begin(), answer.end()}; }

  bool* flags_;
  Setup setup_;
};

}  // namespace lumora
