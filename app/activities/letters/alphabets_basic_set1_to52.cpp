/*
 * Runs sets of five letter activities from a table of sections, so that one show, one input step
 * and one win serve taps, a drag and a tile hunt. LaySections ties scene objects to record fields
 * and must run before anything reads sequence_. ShowActivity then closes input, loads and places
 * one section and opens input again; Update passes taps to the section's judge or steps the drag,
 * and ActivityWin ends the section and moves on. The answer flags are static and reach the judges
 * by pointer, so they are cleared at the start, before each show and at each win.
 */
#include "app/activities/letters/alphabets_basic_set1_to52.h"

#include <algorithm>

#include "app/activities/common/activity_host.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

namespace {
constexpr const char* kQuestion = "Act3Question";
constexpr const char* kAnswerBubble = "Act3AnswerBg";
const engine::Vec3 kConfettiAt{0, -2, 1};
// Each bubble's letter stands just in front of it.
const engine::Vec3 kLetterOnBubble{0, 0, -0.1f};
}  // namespace

void AlphabetBasicActivity::Describe(engine::Fields& f) {
  f.Field("act1answer", act1answer)
      .Field("act1bg", act1bg)
      .Field("act1bgFinal", act1bgFinal)
      .Field("act1col", act1col)
      .Field("act2answer", act2answer)
      .Field("act2option", act2option)
      .Field("act2bg", act2bg)
      .Field("act2bgFinal", act2bgFinal)
      .Field("act2col", act2col)
      .Field("act3question", act3question)
      .Field("act3optionImage", act3optionImage)
      .Field("act3answer", act3answer)
      .Field("act3option1", act3option1)
      .Field("act3option2", act3option2)
      .Field("act3option3", act3option3)
      .Field("act3final", act3final)
      .Field("act4answer", act4answer)
      .Field("act4option1", act4option1)
      .Field("act4option2", act4option2)
      .Field("act4bg", act4bg)
      .Field("act4bgFinal", act4bgFinal)
      .Field("act4col", act4col);
  for (int k = 0; k < kAlphabetBasicTiles; ++k) {
    const std::string n = std::to_string(k + 1);
    // Keys count from 1 and the arrays from 0: k = 0 binds act5question1 and act5ques1Ans.
    f.Field("act5question" + n, act5question[static_cast<std::size_t>(k)])
        .Field("act5ques" + n + "Ans", act5quesAns[static_cast<std::size_t>(k)]);
  }
  f.Field("act5offset", act5offset)
      .Field("act5bg", act5bg)
      .Field("act5bgFinal", act5bgFinal)
      .Field("instruction", instruction)
      .Field("answerChar", answerChar)
      .Field("completed", completed);
}

