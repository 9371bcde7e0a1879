/*
 * Runs scenes in which the child joins pairs of items by drawing lines between them. LineSetup
 * holds what differs between scenes: field names, pairs, load steps, waits. Update turns the
 * pointer into Press, Drag and Release; a release on the matching item goes through End to Finish,
 * and WinCheck starts ActivityWin once every line is joined. Replays enter by the Line... methods
 * and share End with the local path. The drawing, right and gate flags are reached through the
 * pointers in flags_, so they are not the matcher's own, and ShowActivity clears them before items
 * take answers.
 */
#include "app/activities/lines/line_matcher.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"
#include "engine/world2d/line_renderer.h"
#include "engine/world2d/sprite_renderer.h"
#include "engine/world2d/world_pointer.h"

namespace lumora {

namespace {

constexpr engine::Vec3 kOrigin{0, 0, 0};

engine::Vec3 OnPlane(engine::Vec2 p) { return {p.x, p.y, 0}; }

// A line takes the whole colour, but a sprite keeps its own alpha, so tinting never undoes a fade.
void Tint(engine::GameObject* go, engine::Color c) {
  if (!go) return;
  if (auto* line = go->Get<engine::LineRenderer>()) line->materialColor = c;
  if (auto* sprite = go->Get<engine::SpriteRenderer>()) {
    sprite->color = engine::Color{c.r, c.g, c.b, sprite->color.a};
  }
}

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

void ShowAt(engine::GameObject* go, engine::Vec3 at) {
  if (!go) return;
  go->transform().SetPosition(at);
  go->SetActive(true);
}

}  // namespace

// Members initialise in declaration order, so the vectors sized from setup must be declared ahead
// of setup_, which moves it away; finals_ reads setup_ and must come after it.
LineMatcher::LineMatcher(std::string sceneName, LineSetup setup, LineFlags flags)
    : ActivityBase(std::move(sceneName)),
      items(setup.itemFields.size()),
      pictures(setup.pictureFields.size()),
      sceneKeys(setup.keyFields.size()),
      lines(setup.lineItems.size()),
      places(setup.placeLists.size()),
      backdrops(setup.backdropFields.size()),
      setup_(std::move(setup)),
      flags_(flags),
      finals_(setup_.lineItems.size()) {
  round.sendsTexts = setup_.sendsTexts;
  const int n = lineCount();
  // The reset captures the flag pointers and the count by value and not this, so it does not
  // depend on the matcher still existing.
  RegisterFlagReset(flags_.drawing, [flags, n] {
    if (flags.gate) *flags.gate = false;
    std::fill(flags.right, flags.right + n, false);
    std::fill(flags.drawing, flags.drawing + n, false);
  });
}

void LineMatcher::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("greenLine", greenLine).Field("blueLine", blueLine);
  for (std::size_t i = 0; i < items.size(); ++i) f.Field(setup_.itemFields[i], items[i]);
  for (std::size_t i = 0; i < pictures.size(); ++i) f.Field(setup_.pictureFields[i], pictures[i]);
  for (std::size_t i = 0; i < sceneKeys.size(); ++i) f.Field(setup_.keyFields[i], sceneKeys[i]);
  for (int k = 0; k < lineCount(); ++k) {
    const std::string n = "line" + std::to_string(k + 1);
    Line& l = lines[static_cast<std::size_t>(k)];
    f.Field(n, l.line).Field(n + "A", l.startMarker).Field(n + "B", l.endMarker);
  }
  for (std::size_t i = 0; i < places.size(); ++i) f.Field(setup_.placeLists[i], places[i]);
  if (!setup_.labelField.empty()) f.Field(setup_.labelField, ownLabel_);
  if (!setup_.backdropKeyField.empty()) f.Field(setup_.backdropKeyField, backdropKey);
  for (std::size_t i = 0; i < backdrops.size(); ++i) {
    f.Field(setup_.backdropFields[i], backdrops[i]);
  }
}

