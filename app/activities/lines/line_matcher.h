#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/activities/common/activity_base.h"
#include "app/activities/common/record_activity.h"
#include "engine/core/math.h"

namespace lumora::engine {
class WorldPointer;
}

namespace lumora {

// Where a line may begin.
enum class LineStartRule {
  kOwnItems,   // on either item of a line: that line is drawn
  kAnyObject,  // on any object of the scene: line 1 is drawn (one-line scenes with targets)
};

// One step of showing an activity: an item moves to its place and its picture is loaded by the
// record's key of the same step.
struct LineLoadStep {
  int item = 0;   // index into the items
  int list = -1;  // index of the place list, or -1: the item keeps its scene place
  int entry = 0;  // the entry of that list (the record's own index where it gives one)
  // A load that only keeps its picture as line K's final picture (0-based), put on the line's
  // question when the line is finished; -1: an item's picture.
  int finalOf = -1;
  // The pictures that show the loaded picture, as indices into the setup's pictureFields
  // (empty: the item itself). The item still takes its place.
  std::vector<int> pictures;
  // The key given by the scene in this entry of the setup's keyFields, or -1: the record's
  // next key. A step with a scene key takes none of the record's keys, so those go to the
  // other steps in order.
  int keyField = -1;
};

// What a line scene is, as data: its items and lines, how an activity is laid out and loaded,
// and what its win does. Every scene class of the line families is one of these.
struct LineSetup {
  // The scene fields of the items, in the order of scaling, colliders and fades.
  std::vector<std::string> itemFields;
  // Per line (line K = entry K-1): its question and its answer, as indices into the items.
  std::vector<std::pair<int, int>> lineItems;
  // The scene fields of the place lists; each is shuffled at every show, in this order, unless
  // listed in fixedLists.
  std::vector<std::string> placeLists;
  std::vector<int> fixedLists;
  // The load table, in the order of the record's picture keys.
  std::vector<LineLoadStep> loads;
  // Scene objects that show pictures on an item but are not items (they lie on the item and
  // move with it), by scene field; load steps name them by index.
  std::vector<std::string> pictureFields;
  // Scene fields that hold picture keys the scene gives for every activity (a board's
  // backgrounds, a sign); load steps name them by index.
  std::vector<std::string> keyFields;
  // Every item takes the place of its load steps before the first picture loads; otherwise
  // each moves just before its own load.
  bool placeBeforeLoads = false;
  LineStartRule start = LineStartRule::kOwnItems;
  // Items that begin line 1 too, though no line ends on them (a distractor that starts a line).
  std::vector<int> alsoStartLine1;
  // A finished line switches off every item's collider, not only its own two.
  bool finishLocksAllItems = false;
  // A wrong drop shakes the object it ended on.
  bool shakeWrongDrop = false;
  // Absolute item scales set at every show, before a record's size factors apply (empty: the
  // scene's scales stay).
  std::vector<engine::Vec3> showScales;
  // The win: confetti at this point, or level with an item (index, -1 for the point); the wait
  // from the win chime to the praise, the wait after the praise, the wait after the fade; the
  // lines rest before the set's win.
  int confettiAtItem = -1;
  engine::Vec3 confettiAt{0, 0, 0};
  double chimeWait = 0;
  double praiseWait = 0.25;
  double fadeWait = 0.25;
  bool restLinesAtSetWin = false;
  // The items and place lists are scaled by the screen's resolution factor once.
  bool scaleForResolution = true;
  // The gate closes with the activity's last line and stays closed, every line staying
  // finished, until the next show clears the flags; otherwise input stays open during a win.
  bool closedThroughWin = false;
  // A frame's release is judged before its hold redraws the line.
  bool releaseBeforeHold = false;
  // The lines' steps go to the mirroring peer.
  bool sendsTexts = true;
  // The scene field that holds the label of the scene's pictures (empty: the common `label`).
  std::string labelField;
  // Pictures behind items: at every show, before the items load, the picture keyed by the scene
  // field backdropKeyField goes on each object of backdropFields and fades in (a failed load
  // leaves them as they are). They keep their places, take no pointer and fade out with the
  // items at a win.
  std::string backdropKeyField;
  std::vector<std::string> backdropFields;
  // The win opens with the win chime.
  bool winChime = true;
  // Boxes lying under items, as {box, item} indices into the items. A box goes wherever the
  // show places its item (x and y; it keeps its own depth), whether or not the item's picture
  // loads, and takes the activity's box picture where the record asks for it.
  std::vector<std::pair<int, int>> boxes;
};

// The class-wide answer flags of a line scene class: the input gate and, per line, its
// right flag and its drawing flag (arrays of one entry per line). A one-line scene may pass its
// gate as its line's right flag; without a gate, input pauses while every line is joined (until
// the win check of that frame).
struct LineFlags {
  bool* gate = nullptr;
  bool* right = nullptr;
  bool* drawing = nullptr;
};

// The line-matching activity: items joined in pairs by lines drawn with a finger. A press on an
// item begins its line, the line follows the pointer while it is held, and the release judges
// it: on the partner the line turns green and its items lock, on a wrong object every open line
// collapses with one wrong sound, over nothing every open line collapses silently. The activity
// is won in the frame its last line is finished, and the set after its last activity.
//
// Every answer comes in through the activity round: a line's End, local or replayed, counts only
// while the activity waits and the line's items take taps, so a late End never starts a second
// win. The flags are cleared before the colliders go on, so a line joined at once counts. The
// start, draw, discard and reset of a line are applied whenever the scene runs. Input stays
// open during a win: a release over nothing then rests the green lines.
//
// Each local step goes to the peer: "Line<K>Start:x,y", "Line<K>Draw:x,y", "Line<K>End",
// "Line<K>Discard", "Line<K>Reset" behind "_Playing:<class>_". The public handlers replay them.
class LineMatcher : public ActivityBase {
 public:
  // The line and its start and end markers.
  struct Line {
    engine::GameObject* line = nullptr;
    engine::GameObject* startMarker = nullptr;
    engine::GameObject* endMarker = nullptr;
    engine::Vec2 start;  // where the line begins
  };