// Each tap judge gets its object names with the right letter first, in the same order as
// Section::letters. Judge relies on this: the tile index picks the object and, at 0, means the
// right letter. The judges keep pointers into tapFound_, which is declared before them and so is
// initialised first.
AlphabetsBasicSet1To52::AlphabetsBasicSet1To52()
    : RecordActivity(kSceneName),
      taps_{FindThemAll(*this, round, {"Act1Answer"}, &correct1, tapFound_[0].data()),
            FindThemAll(*this, round, {"Act2Answer", "Act2Option"}, &correct2, tapFound_[1].data()),
            FindThemAll(*this, round, {"Act4Answer", "Act4Option1", "Act4Option2"}, &correct4,
                        tapFound_[2].data())},
      tiles_(*this, round, "Act5Question", kTiles, &correct5, correct5p.data()) {
  // Any other set ID plays the first list.
  range.outOfRange = OutOfRangeSet::kFirst;
  round.sendsTexts = false;  // the scene is not mirrored
  // The reset captures no instance, because the flags are static and can outlive one scene object.
  RegisterFlagReset(&correct1, [] { ClearFlags(); });
  // The answer bubble goes onto the picture. Every miss sounds and shakes the picture, a
  // release with nothing held included (a tap on the picture); over nothing the bubble goes
  // home silently, at its own depth, its letter with it.
  auto& s = drag.settings;
  s.excluded = {kQuestion};
  s.rightDrops = {{kAnswerBubble, kQuestion}};
  s.wrongTarget = DragGesture::Feedback::kSoundThenShake;
  s.otherObject = DragGesture::Feedback::kSoundThenShake;
  s.nothingHeld = DragGesture::NothingHeld::kJudge;
  s.returnsToItsDepth = true;
  // The bubble is found by its address, and the letter at the same index follows it. Any other
  // object gets nullptr, so it has no follower.
  s.follower = [this](engine::GameObject& bubble) -> engine::GameObject* {
    for (std::size_t k = 0; k < 4; ++k) {
      if (act3bubbles[k] == &bubble) return act3letters[k];
    }
    return nullptr;
  };
  // Both colliders go off so that neither the picture nor the placed bubble can be hit during the
  // win. The bubble is also deactivated here, which is why ShowActivity has to activate
  // act3bubbles[0] again for the next drag. The finished picture was loaded by ShowBubbles, so the
  // swap needs no wait.
  drag.hooks.rightDrop = [this](engine::GameObject* bubble, engine::GameObject&) {
    SetColliderState(act3question, false);
    SetColliderState(bubble, false);
    bubble->SetActive(false);
    SetSprite(act3question, act3bgFinal);
    BeginWin();
  };
}

void AlphabetsBasicSet1To52::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("alphabetsPronunciationLabel", alphabetsPronunciationLabel)
      .Field("optionColors", optionColors);
  for (int k = 0; k < 5; ++k) {
    f.Field("act" + std::to_string(k + 1) + "section", sections[static_cast<std::size_t>(k)]);
  }
  f.Field("act1answerBg", act1answerBg)
      .Field("act1answer", act1answer)
      .Field("act2answerBg", act2answerBg)
      .Field("act2answer", act2answer)
      .Field("act2optionBg", act2optionBg)
      .Field("act2option", act2option)
      .Field("act2optionPos", act2optionPos)
      .Field("act3question", act3question)
      .Field("act3answerBg", act3bubbles[0])
      .Field("act3answer", act3letters[0]);
  // Slot 0 holds the answer, so act3option1 to act3option3 fill slots 1 to 3.
  for (int k = 1; k < 4; ++k) {
    const std::string n = "act3option" + std::to_string(k);
    f.Field(n + "Bg", act3bubbles[static_cast<std::size_t>(k)])
        .Field(n, act3letters[static_cast<std::size_t>(k)]);
  }
  f.Field("act3optionPos", act3optionPos)
      .Field("act4answerBg", act4answerBg)
      .Field("act4answer", act4answer)
      .Field("act4option1Bg", act4option1Bg)
      .Field("act4option1", act4option1)
      .Field("act4option2Bg", act4option2Bg)
      .Field("act4option2", act4option2)
      .Field("act4optionPos", act4optionPos);
  for (int k = 0; k < kTiles; ++k) {
    const std::string n = "act5question" + std::to_string(k + 1);
    f.Field(n + "Bg", act5questionBg[static_cast<std::size_t>(k)])
        .Field(n, act5question[static_cast<std::size_t>(k)]);
  }
  f.Field("act5optionPos", act5optionPos);
  DescribeSets(f);
}

void AlphabetsBasicSet1To52::ClearFlags() {
  correct1 = correct2 = correct4 = correct5 = false;
  correct5p.fill(false);
}

// For the drag, the picture is included because it is the drop target and a tap on it counts as a
// miss. The letters are left out there, since they merely follow their bubbles.
std::vector<engine::GameObject*> AlphabetsBasicSet1To52::Section::Pickables() const {
  if (mechanic != Mechanic::kDrag) return letters;
  std::vector<engine::GameObject*> all{picture};
  all.insert(all.end(), backgrounds.begin(), backgrounds.end());
  return all;
}

