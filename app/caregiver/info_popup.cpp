/*
 * Shows the message and character that a key picks from a subclass's table, and routes the two
 * buttons to navigation. OnEnable sets the text once, while Update looks the entry up again each
 * frame to step the animation. The key lives in navigation as a string, so it has to be in place
 * before the panel is enabled. Each subclass supplies its table, its key and the navigation calls
 * for closing, acting and finishing.
 */
#include "app/caregiver/info_popup.h"

#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/services.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"

namespace lumora {

void InfoPopup::Describe(engine::Fields& f) {
  f.Field("infoText", infoText);
  animator.Describe(f);
}

void InfoPopup::Bind(engine::Methods& m) {
  m.Add("Close", [this] { Close(); });
  m.Add("Action", [this] { Action(); });
}

const InfoPopup::Entry* InfoPopup::Find() const {
  // The first match wins, so a key should appear once per table; the comparison is by text, and an
  // unknown key gives nullptr.
  for (const Entry& e : Table()) {
    if (Key() == e.key) return &e;
  }
  return nullptr;
}

void InfoPopup::OnEnable() {
  ScreenComponent::OnEnable();
  // An unknown key leaves the text as it was.
  if (const Entry* e = Find(); e && infoText) infoText->text = e->message;
}

void InfoPopup::Update() {
  if (!_services.controller) return;
  // Ready once every character of the table is in.
  for (const Entry& e : Table()) {
    const auto* list = _services.media->AnimationByName(e.animation);
    // One missing or empty frame list holds back the whole update, the back key included, even if
    // the current message uses another character.
    if (!list || list->empty()) return;
  }
  if (const Entry* e = Find()) {
    animator.Step(*_services.media->AnimationByName(e->animation), engine().time().deltaTime);
  }
  if (BackPressed()) Close();
}

void InfoPopup::Close() {
  // Needs no table entry, so a popup with an unknown key can still be closed, while Action does
  // nothing for it.
  if (_services.controller) CloseWith(Key());
}

void InfoPopup::Action() {
  const Entry* e = Find();
  if (!_services.controller || !e) return;
  // A copy, because Key gives a reference to navigation's own string and closing may change it
  // before ActWith needs the value.
  const std::string key = Key();
  CloseWith(key);
  // The popup is closed first for each kind of okay. An entry such as AssignTime, with kClose,
  // ends there; PreviousAssignedTime goes on to ActWith, and AssignedSuccessfully to Done.
  if (e->okay == OnOkay::kAction) ActWith(key);
  if (e->okay == OnOkay::kDone) Done();
}

const std::vector<InfoPopup::Entry>& AssignDailyActivitiesPopupManager::Table() const {
  // Built once and kept for the program's life, so the entry pointers from Find stay valid after
  // the popup closes.
  static const std::vector<Entry> table = {
      {"AssignDailyExercises", "Assign daily exercises in the caregiver section", "elephantIdle",
       OnOkay::kAction},
      {"FinishedDailyActivities", "Finished today's exercises. Try a few lessons now.",
       "elephantIdle", OnOkay::kAction},
      {"AssignCategory", "Select a category to assign exercises", "elephantIdle", OnOkay::kClose},
      {"AssignLevels", "Select atleast a level to assign exercises", "elephantIdle",
       OnOkay::kClose},
      {"AssignTime", "Select the time for daily exercises", "gorillaIdle", OnOkay::kClose},
      {"AssignedSuccessfully", "Exercises assigned. Get them in the library", "penguinHappy",
       OnOkay::kDone},
      {"PreviousAssignedCategory", "Category already assigned. Press okay to assign again",
       "cheetahIdle", OnOkay::kAction},
      {"PreviousAssignedLevels", "Levels already assigned. Press okay to assign again",
       "cheetahIdle", OnOkay::kAction},
      {"PreviousAssignedTime", "Time already assigned. Press okay to assign again", "cheetahIdle",
       OnOkay::kAction},
      {"PreviousAssignment", "Exercises already assigned. New sets are added to them",
       "cheetahIdle", OnOkay::kClose},
      {"AddSetCount", "Select the time for daily exercises", "gorillaIdle", OnOkay::kClose},
      {"AddLevels", "Select atleast a level to assign exercises", "elephantIdle", OnOkay::kClose},
  };
  return table;
}

const std::string& AssignDailyActivitiesPopupManager::Key() const {
  return _services.navigation->_assignDailyExercisesPopupInfo;
}

void AssignDailyActivitiesPopupManager::CloseWith(const std::string& key) {
  _services.navigation->CloseAssignDailyActivitiesPopupPanel(key);
}

void AssignDailyActivitiesPopupManager::ActWith(const std::string& key) {
  _services.navigation->ActionAssignDailyActivitiesPopupPanel(key);
}

void AssignDailyActivitiesPopupManager::Done() {
  _services.navigation->CloseAssignDailyActivitiesPanel();
}

const std::vector<InfoPopup::Entry>& AssignDailyLessonsPopupManager::Table() const {
  // The keys must match the strings the lesson pickers pass to OpenPopup, such as
  // AssignedLessonsSuccessfully.
  static const std::vector<Entry> table = {
      {"AssignDailyLessons", "Assign daily lessons in the caregiver section", "elephantIdle",
       OnOkay::kAction},
      {"FinishedDailyLessons", "Finished today's lessons. Try a few exercises now", "elephantIdle",
       OnOkay::kAction},
      {"AssignLessonsCategory", "Select a category to assign lessons", "gorillaIdle",
       OnOkay::kClose},
      {"AssignLessonsLevel", "Select a level to assign lessons", "gorillaIdle", OnOkay::kClose},
      {"AssignedLessonsSuccessfully", "Lessons assigned. Get them in the library", "penguinHappy",
       OnOkay::kDone},
      {"PreviousAssignedLessonsCategory", "Category already assigned. Press okay to assign again",
       "penguinHappy", OnOkay::kAction},
      {"PreviousAssignedLessonsLevel", "Level already assigned. Press okay to assign again",
       "cheetahIdle", OnOkay::kAction},
  };
  return table;
}

const std::string& AssignDailyLessonsPopupManager::Key() const {
  return _services.navigation->_assignDailyLessonsPopupInfo;
}

void AssignDailyLessonsPopupManager::CloseWith(const std::string& key) {
  _services.navigation->CloseAssignDailyLessonsPopupPanel(key);
}

void AssignDailyLessonsPopupManager::ActWith(const std::string& key) {
  _services.navigation->ActionAssignDailyLessonsPopupPanel(key);
}

void AssignDailyLessonsPopupManager::Done() {
  _services.navigation->CloseAssignDailyLessonsPanel();
}

}  // namespace lumora
