/*
 * Runs one spelling word at a time on a board of numbered slots and letter tiles. The constructor
 * ties the drag gesture to the board: a pick-up opens the slots that tile may fill, and a drop
 * records a right placement and then frees the remaining tiles. ShowActivity clears the previous
 * word's state, lays out the new one and opens the round last. Update watches the flags and, once
 * all are set, starts ActivityWin, which moves on to the next word. The flags, allCorrect and
 * selectedObject carry the state between these steps.
 */
#include "app/activities/spelling/spelling_board.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "app/activities/common/activity_host.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

namespace {

constexpr int kLetterFrames = 25;
// A tile rests at 1.5, grows to 2 while held and settles at 1.25 in its slot; each new word sets
// it back to 1.5.
const engine::Vec3 kRestScale{1.5f, 1.5f, 1.5f};
const engine::Vec3 kHeldScale{2, 2, 2};
const engine::Vec3 kPlacedScale{1.25f, 1.25f, 1.25f};

std::string Numbered(const char* stem, int k) { return stem + std::to_string(k); }

// The number after an exact stem: 1-15 written without a leading zero; 0 otherwise.
int NumberAfter(std::string_view name, std::string_view stem) {
  // Requiring more than the stem guarantees at least one character for the front() call below.
  // "Answer12" gives 12, while "Answer", "Answer07" and "Answer16" give 0.
  if (name.size() <= stem.size() || name.substr(0, stem.size()) != stem) return 0;
  const std::string_view digits = name.substr(stem.size());
  if (digits.size() > 2 || digits.front() == '0') return 0;
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // The parse can stop early: for "Answer1a" it reads 1 and halts at the letter, so the end must
  // be checked too.
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return n >= 1 && n <= SpellingBoard::kSlots ? n : 0;
}

// The name of the picture a tile shows: its letter.
std::string LetterOn(const engine::GameObject* tile) {
  const auto* renderer = tile ? tile->Get<engine::SpriteRenderer>() : nullptr;
  return renderer && renderer->sprite ? renderer->sprite->key : std::string();
}

}  // namespace

void SpellingWord::Describe(engine::Fields& f) {
  f.Field("questionImage", questionImage);
  for (int k = 0; k < kLetters; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string n = std::to_string(k + 1);
    f.Field("repeat" + n, repeat[i]).Field("question" + n, question[i]);
    f.Field("answer" + n, answer[i]).Field("answer" + n + "Pos", answerPos[i]);
  }
  f.Field("instruction", instruction).Field("completed", completed).Field("wordCount", wordCount);
}

int SpellingBoard::SlotNumber(std::string_view name) { return NumberAfter(name, "Question"); }
int SpellingBoard::TileNumber(std::string_view name) { return NumberAfter(name, "Answer"); }

SpellingBoard::SpellingBoard(std::string sceneName, bool* flags, Setup setup)
    : RecordActivity(std::move(sceneName)), flags_(flags), setup_(setup) {
  // The reset captures the flag pointer and not the board, so the array has to outlive the
  // registration.
  RegisterFlagReset(flags_, [flags] { std::fill(flags, flags + kSlots, false); });
  auto& s = drag.settings;
  for (int k = 1; k <= kSlots; ++k) s.pickable.push_back(Numbered("Answer", k));
  for (int k = 1; k <= kSlots; ++k) s.targets.push_back(Numbered("Question", k));
  // Input stays open under the instruction panel.
  s.inputGuard = [this] { return !leaving(); };
  s.heldScale = kHeldScale;
  s.returnScale = kRestScale;
  // A name that is not a tile or slot becomes number 0, which Accepts refuses.
  s.dropTest = [this](const std::string& held, engine::GameObject* piece, engine::GameObject& hit) {
    return piece && Accepts(TileNumber(held), SlotNumber(hit.name()));
  };
  // Only the slots that take the held tile can be hit; any other release is a miss.
  s.wrongTarget = DragGesture::Feedback::kSound;
  s.otherObject = DragGesture::Feedback::kSound;
  s.nothing = DragGesture::Feedback::kSound;
  s.nothingHeld = DragGesture::NothingHeld::kIgnore;
  drag.hooks.pickedUp = [this](engine::GameObject& tile) { Picked(tile); };
  drag.hooks.rightDrop = [this](engine::GameObject* tile, engine::GameObject& slot) {
    // Relies on answerIndex, which Picked set when the drag began. Dropped comes last, so the
    // placed tile is already in allCorrect and is not given its collider back.
    questionIndex = SlotNumber(slot.name());
    MarkCorrectQuestionNumber(questionIndex, answerIndex);
    if (tile) tile->transform().SetLocalScale(kPlacedScale);
    Dropped();
  };
  drag.hooks.wrongDrop = [this](engine::GameObject*, engine::GameObject*) { Dropped(); };
}