std::vector<engine::GameObject*> AlphabetsBasicSet1To52::Section::Leaving() const {
  std::vector<engine::GameObject*> all;
  // Letters and backgrounds are paired by index, so a section whose backgrounds leave needs one
  // for each letter.
  for (std::size_t k = 0; k < letters.size(); ++k) {
    all.push_back(letters[k]);
    if (backgroundsLeave) all.push_back(backgrounds[k]);
  }
  return all;
}

// Each section's picture, then every background with its letter.
std::vector<engine::GameObject*> AlphabetsBasicSet1To52::ScaledObjects() const {
  // Reads sequence_, so the sections must be laid first. As laid, they give 33 entries: 16 letters
  // (1 + 2 + 4 + 3 + 6), as many backgrounds, and the drag's picture when it is set.
  std::vector<engine::GameObject*> all;
  for (const Section& s : sequence_) {
    if (s.picture) all.push_back(s.picture);
    for (std::size_t k = 0; k < s.letters.size(); ++k) {
      all.push_back(s.backgrounds[k]);
      all.push_back(s.letters[k]);
    }
  }
  return all;
}

// Index k means the same item in letters, keys and backgrounds, with the right letter at 0 in the
// tap and drag sections. What an entry leaves out keeps its Section default: a tap section, the
// set's letter as praise, letters fading to 0. The object pointers are copied, so the scene fields
// must be filled before this runs; places holds the address of a member vector, so shuffling it
// changes that vector itself.
void AlphabetsBasicSet1To52::LaySections() {
  using Mechanic = Section::Mechanic;
  using A = Activity;
  // The letter of the first section stays in view through its win.
  sequence_[0] = {.letters = {act1answer},
                  .keys = {&A::act1answer},
                  .colour = &A::act1col,
                  .backgrounds = {act1answerBg},
                  .answered = &correct1,
                  .judge = &taps_[0],
                  .leavingFade = 1};
  sequence_[1] = {.letters = {act2answer, act2option},
                  .keys = {&A::act2answer, &A::act2option},
                  .colour = &A::act2col,
                  .backgrounds = {act2answerBg, act2optionBg},
                  .places = &act2optionPos,
                  .answered = &correct2,
                  .judge = &taps_[1]};
  // This section has no judge and no answered flag, and Judge would dereference both. Update
  // therefore has to keep the drag away from Judge; its win comes from the rightDrop hook.
  sequence_[2] = {.mechanic = Mechanic::kDrag,
                  .letters = {act3letters.begin(), act3letters.end()},
                  .keys = {&A::act3answer, &A::act3option1, &A::act3option2, &A::act3option3},
                  .backgrounds = {act3bubbles.begin(), act3bubbles.end()},
                  .places = &act3optionPos,
                  .picture = act3question,
                  .backgroundsLeave = true,
                  .praise = 2,
                  .spokenWithLetter = false};
  sequence_[3] = {.letters = {act4answer, act4option1, act4option2},
                  .keys = {&A::act4answer, &A::act4option1, &A::act4option2},
                  .colour = &A::act4col,
                  .backgrounds = {act4answerBg, act4option1Bg, act4option2Bg},
                  .places = &act4optionPos,
                  .answered = &correct4,
                  .judge = &taps_[2]};
  // There are no keys here because ShowTiles reads the record's tile array directly.
  sequence_[4] = {.mechanic = Mechanic::kFind,
                  .letters = {act5question.begin(), act5question.end()},
                  .backgrounds = {act5questionBg.begin(), act5questionBg.end()},
                  .places = &act5optionPos,
                  .answered = &correct5,
                  .judge = &tiles_,
                  .backgroundsLeave = true,
                  .praise = 4};
  // The roots are set last, because each assignment above replaces a whole Section and would put
  // its root back to null.
  for (std::size_t k = 0; k < kSections; ++k) sequence_[k].root = sections[k];
  // Set here because act3question is still null when the constructor fills in the other drag
  // settings.
  drag.settings.shaken = act3question;
}