// Tests the same condition as Describe, where ownLabel_ is bound only if the setup names a field
// for it.
const std::string& LineMatcher::PicturesLabel() const {
  return setup_.labelField.empty() ? label : ownLabel_;
}

// The first index of a pair is the question, the second the answer. Both must be valid and their
// items set, because the matching code reads their names directly.
engine::GameObject* LineMatcher::Question(int k) const {
  return items[static_cast<std::size_t>(setup_.lineItems[static_cast<std::size_t>(k)].first)];
}

engine::GameObject* LineMatcher::Answer(int k) const {
  return items[static_cast<std::size_t>(setup_.lineItems[static_cast<std::size_t>(k)].second)];
}

// A line without a renderer reports the origin for both ends, so End measures no length and does
// not join it.
engine::Vec3 LineMatcher::Point(int k, int end) const {
  const Line& l = lines[static_cast<std::size_t>(k)];
  const auto* r = l.line ? l.line->Get<engine::LineRenderer>() : nullptr;
  return r ? r->GetPosition(end) : kOrigin;
}

engine::WorldPointer& LineMatcher::pointer() const {
  return engine().service<engine::WorldPointer>();
}

void LineMatcher::Start() {
  std::vector<std::vector<engine::Vec3>*> lists;
  // The lists go as pointers, so any change StartScene makes to them lands in the places that
  // Place reads later.
  for (auto& p : places) lists.push_back(&p);
  if (setup_.scaleForResolution) {
    StartScene(items, lists);
  } else {
    StartScene({}, {});
  }
}

void LineMatcher::Update() {
  if (!_gameManager) return;
  // The pointer is read, and the win judged, only while the instruction panel is closed;
  // replays act behind it and the win waits for it to close.
  if (InputOpen()) {
    if (!InputPaused()) {
      const engine::WorldPointer& p = pointer();
      const auto world = p.worldPosition();
      const engine::Vec2 at = world ? engine::Vec2{world->x, world->y} : engine::Vec2{};
      const engine::Scene& scene = gameObject().scene();
      if (p.pressed()) Press(p.OverIn(scene), at);
      // With the release first, the drawing has been ended or cleared by the time Drag looks for a
      // line to move. The other order lets Drag set the end point before Release has the line
      // measured. The first order needs flags_.gate to be set; a raised gate stops drags.
      if (setup_.releaseBeforeHold) {
        if (p.released()) Release(p.OverIn(scene));
        if (p.held() && !*flags_.gate) Drag(at);
      } else {
        if (p.held()) Drag(at);
        if (p.released()) Release(p.OverIn(scene));
      }
    }
    // Outside the pause test and after the input, so a line joined in this frame can win in the
    // same frame.
    WinCheck();
  }
  FinishFrame();
}

// Returns the line a press starts, or -1 for none. Where an item belongs to two lines the lower
// number is taken; the items in alsoStartLine1 are tried only after every pair has failed.
int LineMatcher::LineOfPress(const engine::GameObject& hit) const {
  if (lineCount() == 0) return -1;
  if (setup_.start == LineStartRule::kAnyObject) return 0;
  for (int k = 0; k < lineCount(); ++k) {
    if (hit.name() == Question(k)->name() || hit.name() == Answer(k)->name()) return k;
  }
  for (int i : setup_.alsoStartLine1) {
    const engine::GameObject* item = items[static_cast<std::size_t>(i)];
    if (item && hit.name() == item->name()) return 0;
  }
  return -1;
}

// A pair matches in either direction, and by name, so items need distinct names. Pressing and
// releasing on one item matches no pair and counts as a wrong drop.
int LineMatcher::LineOfPair(std::string_view pressed, std::string_view released) const {
  for (int k = 0; k < lineCount(); ++k) {
    const std::string& q = Question(k)->name();
    const std::string& a = Answer(k)->name();
    if ((pressed == a && released == q) || (pressed == q && released == a)) return k;
  }
  return -1;
}

// Lines count from 0 in the code and from 1 in the message: k = 0 with "Start" gives "Line1Start".
std::string LineMatcher::Action(int k, std::string_view what) const {
  std::string action = "Line" + std::to_string(k + 1);
  action.append(what);
  return action;
}

