/*
 * Turns queued raw events into the state that one frame sees. The queueing methods stamp and
 * append; BeginFrame clears the per-frame state, then applies events in arrival order until a
 * press or release has been taken, leaving the rest for later frames. The held flag and the
 * position carry over between frames.
 */
#include "engine/input/input.h"

namespace lumora::engine {

void Input::Queue(Event e) {
  e.picture = picture_;
  queue_.push_back(std::move(e));
}

void Input::QueuePointerDown(Vec2 p) { Queue({Event::Kind::kDown, p}); }
void Input::QueuePointerMove(Vec2 p) { Queue({Event::Kind::kMove, p}); }
void Input::QueuePointerUp(Vec2 p) { Queue({Event::Kind::kUp, p}); }
void Input::QueueBack() { Queue({Event::Kind::kBack}); }
void Input::QueueText(std::string text) { Queue({Event::Kind::kText, {}, std::move(text)}); }
void Input::QueueKey(int key) { Queue({Event::Kind::kKey, {}, {}, key}); }
void Input::QueueWheel(float dy) { Queue({Event::Kind::kWheel, {}, {}, 0, dy}); }

void Input::BeginFrame() {
  wentDown_ = false;
  wentUp_ = false;
  moved_ = false;
  back_ = false;
  text_.clear();
  keys_.clear();
  wheel_ = 0;
  // A down, a move and an up queued together take two frames: the first stops after the down, the
  // second applies the move and the up.
  while (!queue_.empty()) {
    Event& e = queue_.front();
    bool stop = false;
    switch (e.kind) {
      case Event::Kind::kDown:
        if (held_) {  // a second press without a release: take it as a move
          moved_ = moved_ || !(position_ == e.position);
          position_ = e.position;
          break;
        }
        // If picture_ is 5 when IgnorePressesUntilShown is called, firstPicture_ becomes 6: a
        // press stamped 5 is dropped, one queued after PictureShown is taken.
        if (e.picture < firstPicture_) {
          // Aimed at a picture since replaced: dropped, so its release comes with nothing
          // held and is passed over like any such release.
          position_ = e.position;
          break;
        }
        wentDown_ = true;
        held_ = true;
        position_ = e.position;
        stop = true;
        break;
      case Event::Kind::kMove:
        moved_ = moved_ || !(position_ == e.position);
        position_ = e.position;
        break;
      case Event::Kind::kUp:
        if (!held_) break;
        if (wentDown_) return;  // the release waits for the next frame
        wentUp_ = true;
        held_ = false;
        position_ = e.position;
        stop = true;
        break;
      case Event::Kind::kBack:
        back_ = true;
        break;
      case Event::Kind::kText:
        text_ += e.text;
        break;
      case Event::Kind::kKey:
        keys_.push_back(static_cast<char>(e.key));
        break;
      case Event::Kind::kWheel:
        wheel_ += e.wheel;
        break;
    }
    // Removed only after the switch, since e refers to the front of the queue.
    queue_.pop_front();
    if (stop) return;
  }
}

TouchPhase Input::touchPhase() const {
  // held_ is also true in the frame of the press, so the press has to be tested first.
  if (wentDown_) return TouchPhase::kBegan;
  if (wentUp_) return TouchPhase::kEnded;
  if (held_) return moved_ ? TouchPhase::kMoved : TouchPhase::kStationary;
  return TouchPhase::kNone;
}

bool Input::keyWentDown(int key) const {
  // Uses the same narrowing cast as BeginFrame, so stored and queried keys compare equal.
  return keys_.find(static_cast<char>(key)) != std::string::npos;
}

}  // namespace lumora::engine