  engine::Color greenLine{0.153f, 0.682f, 0.376f, 1};  // a finished line and its markers
  engine::Color blueLine{0.184f, 0.502f, 0.929f, 1};   // an open line and its start marker
  std::vector<engine::GameObject*> items;
  std::vector<engine::GameObject*> pictures;  // the setup's pictureFields, in order
  std::vector<std::string> sceneKeys;         // the setup's keyFields, in order
  std::vector<Line> lines;
  std::vector<std::vector<engine::Vec3>> places;  // the place lists, in setup order
  std::vector<engine::GameObject*> backdrops;     // the setup's backdrop objects
  std::string backdropKey;                        // their picture
  std::string optionObjectName;                   // the name the last press on an object hit
  engine::Vec2 startMousePos;                     // where that press was
  engine::Vec2 mousePos;                          // the pointer on the last drag frame

  void Describe(engine::Fields& f) override;

  int lineCount() const { return static_cast<int>(lines.size()); }
  const LineSetup& setup() const { return setup_; }
  // Line k (0-based): finished, being drawn, its two points.
  bool Finished(int k) const { return flags_.right[k]; }
  bool Drawing(int k) const { return flags_.drawing[k]; }
  engine::Vec3 Point(int k, int end) const;
  // The question and the answer item of line k.
  engine::GameObject* Question(int k) const;
  engine::GameObject* Answer(int k) const;

  // Replays of the peer's steps on line k (0-based); they send nothing. A start and a draw act
  // whatever the local state; an end is judged like a local one on the partner (the length of
  // the line) and taken only while a local one would be.
  void LineStart(int k, engine::Vec2 point);
  void LineDraw(int k, engine::Vec2 point);
  void LineEnd(int k);
  void LineDiscard(int k);
  void LineReset(int k);

  // The same by the names the texts use; a line the scene lacks does nothing.
  void Line1Start(engine::Vec2 p) { LineStart(0, p); }
  void Line2Start(engine::Vec2 p) { LineStart(1, p); }
  void Line3Start(engine::Vec2 p) { LineStart(2, p); }
  void Line4Start(engine::Vec2 p) { LineStart(3, p); }
  void Line1Draw(engine::Vec2 p) { LineDraw(0, p); }
  void Line2Draw(engine::Vec2 p) { LineDraw(1, p); }
  void Line3Draw(engine::Vec2 p) { LineDraw(2, p); }
  void Line4Draw(engine::Vec2 p) { LineDraw(3, p); }
  void Line1End() { LineEnd(0); }
  void Line2End() { LineEnd(1); }
  void Line3End() { LineEnd(2); }
  void Line4End() { LineEnd(3); }
  void Line1Discard() { LineDiscard(0); }
  void Line2Discard() { LineDiscard(1); }
  void Line3Discard() { LineDiscard(2); }
  void Line4Discard() { LineDiscard(3); }
  void Line1Reset() { LineReset(0); }
  void Line2Reset() { LineReset(1); }
  void Line3Reset() { LineReset(2); }
  void Line4Reset() { LineReset(3); }