void SpellingBoard::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("spellingsLabel", spellingsLabel).Field("questionImage", questionImage);
  for (int k = 0; k < kSlots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string n = std::to_string(k + 1);
    // Without a reference row these fields are not declared, so every use of a reference checks it
    // for null first.
    if (setup_.referenceRow) f.Field("reference" + n, reference[i]);
    f.Field("question" + n, question[i]).Field("answer" + n, answer[i]);
  }
  f.Field("alphabets", alphabets).Field("optionPos", optionPos);
  f.Field("posIncrement", posIncrement).Field("spaceIncrement", spaceIncrement);
  DescribeSets(f);
}

void SpellingBoard::Start() {
  audioSource = gameObject().Get<engine::AudioSource>();
  if (!StartScene(Scaled(), {})) return;
  std::vector<char> letters;
  for (const std::string& letter : alphabets) {
    // Only one-character entries count as letters; empty or longer ones are left out of the sounds
    // to load.
    if (letter.size() == 1) letters.push_back(letter.front());
  }
  StartRoutine(alphabetsPronunciation.Load(engine().service<engine::AssetCatalogue>(), label,
                                           std::move(letters)));
}

void SpellingBoard::Update() {
  if (!_gameManager) return;
  // The drag runs before the flags are read, so a last tile dropped in this frame wins in this
  // frame.
  drag.Step();
  // The word is spelled in the frame its last flag is set.
  if (!leaving() && AllFlags() && round.BeginWin()) {
    // Cleared at once, so the finished word's flags are not still complete in later frames.
    ClearFlags();
    StartRoutine(ActivityWin());
  }
  FinishFrame();
}

