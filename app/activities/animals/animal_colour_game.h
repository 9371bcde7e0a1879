#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/activities/animals/animal_frame.h"
#include "app/activities/animals/animal_records.h"
#include "app/activities/drag/drag_activity.h"

namespace lumora {

// The animal games coloured by dragging a paint blob onto the picture, on the drag gesture
// with the animal frame. The picture is layers: a fill layer per region (made opaque white at
// every show, tinted with the colour its blob shows at the drop), the untinted outline on top,
// and a hint mark per region in the colour it wants (hidden once the region is filled). The
// layers slide to the middle and fade at the win, and stay where they slide back to.
//
// What differs is data (`Layout`): one region with the right blob "Answer" and a distractor
// "Option", dropped on the fill layer "Question" (a release with nothing held is judged as a
// release of no blob, so it never fills the picture); or two regions with the blobs "Answer1"
// and "Answer2", each right for its own region, dropped on the outline "Question" (a release
// with nothing held does nothing), the win starting in the frame of the second right drop.
// Colour and place indices outside their lists are never read: the blob or mark keeps its tint
// and place.
class AnimalColourGame : public DragActivity {
 public:
  struct Layout {
    int regions = 1;
  };

  // --- Scene data.
  std::array<engine::GameObject*, 2> fills{};       // questionBg, or questionFill1 and 2
  engine::GameObject* questionEmpty = nullptr;      // the outline
  std::array<engine::GameObject*, 2> hints{};       // questionColor, or questionColor1 and 2
  std::array<engine::GameObject*, 2> blobs{};       // answer and option, or answerColor1 and 2
  std::vector<engine::Vec3> optionPos;
  std::vector<engine::Color> optionColors;

  void Describe(engine::Fields& f) override;

  const Layout& layout() const { return layout_; }
  // The drop target: the fill layer (one region) or the outline (two regions).
  engine::GameObject* target() const { return layout_.regions == 1 ? fills[0] : questionEmpty; }
  // Whether region r is filled in the activity shown.
  bool Filled(int r) const { return corrects_[static_cast<std::size_t>(r)]; }

 protected:
  // `corrects` are the scene class's class-wide flags of its regions.
  AnimalColourGame(const char* sceneName, bool* corrects, bool* objectClicked, Layout layout);

  // The reads of the record of activity `index` (in range).
  virtual const std::string& FillKey(int index, int region) const = 0;
  virtual const std::string& EmptyKey(int index) const = 0;
  // Blob b: 0 is region 1's (the right blob), 1 region 2's or the distractor.
  virtual int BlobPlace(int index, int blob) const = 0;
  virtual int BlobColour(int index, int blob) const = 0;
  virtual const std::string& Completed(int index) const = 0;
  virtual void DescribeSets(engine::Fields& f, int firstNumber) = 0;

  void Start() override;
  engine::Routine ShowActivity(int index) override;
  bool AllPlaced() const override;
  void ClearPlaced() override;
  engine::Routine ActivityWin() override;

 private:
  int blobCount() const { return 2; }
  int regions() const { return layout_.regions; }
  void Tint(engine::GameObject* go, int index, int blob);
  void RightDrop(engine::GameObject* piece);
  std::vector<engine::GameObject*> Layers() const;
  std::vector<engine::GameObject*> Blobs() const;

  bool* corrects_;
  bool* objectClicked_;
  Layout layout_;
  AnimalGameClass row_;
  AnimalFrame frame_;
};

// The part of a colour scene that knows its record type: Fill(region), questionEmpty,
// Place(blob), Colour(blob), instruction and completed.
template <class Record>
class AnimalColourRecords : public AnimalRecords<AnimalColourGame, Record> {
 public:
  using AnimalRecords<AnimalColourGame, Record>::At;

 protected:
  using AnimalRecords<AnimalColourGame, Record>::AnimalRecords;

  const std::string& FillKey(int index, int region) const override {
    return At(index).Fill(region);
  }
  const std::string& EmptyKey(int index) const override { return At(index).questionEmpty; }
  int BlobPlace(int index, int blob) const override { return At(index).Place(blob); }
  int BlobColour(int index, int blob) const override { return At(index).Colour(blob); }
};

// Basic games 39-42: one region, the right colour and a distractor.
struct AnimalFillActivity {
  std::string questionBg;
  std::string questionEmpty;
  int answerPos = 0;
  int answerColor = 0;
  int option2Pos = 0;
  int option2Color = 0;
  std::string instruction;
  std::string completed;

  const std::string& Fill(int) const { return questionBg; }
  int Place(int blob) const { return blob == 0 ? answerPos : option2Pos; }
  int Colour(int blob) const { return blob == 0 ? answerColor : option2Color; }
  void Describe(engine::Fields& f);
};

// Intermediate games 51-54: two regions, a blob for each.
struct AnimalTwoFillActivity {
  std::string questionFill1;
  std::string questionFill2;
  std::string questionEmpty;
  int answer1Pos = 0;
  int answer1Color = 0;
  int answer2Pos = 0;
  int answer2Color = 0;
  std::string instruction;
  std::string completed;

  const std::string& Fill(int region) const { return region == 0 ? questionFill1 : questionFill2; }
  int Place(int blob) const { return blob == 0 ? answer1Pos : answer2Pos; }
  int Colour(int blob) const { return blob == 0 ? answer1Color : answer2Color; }
  void Describe(engine::Fields& f);
};

class AnimalsBasicSet39To42 : public AnimalColourRecords<AnimalFillActivity> {
 public:
  static constexpr const char* kSceneName = "AnimalsBasicSet39To42";
  static inline bool correct = false;
  static inline bool objectClicked = false;
  AnimalsBasicSet39To42();
};

class AnimalsIntermediateSet51To54 : public AnimalColourRecords<AnimalTwoFillActivity> {
 public:
  static constexpr const char* kSceneName = "AnimalsIntermediateSet51To54";
  static inline std::array<bool, 2> corrects{};
  static inline bool objectClicked = false;
  AnimalsIntermediateSet51To54();
};

}  // namespace lumora