void AlphabetsBasicSet1To52::Start() {
  // Comes before StartScene, whose list of objects is built from the sections.
  LaySections();
  ClearFlags();  // nothing of an earlier run counts, mechanic 5's tiles included
  // When StartScene reports failure, nothing more is set up: audioSource keeps its value and no
  // letter clips are requested.
  if (!StartScene(ScaledObjects(),
                  {&act2optionPos, &act3optionPos, &act4optionPos, &act5optionPos})) {
    return;
  }
  audioSource = gameObject().Get<engine::AudioSource>();
  StartRoutine(alphabetsPronunciation.Load(engine().service<engine::AssetCatalogue>(),
                                           alphabetsPronunciationLabel, _gameManager->Alphabets()));
}

std::string AlphabetsBasicSet1To52::InstructionOf(int index) const {
  const Activity& a = At(index);
  // The bound is tested first, so an index past the five sections never reaches sequence_ and gets
  // the form with the letter. With instruction "Find" and answerChar "B" the result is "Find B";
  // for index 2, the drag, it is "Find" alone.
  const bool withLetter =
      index >= kSections || sequence_[static_cast<std::size_t>(index)].spokenWithLetter;
  return withLetter ? a.instruction + " " + a.answerChar : a.instruction;
}

void AlphabetsBasicSet1To52::PlayAlphabetAudio(const std::string& alphabet) {
  alphabetsPronunciation.Play(audioSource, alphabet);
}

// --- Show.

engine::Routine AlphabetsBasicSet1To52::ShowLetter(engine::GameObject* go, const std::string& key,
                                                   int colour) {
  engine::SpritePtr sprite;
  co_await Load(key, sprite);
  if (!sprite) co_return;  // the object keeps what it showed
  SetSprite(go, sprite);
  if (colour >= 0 && colour < static_cast<int>(optionColors.size())) {
    if (auto* r = go->Get<engine::SpriteRenderer>()) {
      const engine::Color tint = optionColors[static_cast<std::size_t>(colour)];
      // Alpha is kept, so tinting neither reveals nor hides the letter; the fade below decides
      // that.
      r->color = {tint.r, tint.g, tint.b, r->color.a};
    }
  }
  SetFadingState(go, 1);
}

engine::Routine AlphabetsBasicSet1To52::ShowOnAll(const std::vector<engine::GameObject*>& objects,
                                                  const std::string& key) {
  // One load serves the whole list, so the objects change together after a single wait.
  engine::SpritePtr picture;
  co_await Load(key, picture);
  if (!picture) co_return;  // they keep what they showed, where they are
  for (auto* go : objects) {
    SetSprite(go, picture);
    SetFadingState(go, 1);
  }
}

engine::Routine AlphabetsBasicSet1To52::ShowRow(const Section& section, const Activity& a) {
  const int colour = section.colour ? a.*section.colour : -1;
  // Since the places were shuffled, the right letter may stand anywhere in the row, yet it keeps
  // index 0, which is what the judge goes by.
  for (std::size_t k = 0; k < section.letters.size(); ++k) {
    // Each letter goes to its place, with the tile it stands on, just before it shows.
    if (section.places) {
      const engine::Vec3 at = (*section.places)[k];
      section.letters[k]->transform().SetPosition(at);
      if (section.backgrounds[k]) section.backgrounds[k]->transform().SetPosition(at);
    }
    // ShowLetter takes the key by reference and uses it in a coroutine, so the string has to live
    // until the co_await ends.
    const std::string key = a.*section.keys[k];
    co_await ShowLetter(section.letters[k], key, colour);
  }
}

