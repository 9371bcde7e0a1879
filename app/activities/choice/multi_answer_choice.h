#pragma once

#include <string>
#include <vector>

#include "app/activities/choice/find_them_all.h"
#include "app/activities/common/activity_base.h"
#include "app/activities/common/record_activity.h"

namespace lumora {

// Find them all: N option pictures, each on a background or standing alone; a tap on a flagged
// option marks it found (its collider goes off and the level shows it found: by default its
// background takes the found picture), a tap on any other shakes it and sounds. The activity is won
// in the frame in which every option is found or needs no tap. The display and the win are the
// level's own.
//
// The flags are the scene class's, class-wide, and outlive the scene. Every display clears
// them before the options can be hit, then marks the options that need no tap, so a run left
// early or a late replay never counts for the next activity. Right answers are taken while the
// activity waits (from the colliders going on to the win); wrong taps during the win still
// shake and sound.
class MultiAnswerChoice : public ActivityBase {
 public:
  std::vector<engine::GameObject*> optionBgs;  // option1Bg ...: the backgrounds (or none)
  std::vector<engine::GameObject*> options;    // option1 ...: pictures named "Option1" ...
  std::vector<engine::Vec3> optionPos;         // the option places, shuffled for each display
  engine::SpritePtr finalBg;                   // the found-answer background

  // Replayed answers (the mirroring receiver calls these); they send nothing. A replayed right
  // answer is trusted whatever the local record says.
  void Option1Correct() { Replay(0, true); }
  void Option2Correct() { Replay(1, true); }
  void Option3Correct() { Replay(2, true); }
  void Option4Correct() { Replay(3, true); }
  void Option5Correct() { Replay(4, true); }
  void Option6Correct() { Replay(5, true); }
  void Option1Wrong() { Replay(0, false); }
  void Option2Wrong() { Replay(1, false); }
  void Option3Wrong() { Replay(2, false); }
  void Option4Wrong() { Replay(3, false); }
  void Option5Wrong() { Replay(4, false); }
  void Option6Wrong() { Replay(5, false); }

  int optionCount() const { return static_cast<int>(options.size()); }

 protected:
  // `count` options, on backgrounds or not; `correct` and `found` (count flags) are the scene
  // class's own.
  MultiAnswerChoice(std::string sceneName, int count, bool* correct, bool* found,
                    bool backgrounds = true);

  // The records of the set being played (MultiAnswerRecords supplies them): the set lists, and
  // record `index`'s option k: its picture key, whether it is to be found, and the key of the
  // picture it shows once found ("" for none).
  virtual void DescribeSets(engine::Fields& f) = 0;
  virtual const std::string& OptionKey(int index, int k) const = 0;
  virtual bool OptionRight(int index, int k) const = 0;
  virtual const std::string& OptionFinalKey(int index, int k) const = 0;
  // The level's win sequence, started in the frame the activity is won.
  virtual engine::Routine ActivityWin() = 0;
  // How option k shows that it was found; by default its background takes the found picture.
  virtual void ShowFound(int k);
  // What a wrong answer on option k shows beyond its sound and the option's shake (nothing by
  // default).
  virtual void ShowWrong(int k) {}

  // Declares option1Bg (with backgrounds), option1, option2Bg, ... in order.
  void DescribeOptions(engine::Fields& f);
  // The objects the resolution scaling takes: every background and picture, in field order.
  std::vector<engine::GameObject*> OptionObjects() const;
  bool hasBackgrounds() const { return !optionBgs.empty(); }

  void Start() override;
  void Update() override;

  // The first part of every display: nothing counts as found and nothing can be hit until the
  // new pictures are in place.
  void BeginDisplay();
  // Places option k and its background (fading the background in if asked) and loads its
  // picture. An option the record does not flag needs no tap and counts as found at once.
  engine::Routine ShowOption(int index, int k, engine::Vec3 at, bool fadeBackground);
  // The end of every display: the found picture (unless the key is ""), the loading display
  // goes, a new instruction is spoken, and the options can be hit: answers are taken from now
  // on.
  engine::Routine FinishDisplay(const std::string& foundKey, const std::string& instruction);

 private:
  void Replay(int k, bool right);
  void Answer(ActivityRound::Origin origin, int k, bool right);

  FindThemAll judge_;
};

// The part of a find-them-all scene that knows its record type: the reads of its options.
// Record has Option(k), Answer(k) and instruction, and may have Final(k); Base is the level's
// display (MultiAnswerChoice or one derived from it).
template <class Record, class Base = MultiAnswerChoice>
class MultiAnswerRecords : public RecordActivity<Base, Record> {
 protected:
  using RecordActivity<Base, Record>::RecordActivity;

  const std::string& OptionKey(int index, int k) const override {
    return this->At(index).Option(k);
  }
  bool OptionRight(int index, int k) const override { return this->At(index).Answer(k); }
  const std::string& OptionFinalKey(int index, int k) const override {
    return record::FinalOf(this->At(index), k);
  }
};

}  // namespace lumora
