/*
 * Plays the games where a paint blob is dragged onto a picture to colour it, with one or two
 * regions chosen by the layout. A show resets the fills to white, loads the pictures, tints the
 * hints and blobs from the record and only then turns the colliders on. A right drop copies the
 * blob's colour to its region and sets that region's flag, which AllPlaced reads; the win runs the
 * frame's praise and long win, then moves to the next activity. The flags are static members of
 * the scene classes, reached here through pointers.
 */
#include "app/activities/animals/animal_colour_game.h"

#include <algorithm>

#include "app/activities/common/animal_game_table.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

namespace {
constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};

engine::SpriteRenderer* RendererOf(engine::GameObject* go) {
  return go ? go->Get<engine::SpriteRenderer>() : nullptr;
}
}  // namespace

void AnimalFillActivity::Describe(engine::Fields& f) {
  f.Field("questionBg", questionBg).Field("questionEmpty", questionEmpty);
  f.Field("answerPos", answerPos).Field("answerColor", answerColor);
  f.Field("option2Pos", option2Pos).Field("option2Color", option2Color);
  f.Field("instruction", instruction).Field("completed", completed);
}

void AnimalTwoFillActivity::Describe(engine::Fields& f) {
  f.Field("questionFill1", questionFill1).Field("questionFill2", questionFill2);
  f.Field("questionEmpty", questionEmpty);
  f.Field("answer1Pos", answer1Pos).Field("answer1Color", answer1Color);
  f.Field("answer2Pos", answer2Pos).Field("answer2Color", answer2Color);
  f.Field("instruction", instruction).Field("completed", completed);
}

AnimalColourGame::AnimalColourGame(const char* sceneName, bool* corrects, bool* objectClicked,
                                   Layout layout)
    : DragActivity(sceneName),
      corrects_(corrects),
      objectClicked_(objectClicked),
      layout_(layout),
      frame_(*this, row_) {
  const int n = regions();
  // The reset holds the flag pointers and the count by value, not this, so it does not depend on
  // the scene object still existing.
  RegisterFlagReset(corrects_, [corrects, objectClicked, n] {
    std::fill(corrects, corrects + n, false);
    *objectClicked = false;
  });
  DragGesture::Settings& s = drag.settings;
  s.excluded = {"Question"};
  if (n == 1) {
    s.rightDrops = {{"Answer", "Question"}};
    // A release with no blob held is judged as one of no blob: never a right drop.
    s.nothingHeld = DragGesture::NothingHeld::kJudge;
  } else {
    // Both blobs share one target name, so the target cannot tell which region is meant; RightDrop
    // works that out from the piece.
    s.rightDrops = {{"Answer1", "Question"}, {"Answer2", "Question"}};
    s.nothingHeld = DragGesture::NothingHeld::kIgnore;
  }
  s.wrongTarget = DragGesture::Feedback::kSound;
  s.otherObject = DragGesture::Feedback::kSound;
  s.nothing = DragGesture::Feedback::kNone;
  drag.hooks.pickedUp = [this](engine::GameObject&) { *objectClicked_ = true; };
  drag.hooks.rightDrop = [this](engine::GameObject* piece, engine::GameObject&) {
    RightDrop(piece);
  };
  drag.hooks.wrongDrop = [this](engine::GameObject*, engine::GameObject*) {
    *objectClicked_ = false;
  };
}

void AnimalColourGame::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("animalClass", row_);
  if (regions() == 1) {
    f.Field("questionBg", fills[0]).Field("questionEmpty", questionEmpty);
    f.Field("questionColor", hints[0]).Field("answer", blobs[0]).Field("option", blobs[1]);
  } else {
    f.Field("questionFill1", fills[0]).Field("questionFill2", fills[1]);
    f.Field("questionEmpty", questionEmpty);
    f.Field("questionColor1", hints[0]).Field("questionColor2", hints[1]);
    f.Field("answerColor1", blobs[0]).Field("answerColor2", blobs[1]);
  }
  f.Field("optionPos", optionPos).Field("optionColors", optionColors);
  DescribeSets(f, (range.first - 1) % kAnimalGamesPerLevel + 1);
}

void AnimalColourGame::Start() { StartScene({}, {}); }  // nothing is scaled for the screen

// Looks at the first regions() flags and no further: in the one-region game corrects_ points at a
// single bool.
bool AnimalColourGame::AllPlaced() const {
  return std::all_of(corrects_, corrects_ + regions(), [](bool filled) { return filled; });
}

void AnimalColourGame::ClearPlaced() { std::fill(corrects_, corrects_ + regions(), false); }

