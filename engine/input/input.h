#pragma once

#include <deque>
#include <string>

#include "engine/core/math.h"

namespace lumora::engine {

// Touch phases of the primary pointer, for components that read touches.
enum class TouchPhase { kNone, kBegan, kMoved, kStationary, kEnded };

// The primary pointer (mouse or first touch), the back key and text entry, as seen by this
// frame. Backends queue raw events; each frame takes at most one press or release, so a down
// and an up are never folded into one frame. Screen points are in pixels from the top left.
// Each event is stamped with the picture on screen when it was queued (the engine counts the
// pictures), so a press aimed at what the screen showed before a change can be told apart.
class Input {
 public:
  // Raw events, queued by backends and by tests.
  void QueuePointerDown(Vec2 screen);
  void QueuePointerMove(Vec2 screen);
  void QueuePointerUp(Vec2 screen);
  void QueueBack();
  void QueueText(std::string text);
  void QueueKey(int key);  // editing keys: see Key
  void QueueWheel(float dy);

  // Applies queued events up to (and including) the next press or release.
  void BeginFrame();

  // The frame just built is on screen: later events are stamped with the next picture.
  void PictureShown() { ++picture_; }
  // Drops every press made before the frame now being built is on screen, with its release:
  // what it was aimed at is no longer where it was. A press already taken goes on as it was.
  void IgnorePressesUntilShown() { firstPicture_ = picture_ + 1; }

  bool pointerWentDown() const { return wentDown_; }
  // True while the pointer is pressed, including the frame of the press.
  bool pointerHeld() const { return held_; }
  bool pointerWentUp() const { return wentUp_; }
  Vec2 pointerPosition() const { return position_; }
  TouchPhase touchPhase() const;
  bool backWentDown() const { return back_; }
  const std::string& text() const { return text_; }
  bool keyWentDown(int key) const;
  float wheel() const { return wheel_; }

  enum Key { kBackspace = 1, kDelete, kLeft, kRight, kHome, kEnd, kReturn, kTab };

 private:
  struct Event {
    enum class Kind { kDown, kMove, kUp, kBack, kText, kKey, kWheel } kind;
    Vec2 position;
    std::string text;
    int key = 0;
    float wheel = 0;
    long picture = 0;  // the picture on screen when it was queued
  };

  void Queue(Event e);

  std::deque<Event> queue_;
  bool wentDown_ = false;
  bool held_ = false;
  bool wentUp_ = false;
  bool moved_ = false;
  bool back_ = false;
  Vec2 position_;
  std::string text_;
  std::string keys_;
  float wheel_ = 0;
  long picture_ = 0;       // pictures shown so far
  long firstPicture_ = 0;  // presses made on an earlier picture are dropped
};

}  // namespace lumora::engine