engine::Routine AlphabetsBasicSet1To52::ShowBubbles(const Activity& a) {
  co_await LoadPicture(act3question, a.act3question);
  // The bubbles go to their places whether or not their picture loads; each letter stands on
  // its bubble.
  for (std::size_t k = 0; k < 4; ++k) {
    act3bubbles[k]->transform().SetPosition(act3optionPos[k]);
    // A bubble placed at (2, 1, 0) has its letter at (2, 1, -0.1).
    act3letters[k]->transform().SetPosition(act3optionPos[k] + kLetterOnBubble);
  }
  const Section& section = sequence_[2];
  co_await ShowOnAll(section.backgrounds, a.act3optionImage);
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string key = a.*section.keys[k];
    co_await ShowLetter(act3letters[k], key, -1);
  }
  // Fetched before input opens, ready for the right drop. If the load fails, act3bgFinal stays as
  // it was.
  engine::SpritePtr final;
  co_await Load(a.act3final, final);
  if (final) act3bgFinal = final;
}

engine::Routine AlphabetsBasicSet1To52::ShowTiles(const Activity& a) {
  // Every tile background goes to its place with its letter, even when its picture fails to
  // load.
  for (std::size_t k = 0; k < kTiles; ++k) {
    act5questionBg[k]->transform().SetPosition(act5optionPos[k]);
  }
  co_await ShowOnAll(sequence_[4].backgrounds, a.act5bg);
  for (std::size_t k = 0; k < kTiles; ++k) {
    // If act5quesAns is true for tiles 0, 2 and 5, then tiles 1, 3 and 4 are preset and three taps
    // complete the section.
    if (!a.act5quesAns[k]) tiles_.Preset(static_cast<int>(k));  // needs no tap
    // The record's offset shifts the letter from the centre of its tile; the tile itself stays on
    // the place.
    act5question[k]->transform().SetPosition(act5optionPos[k] + a.act5offset);
    co_await ShowLetter(act5question[k], a.act5question[k], -1);
  }
  engine::SpritePtr found;
  co_await Load(a.act5bgFinal, found);
  if (found) act5bgFinal = found;
}

// Goes by which root is active, not by currentActivity. ShowActivity activates the chosen
// section's root and deactivates the others, so the first match is the section on display.
const AlphabetsBasicSet1To52::Section* AlphabetsBasicSet1To52::ActiveSection() const {
  for (const Section& s : sequence_) {
    if (s.root && s.root->activeSelf()) return &s;
  }
  return nullptr;
}

// Closes input, clears old answers, lays out the section, then opens input. The order matters
// because the loads suspend this routine while Update keeps running: colliders go off before the
// first load and come on after the last.
engine::Routine AlphabetsBasicSet1To52::ShowActivity(int index) {
  using Mechanic = Section::Mechanic;
  StartRoutine(TransitionFade());
  round.BeginShow();
  // Nothing given before this display counts, and nothing can be hit until it is laid out.
  ClearFlags();
  for (auto& t : taps_) t.Clear();
  drag.Reset();
  objectClicked = false;
  optionObjectName.clear();
  // All five sections are switched off, since the one shown before may differ from the one coming.
  for (const Section& s : sequence_) SetColliderListState(s.Pickables(), false);
  if (!HasActivity(index) || index >= kSections) co_return;
  // A copy, because the helpers below hold it by reference across their loads.
  const Activity a = At(index);
  Section& section = sequence_[static_cast<std::size_t>(index)];
  if (instructionText) instructionText->text = InstructionOf(index);
  for (const Section& s : sequence_) {
    if (s.root) s.root->SetActive(&s == &section);
  }
  if (section.places) {
    ParentSet::Shuffle(*section.places);
    // The show helpers index places by letter, so a list that is too short ends the show here,
    // with colliders still off. The sections with places need 2, 4, 3 and 6 entries.
    if (section.places->size() < section.letters.size()) co_return;
  }
  switch (section.mechanic) {
    case Mechanic::kTap:
      // Only the first letter is right: the others need no tap.
      for (int k = 1; k < section.judge->count(); ++k) section.judge->Preset(k);
      co_await ShowRow(section, a);
      break;
    case Mechanic::kDrag:
      co_await ShowBubbles(a);
      break;
    case Mechanic::kFind:
      co_await ShowTiles(a);
      break;
  }
  StopLoadingPlaying();
  InitFinished();
  SetColliderListState(section.Pickables(), true);
  // The last right drop left this bubble inactive.
  if (section.mechanic == Mechanic::kDrag) act3bubbles[0]->SetActive(true);
  round.OpenAnswers();
  const std::string spoken = InstructionOf(index);
  SpeakerPlay(spoken);
  lastInstruction = spoken;
  // Confetti from the previous win stays for a quarter of a second over the new section.
  co_await engine::Seconds(0.25);
  HideConfetti();
}