engine::Routine SpellingBoard::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  // Nothing of an earlier word counts, and nothing can be picked until this one is laid out.
  ClearFlags();
  allCorrect.clear();
  // The animation is hidden through selectedObject, so this must happen before the pointer is
  // cleared.
  if (selectedObject) HideAlphabetAnimation();
  selectedObject = nullptr;
  drag.Reset();
  SetColliderListState(Tiles(), false);
  DisableMultipleQuestionsCollider();
  co_await engine::Seconds(0.5);
  if (!HasActivity(index)) co_return;
  // Held as a local value because the coroutine is suspended many times below and still reads the
  // word afterwards.
  const Activity word = At(index);

  // Everything starts from the origin, and a tile whose answerPos is out of range stays there.
  RecenterAllQuestionAnswerPosition();
  if (instructionText) instructionText->text = word.instruction;
  co_await LoadPicture(questionImage, word.questionImage);
  for (engine::GameObject* tile : answer) tile->transform().SetLocalScale(kRestScale);
  // The division is on integers, so words of 4 and 5 both start at x = -2.25.
  engine::Vec3 cursor{-static_cast<float>(word.wordCount / 2) - 0.25f, -2, 0};

  std::array<bool, kSlots> slotShown{};
  std::array<bool, kSlots> tileShown{};
  for (int k = 0; k < kSlots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const std::string& slotKey = word.question[i];
    const std::string& tileKey = word.answer[i];
    if (slotKey.empty()) {
      // An empty key is a gap in the row. Its flag is set now because the win needs all the flags,
      // including those of numbers the word does not use.
      cursor = cursor + spaceIncrement;
      SetFlag(k + 1);
    } else {
      question[i]->transform().SetPosition(cursor);
      if (reference[i]) reference[i]->transform().SetPosition({cursor.x, cursor.y - 1, cursor.z});
      cursor = cursor + posIncrement;
      slotShown[i] = true;
      co_await LoadPicture(question[i], slotKey);
      // A prefilled slot counts as done whether or not its picture loaded.
      if (setup_.kinds == SlotKinds::kFill && slotKey == tileKey) SetFlag(k + 1);
    }
    // When filling, a tile is laid out only for an empty box: a slot that already shows its letter
    // has its flag set above and gets no tile. When copying, every tile with a key is laid out.
    const bool laidOut =
        !tileKey.empty() && (setup_.kinds == SlotKinds::kCopy || slotKey == kEmptyBox);
    if (!laidOut) continue;
    const int at = word.answerPos[i];
    // A place outside the list leaves the tile where the row began, still to be placed.
    if (at >= 0 && at < static_cast<int>(optionPos.size())) {
      answer[i]->transform().SetPosition(optionPos[static_cast<std::size_t>(at)]);
    }
    // Set before the picture loads, so a tile whose picture fails still appears, can be dragged
    // and does not block the win.
    tileShown[i] = true;
    engine::SpritePtr sprite;
    co_await Load(tileKey, sprite);
    if (!sprite) continue;
    std::vector<engine::GameObject*> shown{answer[i]};
    if (reference[i] && slotShown[i]) shown.push_back(reference[i]);
    SetSpriteList(shown, sprite);
    SetFadingListState(shown, 1);
  }
  StopLoadingPlaying();
  InitFinished();

  if (setup_.beforeTiles == BeforeTiles::kInstructionAndWord) {
    // A new instruction is spoken and given 3 s; a repeated one is skipped with a 1 s pause, and
    // the word itself follows in both cases.
    const bool isNew = word.instruction != lastInstruction;
    if (isNew) SpeakerPlay(word.instruction);
    lastInstruction = word.instruction;
    co_await engine::Seconds(isNew ? 3 : 1);
    SpeakerPlay(word.completed);
  } else {
    SpeakNew(word.instruction);
  }
  co_await engine::Seconds(0.25);

  HideConfetti();
  // Objects and tile colliders go on only after all loading is done. This also brings back slots
  // that CorrectPlacement hid in the previous word. Slot colliders stay off until a tile is picked
  // up.
  for (int k = 0; k < kSlots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    question[i]->SetActive(slotShown[i]);
    answer[i]->SetActive(tileShown[i]);
    SetColliderState(answer[i], tileShown[i]);
    if (reference[i]) reference[i]->SetActive(slotShown[i] && tileShown[i]);
  }
  round.OpenAnswers();
}

engine::Routine SpellingBoard::ActivityWin() {
  // The last placement has just started its letter's sound; this pause comes before the whole word
  // is spoken.
  co_await engine::Seconds(1.25);
  if (HasCurrent()) SpeakerPlay(At(currentActivity).completed);
  co_await engine::Seconds(1.25);
  PlayActivityWinAudio();
  ShowConfetti({0, -2, 1});
  SetFadingListState(Faded(), 0);
  co_await engine::Seconds(0.25);
  NextActivity();
}

// --- The board ------------------------------------------------------------------------------

