#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/animals/animal_frame.h"
#include "app/activities/animals/animal_records.h"
#include "app/activities/choice/tap_choice.h"
#include "engine/core/math.h"

namespace lumora::engine {
class AudioSource;
class Text;
}  // namespace lumora::engine

namespace lumora {

// The animal games answered by one tap on the right picture, the scene object "Answer"; any
// other picture with a collider is wrong and only sounds. A tap choice on the animal frame;
// what differs between the three classes is data (`AnimalTapGame::Layout`): two or three
// pictures, whether they stand on blocks (one unit behind them; the right one's block turns to
// the won block at the tap), whether each picture is drawn at its record's size (2s, 2s, s),
// whether a colour's name is written in its colour, and whether an animal sound plays 3 s
// after the instruction on the scene's own player, stopped by the right tap and left playing
// by a wrong one. The pictures take their places from the record, never shuffled. The win is
// the frame's long win with the record's spoken praise; the games send no texts.
//
// Taps are taken from the end of a show (0.25 s after the pictures can be hit) until the
// right tap; a tap in between is ignored and the child taps again.
class AnimalTapGame : public TapChoice {
 public:
  static constexpr int kMaxPictures = 3;

  struct Layout {
    int pictures = 3;         // the distractors first, the right picture last
    bool blocks = false;      // each picture stands on a block
    bool scaled = false;      // base scale (2, 2, 1) times the record's scale
    bool colourName = false;  // the colour's name, written in its colour
    bool sound = false;       // the animal sound after the instruction
    double soundDelay = 3.0;
  };

  // --- Scene data: `pictures` holds the distractors, then "Answer"; `optionPos` the places.
  std::array<engine::GameObject*, kMaxOptions>& blocks = backgrounds;
  engine::Text* quesColorName = nullptr;

  // --- Run time.
  engine::SpritePtr final;                     // the right picture once tapped (no blocks)
  engine::SpritePtr finalBg;                   // the right picture's block once tapped (blocks)
  engine::AudioSource* audioSource = nullptr;  // the controller object's own player

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  const Layout& layout() const { return layout_; }
  engine::GameObject* answer() const { return Picture(last()); }
  engine::GameObject* answerBg() const { return Background(last()); }

  // The fixed keys of the blocks: while played, and the right one's once tapped.
  static constexpr const char* kBlock = "bg_block_yellow_F3";
  static constexpr const char* kWonBlock = "bg_block_yellow_F5";

 protected:
  AnimalTapGame(const char* sceneName, bool* correct, Layout layout);

  // The reads of the record of activity `index` (in range), besides the pictures' keys and
  // sizes; picture k as in `pictures`.
  virtual int PicturePlace(int index, int k) const = 0;
  virtual const std::string& ColourName(int index) const = 0;
  virtual engine::Color ColourValue(int index) const = 0;
  virtual const std::string& SoundKey(int index) const = 0;
  virtual const std::string& Completed(int index) const = 0;
  // Declares the set lists, numbered by the games' own numbers.
  virtual void DescribeSets(engine::Fields& f, int firstNumber) = 0;
  using TapChoice::DescribeSets;
  // Only the last picture is right.
  bool OptionRight(int, int k) const override { return k == last(); }

  void Start() override;
  bool WritesInstruction() const override { return row_.writesInstruction; }
  engine::Routine ShowPictures(int index) override;
  engine::Routine AfterInstruction(int index) override;
  void ShowRight(int k) override;
  engine::Routine ActivityWin() override;

 private:
  int last() const { return layout_.pictures - 1; }
  engine::Routine PlaceAndLoad(int index, int k);
  void ShowColourName(bool on);

  Layout layout_;
  AnimalGameClass row_;
  AnimalFrame frame_;
};

// The part of a tap scene that knows its record type. A record has Key(k), Place(k),
// instruction and completed, and may have Scale(k), final, colorName, colorVal and answerSound.
template <class Record>
class AnimalTapRecords : public AnimalRecords<AnimalTapGame, Record> {
 public:
  using AnimalRecords<AnimalTapGame, Record>::At;