void LineMatcher::Press(engine::GameObject* hit, engine::Vec2 at) {
  if (!hit) return;  // the pressed name and the flags keep their values
  // Stored before the line is looked up, as Release judges the pair by this name even when the
  // press started no line.
  optionObjectName = hit->name();
  startMousePos = at;
  const int k = LineOfPress(*hit);
  if (k < 0) return;
  // Clearing first leaves only the new line being drawn.
  ClearDrawing();
  flags_.drawing[k] = true;
  lines[static_cast<std::size_t>(k)].start = startMousePos;
  round.SendPoint(Action(k, "Start"), OnPlane(startMousePos));
}

void LineMatcher::Drag(engine::Vec2 at) {
  for (int k = 0; k < lineCount(); ++k) {
    if (!flags_.drawing[k]) continue;
    mousePos = at;
    const engine::Vec3 from = OnPlane(lines[static_cast<std::size_t>(k)].start);
    SetPoints(k, from, OnPlane(mousePos));
    // The start marker appears with the first drag, not with the press. Only the moving end is
    // sent; the receiver has the start from the Start message.
    ShowAt(lines[static_cast<std::size_t>(k)].startMarker, from);
    round.SendPoint(Action(k, "Draw"), OnPlane(mousePos));
  }
}

void LineMatcher::Release(engine::GameObject* hit) {
  // Let go over nothing, open lines collapse silently and send Reset; over a wrong object the
  // sound plays and Discard is sent, whose replay sounds too.
  if (!hit) {
    ClearDrawing();
    for (int k = 0; k < lineCount(); ++k) {
      if (!Open(k)) continue;
      Collapse(k);
      round.Send(Action(k, "Reset"));
    }
    return;
  }
  const int k = LineOfPair(optionObjectName, hit->name());
  if (k >= 0) {
    End(ActivityRound::Origin::kLocal, k, hit);
    return;
  }
  PlayWrongAudio();
  if (setup_.shakeWrongDrop) ShakeThis(hit);
  ClearDrawing();
  for (int j = 0; j < lineCount(); ++j) {
    if (!Open(j)) continue;
    Collapse(j);
    round.Send(Action(j, "Discard"));
  }
}

void LineMatcher::End(ActivityRound::Origin origin, int k, engine::GameObject* on) {
  // The callback holds k by reference, so it is valid only while Answer runs. A line drawn from
  // (1, 1) to (4, 5) has length 5 and is joined; one at rest has both ends at the origin and
  // length 0.
  round.Answer(origin, true, on, Action(k, "End"), [&] {
    // A line of no length is no line: only its drawing stops.
    if ((Point(k, 1) - Point(k, 0)).Length() > 0) {
      Finish(k);
    } else {
      flags_.drawing[k] = false;
    }
  });
}

void LineMatcher::Finish(int k) {
  Line& l = lines[static_cast<std::size_t>(k)];
  Tint(l.line, greenLine);
  ShowAt(l.endMarker, Point(k, 1));
  Tint(l.startMarker, greenLine);
  Tint(l.endMarker, greenLine);
  // Locking all items allows no further press on them until colliders are turned on again, as
  // ShowActivity does once its loads are done.
  if (setup_.finishLocksAllItems) {
    SetColliderListState(items, false);
  } else {
    SetColliderState(Question(k), false);
    SetColliderState(Answer(k), false);
  }
  flags_.right[k] = true;
  flags_.drawing[k] = false;
  // A final picture that never loaded leaves the question's own picture.
  if (const engine::SpritePtr& final = finals_[static_cast<std::size_t>(k)]) {
    SetSprite(Question(k), final);
  }
  // Runs last, so it finds the flags, colours and picture of the joined line already settled.
  OnJoin(k);
}

// The end marker needs no hiding here, since only Finish shows it.
void LineMatcher::Collapse(int k) {
  SetPoints(k, kOrigin, kOrigin);
  Show(lines[static_cast<std::size_t>(k)].startMarker, false);
}