 protected:
  LineMatcher(std::string sceneName, LineSetup setup, LineFlags flags);

  // The current record's picture key and size factor of load step s (no factor: as loaded).
  virtual const std::string& PictureKey(int index, int step) const = 0;
  virtual std::optional<float> SizeFactor(int index, int step) const { return std::nullopt; }
  // The current record's own place index for load step s (none: the step's entry).
  virtual std::optional<int> PlaceIndex(int index, int step) const { return std::nullopt; }
  // The colour load step s's picture is tinted with (none: its own colours).
  virtual std::optional<engine::Color> PictureTint(int index, int step) const {
    return std::nullopt;
  }
  // The current record's box picture ("" for none), and whether box b (an entry of the
  // setup's boxes) takes it.
  virtual std::string BoxKey(int index) const { return {}; }
  virtual bool BoxTakesPicture(int index, int box) const { return true; }

  // Hooks for what a scene does its own way. A line was finished (locally or by a replay).
  virtual void OnJoin(int k) {}
  // The win of an activity, begun in the frame its last line is finished. The default praises,
  // fades the items and goes on to the next activity or the set's win, as the setup says.
  virtual engine::Routine ActivityWin();

  const std::string& PicturesLabel() const override;
  void Start() override;
  void Update() override;
  engine::Routine ShowActivity(int index) override;

  // The lines at rest: no points, blue, markers hidden.
  void RestLines();
  // The end of a win: the lines rest before the set's win when the setup says so, then the
  // next activity or the set's win.
  void EndWin();

 private:
  engine::WorldPointer& pointer() const;
  int LineOfPress(const engine::GameObject& hit) const;
  void Place(int index, int step, int recordKey);
  std::string SceneKey(const LineLoadStep& step) const;
  int LineOfPair(std::string_view pressed, std::string_view released) const;
  void Press(engine::GameObject* hit, engine::Vec2 at);
  void Drag(engine::Vec2 at);
  void Release(engine::GameObject* hit);
  void End(ActivityRound::Origin origin, int k, engine::GameObject* on);
  void Finish(int k);
  void Collapse(int k);
  void SetPoints(int k, engine::Vec3 a, engine::Vec3 b);
  void PlaceBoxesOf(int item, engine::Vec3 at);
  engine::Routine ShowBoxes(int index);
  void ClearDrawing();
  void WinCheck();
  std::string Action(int k, std::string_view what) const;
  bool Open(int k) const { return !flags_.right[k]; }
  bool AllJoined() const;
  bool InputPaused() const { return flags_.gate ? *flags_.gate : AllJoined(); }
  bool ValidLine(int k) const { return k >= 0 && k < lineCount(); }

  LineSetup setup_;
  LineFlags flags_;
  std::vector<engine::SpritePtr> finals_;  // per line, the final picture last loaded
  std::string ownLabel_;                   // the label of the setup's labelField
};

// The part of a line scene that knows its record type: the record's keys. Record has
// Key(step) and instruction, and may have Factor(step) and Place(step).
template <class Record>
class LineMatcherOf : public RecordActivity<LineMatcher, Record> {
 public:
  void Describe(engine::Fields& f) override {
    LineMatcher::Describe(f);
    this->DescribeSets(f);
  }

 protected:
  using RecordActivity<LineMatcher, Record>::RecordActivity;

  const std::string& PictureKey(int index, int step) const override {
    return this->At(index).Key(step);
  }
  std::optional<float> SizeFactor(int index, int step) const override {
    return record::Factor(this->At(index), step);
  }
  std::optional<int> PlaceIndex(int index, int step) const override {
    return record::Place(this->At(index), step);
  }
};

}  // namespace lumora
