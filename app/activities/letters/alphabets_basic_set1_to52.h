#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/choice/find_them_all.h"
#include "app/activities/common/activity_base.h"
#include "app/activities/common/letter_clips.h"
#include "app/activities/common/record_activity.h"
#include "app/activities/drag/drag_gesture.h"
#include "engine/core/math.h"

namespace lumora::engine {
class AudioSource;
}

namespace lumora {

inline constexpr int kAlphabetBasicTiles = 6;

// One activity; the fields of every mechanic travel in every record.
struct AlphabetBasicActivity {
  std::string act1answer, act1bg, act1bgFinal;
  int act1col = 0;
  std::string act2answer, act2option, act2bg, act2bgFinal;
  int act2col = 0;
  std::string act3question, act3optionImage, act3answer, act3option1, act3option2, act3option3,
      act3final;
  std::string act4answer, act4option1, act4option2, act4bg, act4bgFinal;
  int act4col = 0;
  std::array<std::string, kAlphabetBasicTiles> act5question;
  std::array<bool, kAlphabetBasicTiles> act5quesAns{};
  engine::Vec3 act5offset;
  std::string act5bg, act5bgFinal;
  std::string instruction, answerChar, completed;

  void Describe(engine::Fields& f);
};

// Spot the letter: each set is one letter, met in five activities, one section of the scene
// each: tap the letter; choose it beside another; drag the bubble that holds it onto a picture
// whose word starts with it; choose it among three; find every tile that shows it among six. A
// right letter is answered with its sound, the drag and the tiles with praise.
//
// The sections are a sequence of data, each played by a shared mechanic: the taps and the
// tiles by FindThemAll (a choice of letters is a find-them-all whose one tile to find is the
// right letter), the bubbles by DragGesture.
class AlphabetsBasicSet1To52 : public RecordActivity<ActivityBase, AlphabetBasicActivity> {
 public:
  static constexpr const char* kSceneName = "AlphabetsBasicSet1To52";
  static constexpr int kTiles = kAlphabetBasicTiles;

  // Class-wide answer flags: activities 1, 2 and 4 answered, tile k of activity 5 found (or
  // not to be found), activity 5 complete.
  static inline bool correct1 = false;
  static inline bool correct2 = false;
  static inline bool correct4 = false;
  static inline bool correct5 = false;
  static inline std::array<bool, kTiles> correct5p{};

  // --- Scene data.
  std::string alphabetsPronunciationLabel;
  std::vector<engine::Color> optionColors;
  std::array<engine::GameObject*, 5> sections{};  // act1section ... act5section
  engine::GameObject* act1answerBg = nullptr;
  engine::GameObject* act1answer = nullptr;
  engine::GameObject* act2answerBg = nullptr;
  engine::GameObject* act2answer = nullptr;
  engine::GameObject* act2optionBg = nullptr;
  engine::GameObject* act2option = nullptr;
  std::vector<engine::Vec3> act2optionPos;
  engine::GameObject* act3question = nullptr;
  // The four bubbles (the right one first) and their letters, which follow them.
  std::array<engine::GameObject*, 4> act3bubbles{};
  std::array<engine::GameObject*, 4> act3letters{};
  std::vector<engine::Vec3> act3optionPos;
  engine::GameObject* act4answerBg = nullptr;
  engine::GameObject* act4answer = nullptr;
  engine::GameObject* act4option1Bg = nullptr;
  engine::GameObject* act4option1 = nullptr;
  engine::GameObject* act4option2Bg = nullptr;
  engine::GameObject* act4option2 = nullptr;
  std::vector<engine::Vec3> act4optionPos;
  std::array<engine::GameObject*, kTiles> act5questionBg{};
  std::array<engine::GameObject*, kTiles> act5question{};
  std::vector<engine::Vec3> act5optionPos;

  // --- State.
  LetterClips alphabetsPronunciation;
  engine::AudioSource* audioSource = nullptr;
  engine::SpritePtr act3bgFinal;
  engine::SpritePtr act5bgFinal;
  // The drag of the bubbles: whether a bubble is held, and the name picked up (cleared when
  // the bubble is put back or placed), as the gesture last left them.
  DragGesture drag{*this, round};
  bool objectClicked = false;
  std::string optionObjectName;

  AlphabetsBasicSet1To52();

  void Describe(engine::Fields& f) override;

  // Plays the clip of a letter on the scene's own audio source (see LetterClips::SlotOf).
  void PlayAlphabetAudio(const std::string& alphabet);

 protected:
  void Start() override;
  void Update() override;
  std::string InstructionOf(int index) const override;
  engine::Routine ShowActivity(int index) override;

 private:
  static constexpr int kSections = 5;

  // One section of the set: its objects and what its mechanic plays it by.
  struct Section {
    enum class Mechanic { kTap, kDrag, kFind };
    Mechanic mechanic = Mechanic::kTap;
    engine::GameObject* root = nullptr;  // act<N>section, active while its activity runs
    // The letters in record order (the right one first), the record fields they show and the
    // colour index they take, and the tile or bubble under each (nullptr: none).
    std::vector<engine::GameObject*> letters;
    std::vector<std::string Activity::*> keys;
    int Activity::*colour = nullptr;
    std::vector<engine::GameObject*> backgrounds;
    std::vector<engine::Vec3>* places = nullptr;  // shuffled for each show; none: letters stay
    engine::GameObject* picture = nullptr;        // the drag's target
    bool* answered = nullptr;                     // the class-wide flag of a tap's answer
    FindThemAll* judge = nullptr;                 // taps and tiles
    // The win: the letters fade to this state, their backgrounds too if they leave with them;
    // the praise clip by activity index (-1: the set's letter).
    int leavingFade = 0;
    bool backgroundsLeave = false;
    int praise = -1;
    bool spokenWithLetter = true;  // the instruction ends with the letter

    // What takes presses once the section is shown: the picture and the bubbles of the drag,
    // the letters of the others.
    std::vector<engine::GameObject*> Pickables() const;
    std::vector<engine::GameObject*> Leaving() const;
  };

  void LaySections();
  const Section* ActiveSection() const;
  // A tap through the section's judge, and its win in the frame it is complete.
  void Judge(Section& section);
  void BeginWin();
  engine::Routine ActivityWin();

  // Loads a letter onto the object, tinted by its colour index (none when -1 or out of
  // range), and fades it in.
  engine::Routine ShowLetter(engine::GameObject* go, const std::string& key, int colour);
  // One picture on every tile or bubble of a section, faded in.
  engine::Routine ShowOnAll(const std::vector<engine::GameObject*>& objects,
                            const std::string& key);
  // The letters of a tap section in a row: letter k (with its tile) moves to place k and shows
  // its key, one after another.
  engine::Routine ShowRow(const Section& section, const Activity& a);
  engine::Routine ShowBubbles(const Activity& a);
  engine::Routine ShowTiles(const Activity& a);
  std::vector<engine::GameObject*> ScaledObjects() const;
  static void ClearFlags();

  std::array<std::array<bool, 3>, 3> tapFound_{};  // the letters of activities 1, 2 and 4
  std::array<FindThemAll, 3> taps_;
  FindThemAll tiles_;
  std::array<Section, kSections> sequence_;
};

}  // namespace lumora