void LineMatcher::SetPoints(int k, engine::Vec3 a, engine::Vec3 b) {
  const Line& l = lines[static_cast<std::size_t>(k)];
  auto* r = l.line ? l.line->Get<engine::LineRenderer>() : nullptr;
  if (!r) return;
  r->SetPosition(0, a);
  r->SetPosition(1, b);
}

void LineMatcher::ClearDrawing() { std::fill(flags_.drawing, flags_.drawing + lineCount(), false); }

// Puts the lines back to their undrawn look but leaves the flags alone. The end marker needs no
// blue, as Finish colours it green whenever it shows it.
void LineMatcher::RestLines() {
  for (int k = 0; k < lineCount(); ++k) {
    Line& l = lines[static_cast<std::size_t>(k)];
    SetPoints(k, kOrigin, kOrigin);
    Tint(l.line, blueLine);
    Tint(l.startMarker, blueLine);
    Show(l.startMarker, false);
    Show(l.endMarker, false);
  }
}

bool LineMatcher::AllJoined() const {
  // all_of is true for an empty range, so without the count test a scene with no lines would win
  // at once.
  return lineCount() > 0 &&
         std::all_of(flags_.right, flags_.right + lineCount(), [](bool r) { return r; });
}

void LineMatcher::WinCheck() {
  // This is asked every frame, and BeginWin is reached only when all lines are joined. With
  // closedThroughWin the right flags stay set, so its refusal is what keeps ActivityWin from
  // starting again.
  if (!AllJoined() || !round.BeginWin()) return;
  if (setup_.closedThroughWin) {
    *flags_.gate = true;  // the next show opens it, clearing the lines' flags first
  } else {
    std::fill(flags_.right, flags_.right + lineCount(), false);
  }
  StartRoutine(ActivityWin());
}

// Replays a press. No object name is stored, because the later replay messages name their line
// themselves.
void LineMatcher::LineStart(int k, engine::Vec2 point) {
  if (!ValidLine(k) || leaving()) return;
  ClearDrawing();
  flags_.drawing[k] = true;
  lines[static_cast<std::size_t>(k)].start = point;
}

void LineMatcher::LineDraw(int k, engine::Vec2 point) {
  if (!ValidLine(k) || leaving()) return;
  const engine::Vec3 from = OnPlane(lines[static_cast<std::size_t>(k)].start);
  SetPoints(k, from, OnPlane(point));
  ShowAt(lines[static_cast<std::size_t>(k)].startMarker, from);
}

// Takes the same path as a local release, so the line must have been given its points by LineStart
// and LineDraw first; at rest it has no length and is not joined. The question stands in as the
// object dropped on.
void LineMatcher::LineEnd(int k) {
  if (!ValidLine(k)) return;
  End(ActivityRound::Origin::kReplay, k, Question(k));
}

void LineMatcher::LineDiscard(int k) {
  if (!ValidLine(k) || leaving()) return;
  PlayWrongAudio();
  LineReset(k);
}

// Unlike a local release, this clears the drawing flag of the one line only.
void LineMatcher::LineReset(int k) {
  if (!ValidLine(k) || leaving()) return;
  flags_.drawing[k] = false;
  if (Open(k)) Collapse(k);
}