engine::Routine AnimalColourGame::ShowActivity(int index) {
  std::vector<engine::Vec3> unshuffled;  // the blobs' places come from the record
  BeginDisplay(unshuffled);
  *objectClicked_ = false;
  if (!HasActivity(index)) co_return;  // no list: the loading display stays, Back leaves
  for (engine::GameObject* go : Layers()) go->SetActive(true);
  for (int r = 0; r < regions(); ++r) hints[static_cast<std::size_t>(r)]->SetActive(true);
  for (engine::GameObject* go : Blobs()) go->SetActive(true);
  // The last right drop tinted the fill, and a leftover tint would colour the new picture before
  // any drop.
  for (int r = 0; r < regions(); ++r) {
    if (auto* fill = RendererOf(fills[static_cast<std::size_t>(r)])) fill->color = kOpaqueWhite;
  }
  const std::string instruction = InstructionOf(index);
  if (instructionText && row_.writesInstruction) instructionText->text = instruction;
  for (int r = 0; r < regions(); ++r) {
    co_await LoadPicture(fills[static_cast<std::size_t>(r)], FillKey(index, r));
  }
  co_await LoadPicture(questionEmpty, EmptyKey(index));
  for (int r = 0; r < regions(); ++r) {
    engine::GameObject* hint = hints[static_cast<std::size_t>(r)];
    // Hint r takes the colour of blob r, the right one for that region. Tint writes the whole
    // colour, alpha included, so the fade state is set after it.
    Tint(hint, index, r);
    SetFadingState(hint, 1);
  }
  for (int b = 0; b < blobCount(); ++b) {
    engine::GameObject* blob = blobs[static_cast<std::size_t>(b)];
    const int place = BlobPlace(index, b);
    // With three places, 0 to 2 are used, while -1 or 3 fail the test.
    if (place >= 0 && place < static_cast<int>(optionPos.size())) {
      blob->transform().SetPosition(optionPos[static_cast<std::size_t>(place)]);
    }  // an index outside the list leaves the blob where it stands
    Tint(blob, index, b);
    SetFadingState(blob, 1);
  }
  StopLoadingPlaying();
  InitFinished();
  SpeakNew(instruction);
  // No region of an earlier activity counts, and one filled from now on is kept.
  ClearPlaced();
  std::vector<engine::GameObject*> takers = Blobs();
  takers.push_back(target());
  // RightDrop turned colliders off in the last activity; they come back on only now, with the
  // pictures loaded and the flags cleared.
  SetColliderListState(takers, true);
  round.OpenAnswers();
  co_await engine::Seconds(0.25);
  HideConfetti();
}

void AnimalColourGame::Tint(engine::GameObject* go, int index, int blob) {
  const int c = BlobColour(index, blob);
  if (c < 0 || c >= static_cast<int>(optionColors.size())) return;  // keeps its tint
  if (auto* r = RendererOf(go)) r->color = optionColors[static_cast<std::size_t>(c)];
}

void AnimalColourGame::RightDrop(engine::GameObject* piece) {
  const auto found = std::find(blobs.begin(), blobs.end(), piece);
  if (!piece || found == blobs.end()) return;
  const auto b = static_cast<std::size_t>(found - blobs.begin());
  // With two regions a blob's index is also its region's, so blobs[1] fills region 1. With one
  // region the flag and the fill are at 0.
  const std::size_t region = regions() == 1 ? 0 : b;
  corrects_[region] = true;
  // The region takes the colour the blob shows now.
  auto* fill = RendererOf(fills[region]);
  auto* shown = RendererOf(piece);
  // Copied from the renderer and not from the record, so a blob whose colour index was out of
  // range still passes on the tint it shows.
  if (fill && shown) fill->color = shown->color;
  hints[region]->SetActive(false);
  // One region means the activity is solved, so both blobs and the target stop taking presses.
  // With two, only the placed blob goes off, since the outline must still take the other one.
  if (regions() == 1) {
    std::vector<engine::GameObject*> off = Blobs();
    off.push_back(fills[0]);
    SetColliderListState(off, false);
  } else {
    SetColliderState(piece, false);
  }
  piece->SetActive(false);
}

engine::Routine AnimalColourGame::ActivityWin() {
  engine::GameObject* at =
      row_.ConfettiPlace() == AnimalGameClass::Confetti::kOutline ? questionEmpty : fills[0];
  frame_.Praise(at->transform().position(),
                HasCurrent() ? Completed(currentActivity) : std::string());
  std::vector<engine::GameObject*> others;
  for (int r = 0; r < regions(); ++r) others.push_back(hints[static_cast<std::size_t>(r)]);
  for (engine::GameObject* go : Blobs()) others.push_back(go);
  co_await frame_.LongWin(Layers(), others);
  NextActivity();
}

std::vector<engine::GameObject*> AnimalColourGame::Layers() const {
  // Stopping at regions() keeps the unused second fill, null in a one-region scene, out of the
  // list.
  std::vector<engine::GameObject*> layers(fills.begin(), fills.begin() + regions());
  layers.push_back(questionEmpty);
  return layers;
}

std::vector<engine::GameObject*> AnimalColourGame::Blobs() const {
  return {blobs.begin(), blobs.end()};
}

// The region count must match the number of flags behind the pointer: one bool here, an array of
// two below.
AnimalsBasicSet39To42::AnimalsBasicSet39To42()
    : AnimalColourRecords(kSceneName, &correct, &objectClicked, {.regions = 1}) {}

AnimalsIntermediateSet51To54::AnimalsIntermediateSet51To54()
    : AnimalColourRecords(kSceneName, corrects.data(), &objectClicked, {.regions = 2}) {}

}  // namespace lumora