 protected:
  using AnimalRecords<AnimalTapGame, Record>::AnimalRecords;

  const std::string& OptionKey(int index, int k) const override { return At(index).Key(k); }
  int PicturePlace(int index, int k) const override { return At(index).Place(k); }
  float OptionScale(int index, int k) const override {
    return record::Scale(At(index), k).value_or(1.0f);
  }
  const std::string& FinalKey(int index) const override { return record::Final(At(index)); }
  const std::string& ColourName(int index) const override {
    if constexpr (requires(const Record& r) { r.colorName; }) {
      return At(index).colorName;
    } else {
      return record::NoKey();
    }
  }
  engine::Color ColourValue(int index) const override {
    if constexpr (requires(const Record& r) { r.colorVal; }) {
      return At(index).colorVal;
    } else {
      return {1, 1, 1, 1};
    }
  }
  const std::string& SoundKey(int index) const override {
    if constexpr (requires(const Record& r) { r.answerSound; }) {
      return At(index).answerSound;
    } else {
      return record::NoKey();
    }
  }
};

// Intermediate games 1-4: a colour's name and three animals, one of that colour.
struct AnimalColourTapActivity {
  std::string option1;
  int option1Pos = 0;
  std::string option2;
  int option2Pos = 0;
  std::string answer;
  int answerPos = 0;
  std::string final;
  std::string colorName;
  engine::Color colorVal{0, 0, 0, 1};
  std::string instruction;
  std::string completed;

  const std::string& Key(int k) const { return k == 0 ? option1 : k == 1 ? option2 : answer; }
  int Place(int k) const { return k == 0 ? option1Pos : k == 1 ? option2Pos : answerPos; }
  void Describe(engine::Fields& f);
};

// Intermediate games 19-22: three animals on blocks, each at its own size.
struct AnimalSizeTapActivity {
  std::string option1;
  int option1Pos = 0;
  float option1Scale = 1;
  std::string option2;
  int option2Pos = 0;
  float option2Scale = 1;
  std::string answer;
  int answerPos = 0;
  float answerScale = 1;
  std::string instruction;
  std::string completed;

  const std::string& Key(int k) const { return k == 0 ? option1 : k == 1 ? option2 : answer; }
  int Place(int k) const { return k == 0 ? option1Pos : k == 1 ? option2Pos : answerPos; }
  float Scale(int k) const { return k == 0 ? option1Scale : k == 1 ? option2Scale : answerScale; }
  void Describe(engine::Fields& f);
};

// Intermediate games 40-42: an animal sound, and two animals on blocks.
struct AnimalSoundTapActivity {
  std::string option;
  int optionPos = 0;
  std::string answer;
  int answerPos = 0;
  std::string answerSound;
  std::string instruction;
  std::string completed;

  const std::string& Key(int k) const { return k == 0 ? option : answer; }
  int Place(int k) const { return k == 0 ? optionPos : answerPos; }
  void Describe(engine::Fields& f);
};

class AnimalsIntermediateSet1To4 : public AnimalTapRecords<AnimalColourTapActivity> {
 public:
  static constexpr const char* kSceneName = "AnimalsIntermediateSet1To4";
  static inline bool correct = false;
  AnimalsIntermediateSet1To4();
};

class AnimalsIntermediateSet19To22 : public AnimalTapRecords<AnimalSizeTapActivity> {
 public:
  static constexpr const char* kSceneName = "AnimalsIntermediateSet19To22";
  static inline bool correct = false;
  AnimalsIntermediateSet19To22();
};

class AnimalsIntermediateSet40To42 : public AnimalTapRecords<AnimalSoundTapActivity> {
 public:
  static constexpr const char* kSceneName = "AnimalsIntermediateSet40To42";
  static inline bool correct = false;
  AnimalsIntermediateSet40To42();
};

}  // namespace lumora