bool SpellingBoard::Accepts(int tile, int slot) const {
  if (tile == 0 || slot == 0 || !HasCurrent()) return false;
  const auto& list = At(currentActivity).repeat[static_cast<std::size_t>(tile - 1)];
  // Without a repeat list a tile fits only the slot of its own number. With one, any listed slot
  // will do: if tile 2 lists 2 and 5, it may go into either.
  if (list.empty()) return slot == tile;
  return std::find(list.begin(), list.end(), slot) != list.end();
}

// Follows the same rule as Accepts, and the two must stay in step: a slot opened here but not
// accepted there would refuse the tile, and one accepted but not opened could not be hit.
void SpellingBoard::EnableQuestionCollider(int index) {
  if (index < 1 || index > kSlots || !HasCurrent()) return;
  const auto& list = At(currentActivity).repeat[static_cast<std::size_t>(index - 1)];
  if (!list.empty()) {
    EnableMultipleQuestionsCollider(list);
  } else {
    SetColliderState(question[static_cast<std::size_t>(index - 1)], true);
  }
}

void SpellingBoard::EnableMultipleQuestionsCollider(const std::vector<int>& ques) {
  for (const int n : ques) {
    // The numbers come from the word's data, so those outside the board are skipped before
    // indexing.
    if (n >= 1 && n <= kSlots) SetColliderState(question[static_cast<std::size_t>(n - 1)], true);
  }
}

void SpellingBoard::DisableMultipleQuestionsCollider() { SetColliderListState(Slots(), false); }

// The tile in hand keeps its collider while the others are locked, so no second tile can be
// picked; 0 matches none and locks them all.
void SpellingBoard::DisableMultipleAnswersColliders(int ans) {
  for (int k = 1; k <= kSlots; ++k) {
    if (k != ans) SetColliderState(answer[static_cast<std::size_t>(k - 1)], false);
  }
}

void SpellingBoard::EnableMultipleAnswersColliders() {
  for (int k = 1; k <= kSlots; ++k) {
    engine::GameObject* tile = answer[static_cast<std::size_t>(k - 1)];
    // Only tiles the word laid out take a press again.
    if (tile->activeSelf() &&
        std::find(allCorrect.begin(), allCorrect.end(), k) == allCorrect.end()) {
      SetColliderState(tile, true);
    }
  }
}

void SpellingBoard::MarkCorrectQuestionNumber(int questionNumber, int answerNumber) {
  if (questionNumber < 1 || questionNumber > kSlots || answerNumber < 1 || answerNumber > kSlots)
    return;
  CorrectPlacement(question[static_cast<std::size_t>(questionNumber - 1)],
                   answer[static_cast<std::size_t>(answerNumber - 1)], answerNumber);
}

void SpellingBoard::CorrectPlacement(engine::GameObject* slot, engine::GameObject* tile,
                                     int correctIndex) {
  // The flag is the tile's, whichever of its slots it fills.
  SetFlag(correctIndex);
  SetColliderListState({slot, tile}, false);
  slot->SetActive(false);
  tile->transform().SetPosition(slot->transform().position());
  // The sound is chosen by the name of the tile's picture, so a tile without a picture passes an
  // empty name.
  alphabetsPronunciation.Play(audioSource, LetterOn(tile));
}

void SpellingBoard::RecenterAllQuestionAnswerPosition() {
  for (engine::GameObject* go : Slots()) go->transform().SetPosition({0, 0, 0});
  for (engine::GameObject* go : Tiles()) go->transform().SetPosition({0, 0, 0});
}

void SpellingBoard::Picked(engine::GameObject& tile) {
  // A different tile still selected gets its own picture back before the pointer moves on, since
  // hiding acts on selectedObject alone.
  if (selectedObject && selectedObject != &tile) HideAlphabetAnimation();
  selectedObject = &tile;
  answerIndex = TileNumber(tile.name());
  EnableQuestionCollider(answerIndex);
  DisableMultipleAnswersColliders(answerIndex);
  InitAlphabetAnimation();
}