// --- Input.

void AlphabetsBasicSet1To52::Update() {
  if (!_gameManager) return;
  // The bound on currentActivity keeps the index into sequence_ valid.
  if (InputOpen() && HasCurrent() && currentActivity < kSections) {
    Section& section = sequence_[static_cast<std::size_t>(currentActivity)];
    if (section.mechanic == Section::Mechanic::kDrag) {
      drag.Step();
      // Copied after each step, so both fields match the gesture as this frame left it.
      objectClicked = drag.held() != nullptr;
      optionObjectName = drag.heldName();
    } else {
      Judge(section);
    }
  }
  FinishFrame();
}

// TileOf turns the object's name into an index, negative when the object is not one of this
// section's tiles. In the fourth section a tap on Act4Answer gives 0 and is right; Act4Option2
// gives 2 and is wrong. The tile hunt asks the record instead, as several tiles can be right. Once
// the answered flag is set, further taps are ignored.
void AlphabetsBasicSet1To52::Judge(Section& section) {
  if (engine::GameObject* hit = TappedObject(); hit && !*section.answered) {
    const int k = section.judge->TileOf(hit->name());
    if (k >= 0) {
      const auto i = static_cast<std::size_t>(k);
      if (section.mechanic == Section::Mechanic::kFind) {
        section.judge->Answer(ActivityRound::Origin::kLocal, k, At(currentActivity).act5quesAns[i],
                              section.letters[i], section.backgrounds[i], act5bgFinal);
      } else {
        // The right letter, and the others with it, take no more taps.
        section.judge->Answer(ActivityRound::Origin::kLocal, k, k == 0, section.letters[i],
                              [&] { SetColliderListState(section.letters, false); });
      }
    }
  }
  // Asked on each call, whether or not this frame brought a tap.
  if (section.judge->WinBegins()) StartRoutine(ActivityWin());
}

// --- Win.

void AlphabetsBasicSet1To52::BeginWin() {
  // The drag has no judge to ask for WinBegins, so the win is opened on the round directly.
  round.BeginWin();
  StartRoutine(ActivityWin());
}

// Takes 2 seconds of waits (0.25 + 1.5 + 0.25) before the next activity, or half a second when no
// section is active.
engine::Routine AlphabetsBasicSet1To52::ActivityWin() {
  StopSpeech();
  ClearFlags();
  co_await engine::Seconds(0.25);
  PlayActivityWinAudio();
  ShowConfetti(kConfettiAt);
  const Section* section = ActiveSection();
  if (!section) {
    co_await engine::Seconds(0.25);
    NextActivity();
    co_return;
  }
  if (section->praise >= 0) {
    ActivityDoneAudio(section->praise);
  } else if (auto* r = act1answer->Get<engine::SpriteRenderer>(); r && r->sprite) {
    // The set's letter, as the first activity shows it.
    PlayAlphabetAudio(r->sprite->key.substr(0, 1));
  }
  co_await engine::Seconds(1.5);
  // The first section fades to 1, so its letter stays visible; the others fade to 0. The pointer
  // is still good after the waits because it points into the member array.
  SetFadingListState(section->Leaving(), section->leavingFade);
  co_await engine::Seconds(0.25);
  NextActivity();
}

}  // namespace lumora
