#pragma once

#include "app/core/services.h"

namespace lumora::engine {
class GameObject;
}

namespace lumora {

// The rules of the daily tiles that the home and library screens share.
class DailyTiles {
 public:
  // Whether the daily-exercises tile is open: a plan is there (drawn by either planner, with
  // or without an amount assigned), or an amount is assigned and the empty plan was not last
  // played today, in which case a new one is drawn first (the tile then counts as open even
  // if the draw gave no sets).
  static bool ExercisesOpen(const Services& gm);
  // Whether the daily-lessons tile is open: a lesson level is assigned and its keyword is
  // there, or it was not last played today, in which case the lesson is assigned again.
  static bool LessonsOpen(const Services& gm);
  // The popup key that a press of the daily-exercises tile shows, or nullptr when there is a
  // plan to play.
  static const char* ExercisesPressKey(const Services& gm);
  // The same for the daily-lessons tile.
  static const char* LessonsPressKey(const Services& gm);
  // Greys a daily tile's first two children when it is not open (they stay clickable).
  static void Grey(engine::GameObject* tile, bool open);
};

}  // namespace lumora