engine::Routine LineMatcher::ShowActivity(int index) {
  StartRoutine(TransitionFade());
  round.BeginShow();
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (std::find(setup_.fixedLists.begin(), setup_.fixedLists.end(), static_cast<int>(i)) ==
        setup_.fixedLists.end()) {
      // Steps read fixed entries of a shuffled list, which is what moves the items about: the item
      // with entry 0 gets whichever place the shuffle put first, and two entries never pick the
      // same slot. Lists in fixedLists keep their order.
      ParentSet::Shuffle(places[i]);
    }
  }
  ClearDrawing();
  optionObjectName.clear();
  RestLines();
  SetColliderListState(items, false);
  if (!HasActivity(index)) co_return;  // the loading display stays; Back leaves
  // Scales are restored before the loads because a size factor multiplies the current scale: 1.5
  // applied in two shows would otherwise reach 2.25.
  if (setup_.showScales.size() == items.size()) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i]) items[i]->transform().SetLocalScale(setup_.showScales[i]);
    }
  }
  if (instructionText) instructionText->text = InstructionOf(index);
  if (!backdrops.empty()) {
    engine::SpritePtr backdrop;
    co_await Load(backdropKey, backdrop);
    if (backdrop) {
      SetSpriteList(backdrops, backdrop);
      SetFadingListState(backdrops, 1);
    }
  }
  co_await ShowBoxes(index);
  // The record's key of each step; -1 where the scene gives the key.
  const int stepCount = static_cast<int>(setup_.loads.size());
  std::vector<int> recordKeys(setup_.loads.size(), -1);
  // Steps without a scene key take the record's keys in order. For keyField values -1, 2, -1 the
  // result is 0, -1, 1; steps that load a final picture are counted as well.
  for (int s = 0, next = 0; s < stepCount; ++s) {
    if (setup_.loads[static_cast<std::size_t>(s)].keyField < 0) {
      recordKeys[static_cast<std::size_t>(s)] = next++;
    }
  }
  // Placing everything first keeps items from moving one by one as their pictures arrive;
  // otherwise each is placed just before its own load.
  if (setup_.placeBeforeLoads) {
    for (int s = 0; s < stepCount; ++s) Place(index, s, recordKeys[static_cast<std::size_t>(s)]);
  }
  for (int s = 0; s < stepCount; ++s) {
    const LineLoadStep& step = setup_.loads[static_cast<std::size_t>(s)];
    const int recordKey = recordKeys[static_cast<std::size_t>(s)];
    const std::string key = recordKey >= 0 ? PictureKey(index, recordKey) : SceneKey(step);
    if (step.finalOf >= 0) {
      engine::SpritePtr final;
      co_await Load(key, final);
      // A failed load keeps the final picture loaded before.
      if (final && step.finalOf < lineCount()) {
        finals_[static_cast<std::size_t>(step.finalOf)] = final;
      }
      continue;
    }
    if (!setup_.placeBeforeLoads) Place(index, s, recordKey);
    std::vector<engine::GameObject*> targets;
    // With no pictures listed the step's item itself takes the sprite. Indices out of range and
    // unset objects are dropped, and a step left without targets loads nothing.
    if (step.pictures.empty()) {
      targets.push_back(items[static_cast<std::size_t>(step.item)]);
    } else {
      for (int p : step.pictures) {
        if (p >= 0 && p < static_cast<int>(pictures.size())) {
          targets.push_back(pictures[static_cast<std::size_t>(p)]);
        }
      }
    }
    std::erase(targets, nullptr);
    if (targets.empty()) continue;
    engine::SpritePtr sprite;
    co_await Load(key, sprite);
    if (!sprite) continue;  // the pictures keep theirs and their alpha; the line can be joined
    const auto factor = recordKey >= 0 ? SizeFactor(index, recordKey) : std::nullopt;
    const auto tint = recordKey >= 0 ? PictureTint(index, recordKey) : std::nullopt;
    for (engine::GameObject* target : targets) {
      if (factor) target->transform().SetLocalScale(target->transform().localScale() * *factor);
      SetSprite(target, sprite);
      // The alpha is kept, since the fade that follows is what brings the picture in.
      if (auto* r = tint ? target->Get<engine::SpriteRenderer>() : nullptr) {
        r->color = engine::Color{tint->r, tint->g, tint->b, r->color.a};
      }
      SetFadingState(target, 1);
    }
  }
  StopLoadingPlaying();
  InitFinished();
  SpeakNew(InstructionOf(index));
  // The flags are cleared before the items take answers, so a line joined at once counts.
  if (flags_.gate) *flags_.gate = false;
  std::fill(flags_.right, flags_.right + lineCount(), false);
  SetColliderListState(items, true);
  // Answers open before the wait, so the child can already draw while the last confetti is still
  // showing.
  round.OpenAnswers();
  co_await engine::Seconds(0.25);
  HideConfetti();
}