void SpellingBoard::Dropped() {
  EnableMultipleAnswersColliders();
  DisableMultipleQuestionsCollider();
  // Must come before the pointer is cleared; otherwise the tile's own renderer could stay off and
  // its animation child on.
  HideAlphabetAnimation();
  selectedObject = nullptr;
}

// --- The letter animation -------------------------------------------------------------------

void SpellingBoard::InitAlphabetAnimation() {
  if (!selectedObject || !_gameManager) return;
  const std::string letter = LetterOn(selectedObject);
  std::vector<engine::SpritePtr> frames;
  bool any = false;
  for (int n = 0; n < kLetterFrames; ++n) {
    // Missing frames are kept as nulls, so an index in the list remains the frame's number, 0 to
    // 24.
    frames.push_back(_gameManager->LetterFrame(letter, n));
    any = any || frames.back();
  }
  // A name that is not a letter, or a letter whose frames did not load, shows no animation.
  if (!any) return;
  selectedAnimFrames = std::move(frames);
  currentFrame = 0;
  isAlphabetPlaying = true;
}

// Draws the current frame on the tile's first child in place of the tile's own picture. It does
// nothing without a selection, a valid frame index or both renderers.
void SpellingBoard::ShowAlphabetAnimation() {
  if (!selectedObject || currentFrame < 0 ||
      currentFrame >= static_cast<int>(selectedAnimFrames.size()))
    return;
  engine::GameObject* child = selectedObject->Child(0);
  auto* own = selectedObject->Get<engine::SpriteRenderer>();
  auto* shown = child ? child->Get<engine::SpriteRenderer>() : nullptr;
  if (!own || !shown) return;
  const engine::SpritePtr& frame = selectedAnimFrames[static_cast<std::size_t>(currentFrame)];
  // An empty frame shows the tile as it is.
  own->SetEnabled(!frame);
  child->SetActive(frame != nullptr);
  shown->sprite = frame;
  shown->color = own->color;
}

void SpellingBoard::HideAlphabetAnimation() {
  isAlphabetPlaying = false;
  currentFrame = 0;
  // With nothing selected, only the playing state is reset.
  if (!selectedObject) return;
  if (engine::GameObject* child = selectedObject->Child(0)) child->SetActive(false);
  if (auto* own = selectedObject->Get<engine::SpriteRenderer>()) own->SetEnabled(true);
}

// --- Flags and lists ------------------------------------------------------------------------

bool SpellingBoard::AllFlags() const {
  return std::all_of(flags_, flags_ + kSlots, [](bool f) { return f; });
}

// allCorrect is left alone, so tiles placed in a word just won still count as placed until the
// next show clears the list.
void SpellingBoard::ClearFlags() { std::fill(flags_, flags_ + kSlots, false); }

void SpellingBoard::SetFlag(int number) {
  if (number < 1 || number > kSlots) return;
  // Numbers count from 1 and flags from 0: tile 3 sets flags_[2]. Setting a number twice adds it
  // to allCorrect twice, which does not affect the searches made here.
  flags_[number - 1] = true;
  allCorrect.push_back(number);
}

// Lists what StartScene receives: the picture, 15 slots and 15 tiles make 31 objects, or 46 with a
// full reference row.
std::vector<engine::GameObject*> SpellingBoard::Scaled() const {
  std::vector<engine::GameObject*> out{questionImage};
  for (int k = 0; k < kSlots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (reference[i]) out.push_back(reference[i]);
    out.push_back(question[i]);
    out.push_back(answer[i]);
  }
  return out;
}

// Holds the same objects as Scaled, grouped by kind, so the win fades the whole board in one call.
std::vector<engine::GameObject*> SpellingBoard::Faded() const {
  std::vector<engine::GameObject*> out{questionImage};
  for (engine::GameObject* go : reference) {
    if (go) out.push_back(go);
  }
  out.insert(out.end(), question.begin(), question.end());
  out.insert(out.end(), answer.begin(), answer.end());
  return out;
}

}  // namespace lumora
