/*
 * Runs a two-box sorting scene in which a drop is judged by object names alone. The constructor
 * fills the drag settings with a test that turns the held name into a picture index and the index
 * into a box. A drop that passes goes through the rightDrop hook to Place, which sets the
 * picture's flag in the class-wide `correct`. AllPlaced reads those flags, both to shut the input
 * guard and to tell when the activity is complete. ShowActivity fills the scene and ActivityWin
 * empties it again before the next activity.
 */
#include "app/activities/bodyparts/body_parts_sorting.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace lumora {

namespace {

// The box picture k (0-based) belongs in.
const char* BoxOf(int k) { return k < 3 ? "LeftBoxBg" : "RightBoxBg"; }

// Turns "Option1" to "Option6" into 0 to 5; any other name, "Option7" or a box among them, gives
// -1.
int PictureIndex(const std::string& name) {
  for (int k = 0; k < BodyParts2::kPictures; ++k) {
    if (name == "Option" + std::to_string(k + 1)) return k;
  }
  return -1;
}

}  // namespace

void BodyPartsSortActivity::Describe(engine::Fields& f) {
  for (int k = 0; k < kBodyPartsSortPictures; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Field names count from 1 while the arrays count from 0: k = 0 reads "option1" and "op1Left".
    const std::string n = std::to_string(k + 1);
    f.Field("option" + n, option[i]).Field("op" + n + "Left", left[i]);
  }
  f.Field("quesTextLeft", quesTextLeft).Field("quesTextRight", quesTextRight);
  f.Field("instruction", instruction);
}

BodyParts2::BodyParts2() : RecordActivity(kSceneName) {
  RegisterFlagReset(&correct, [] { correct.fill(false); });
  auto& s = drag.settings;
  s.excluded = {"LeftBoxBg", "RightBoxBg"};
  s.targets = {"LeftBoxBg", "RightBoxBg"};
  s.dropTest = [](const std::string& held, engine::GameObject*, engine::GameObject& hit) {
    const int k = PictureIndex(held);
    // The k >= 0 check has to come first, because BoxOf(-1) would answer with the left box.
    // "Option4" gives k = 3 and so passes only on "RightBoxBg".
    return k >= 0 && hit.name() == BoxOf(k);
  };
  // The sixth placement shuts dragging at once, and it stays shut until the flags are cleared.
  s.inputGuard = [this] { return InputOpen() && !AllPlaced(); };
  s.wrongTarget = DragGesture::Feedback::kSoundThenShake;
  s.otherObject = DragGesture::Feedback::kSound;
  s.nothing = DragGesture::Feedback::kNone;
  s.nothingHeld = DragGesture::NothingHeld::kJudge;
  drag.hooks.rightDrop = [this](engine::GameObject* picture, engine::GameObject&) {
    if (picture) Place(*picture);
  };
}

void BodyParts2::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("leftBoxBg", leftBoxBg).Field("rightBoxBg", rightBoxBg);
  for (int k = 0; k < kPictures; ++k) {
    f.Field("option" + std::to_string(k + 1), options[static_cast<std::size_t>(k)]);
  }
  f.Field("boxBg", boxBg).Field("optionPos", optionPos).Field("finalPos", finalPos);
  DescribeSets(f);
  f.Field("questionTextLeft", questionTextLeft).Field("questionTextRight", questionTextRight);
}

void BodyParts2::Start() { StartScene(All(), {&optionPos, &finalPos}); }

engine::Routine BodyParts2::ShowActivity(int index) {
  BeginDisplay(optionPos);
  if (!HasActivity(index) || optionPos.size() < kPictures) co_return;
  // A copy, so the record stays valid in this coroutine across the waits below.
  const Activity activity = At(index);
  if (instructionText) instructionText->text = activity.instruction;
  if (questionTextLeft) questionTextLeft->text = activity.quesTextLeft;
  if (questionTextRight) questionTextRight->text = activity.quesTextRight;
  ShowLabels(true);
  const std::vector<engine::GameObject*> boxes{leftBoxBg, rightBoxBg};
  engine::SpritePtr sprite;
  co_await Load(boxBg, sprite);
  // Without a box picture the boxes are neither changed nor faded in, and the activity goes on.
  if (sprite) {
    SetSpriteList(boxes, sprite);
    SetFadingListState(boxes, 1);
  }
  for (int k = 0; k < kPictures; ++k) {
    const auto i = static_cast<std::size_t>(k);
    co_await PlaceAndLoad(options[i], optionPos, k, activity.option[i]);
  }
  // Reached only after every picture's load has been awaited, so answers open on a complete scene.
  co_await OpenForAnswers(activity.instruction, All());
}

// Flags the picture, then switches its collider off, then moves it: "Option4" goes to finalPos[3].
// A name that is no picture changes nothing.
void BodyParts2::Place(engine::GameObject& picture) {
  const int k = PictureIndex(picture.name());
  if (k < 0) return;
  const auto i = static_cast<std::size_t>(k);
  correct[i] = true;
  SetColliderState(&picture, false);
  // A place the scene data does not give leaves the picture where it was let go.
  if (i < finalPos.size()) picture.transform().SetPosition(finalPos[i]);
}

// Takes two seconds in all (1 + 0.5 + 0.25 + 0.25). The labels are hidden separately because All()
// holds only the boxes and pictures.
engine::Routine BodyParts2::ActivityWin() {
  StopSpeech();
  PlayActivityWinAudio();
  co_await engine::Seconds(1);
  ActivityDoneAudio(currentActivity);
  co_await engine::Seconds(0.5);
  ShowConfetti({0, 0, 1});
  co_await engine::Seconds(0.25);
  SetFadingListState(All(), 0);
  ShowLabels(false);
  co_await engine::Seconds(0.25);
  NextActivity();
}

bool BodyParts2::AllPlaced() const {
  return std::all_of(correct.begin(), correct.end(), [](bool p) { return p; });
}

void BodyParts2::ShowLabels(bool on) {
  for (engine::Text* label : {questionTextLeft, questionTextRight}) {
    if (label) label->gameObject().SetActive(on);
  }
}

// Boxes first, then pictures 1 to 6; a field that was never assigned stays in the list as null.
std::vector<engine::GameObject*> BodyParts2::All() const {
  std::vector<engine::GameObject*> all{leftBoxBg, rightBoxBg};
  all.insert(all.end(), options.begin(), options.end());
  return all;
}

}  // namespace lumora