void LineMatcher::Place(int index, int step, int recordKey) {
  const LineLoadStep& load = setup_.loads[static_cast<std::size_t>(step)];
  // load.item must be a valid index even in a step that places nothing, as it is read before the
  // tests.
  engine::GameObject* item = items[static_cast<std::size_t>(load.item)];
  if (!item || load.finalOf >= 0 || load.list < 0 || load.list >= static_cast<int>(places.size())) {
    return;
  }
  const auto& list = places[static_cast<std::size_t>(load.list)];
  // An index outside its list leaves the item where it stands.
  const int entry =
      (recordKey >= 0 ? PlaceIndex(index, recordKey) : std::nullopt).value_or(load.entry);
  // The record's place index, when it gives one, overrides the step's entry. In a list of four, 2
  // picks the third place, while 4 or -1 moves nothing.
  if (entry >= 0 && entry < static_cast<int>(list.size())) {
    item->transform().SetPosition(list[static_cast<std::size_t>(entry)]);
    PlaceBoxesOf(load.item, list[static_cast<std::size_t>(entry)]);
  }
}

std::string LineMatcher::SceneKey(const LineLoadStep& step) const {
  if (step.keyField < 0 || step.keyField >= static_cast<int>(sceneKeys.size())) return "";
  return sceneKeys[static_cast<std::size_t>(step.keyField)];
}

void LineMatcher::EndWin() {
  // With five activities this holds from index 4 on; earlier wins leave the joined lines drawn
  // until the next show rests them.
  if (setup_.restLinesAtSetWin && currentActivity + 1 >= ActivityCount()) RestLines();
  NextActivity();
}

// Each box is itself an item, paired with the item it follows. It takes that item's x and y but
// keeps its own z, so its depth does not change.
void LineMatcher::PlaceBoxesOf(int item, engine::Vec3 at) {
  for (const auto& [box, of] : setup_.boxes) {
    engine::GameObject* go = items[static_cast<std::size_t>(box)];
    if (of != item || !go) continue;
    go->transform().SetPosition({at.x, at.y, go->transform().position().z});
  }
}

engine::Routine LineMatcher::ShowBoxes(int index) {
  if (setup_.boxes.empty()) co_return;
  const std::string key = BoxKey(index);
  if (key.empty()) co_return;
  engine::SpritePtr picture;
  co_await Load(key, picture);
  if (!picture) co_return;  // the boxes stay as they were, unfaded
  for (int b = 0; b < static_cast<int>(setup_.boxes.size()); ++b) {
    // b is the position in setup_.boxes, not the index of the item, which is read from the pair
    // below.
    if (!BoxTakesPicture(index, b)) continue;
    const int box = setup_.boxes[static_cast<std::size_t>(b)].first;
    engine::GameObject* go = items[static_cast<std::size_t>(box)];
    SetSprite(go, picture);
    SetFadingState(go, 1);
  }
}

engine::Routine LineMatcher::ActivityWin() {
  engine::Vec3 at = setup_.confettiAt;
  // A negative confettiAtItem, or an unset item, leaves the fixed point from the setup; otherwise
  // the burst is at the item's x and y with depth 1.
  if (setup_.confettiAtItem >= 0 && items[static_cast<std::size_t>(setup_.confettiAtItem)]) {
    const engine::Vec3 p =
        items[static_cast<std::size_t>(setup_.confettiAtItem)]->transform().position();
    at = {p.x, p.y, 1};
  }
  ShowConfetti(at);
  StopSpeech();
  if (setup_.winChime) PlayActivityWinAudio();
  if (setup_.chimeWait > 0) co_await engine::Seconds(setup_.chimeWait);
  ActivityDoneAudio(currentActivity);
  co_await engine::Seconds(setup_.praiseWait);
  SetFadingListState(items, 0);
  SetFadingListState(backdrops, 0);
  // Gives the fade its time before EndWin moves on to the next activity.
  co_await engine::Seconds(setup_.fadeWait);
  EndWin();
}

}  // namespace lumora
