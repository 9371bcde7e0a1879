#pragma once

#include <string>
#include <vector>

#include "app/caregiver/lessons/lesson_scene.h"

namespace lumora {

// Speech-sound cards: the picture cards of one sound, each with its word, stepped through by
// hand. A settings panel keeps only the cards whose sound stands at the chosen positions of
// the word; a switch turns the cards' sound off (the clip still plays, at volume 0) and the
// speaker button replays the card's word.
class Articulation : public LessonScene {
 public:
  static constexpr const char* kSceneName = "Articulation";
  static constexpr const char* kNoCardsText = "No cards for these positions";

  // One card.
  struct Activity {
    std::string picture;  // sprite key
    std::string audio;    // clip key
    std::string level;    // where the sound is heard: "beginning", "middle" or "end"
    void Describe(engine::Fields& f) {
      f.Field("picture", picture).Field("audio", audio).Field("level", level);
    }
  };

  // --- Scene data.
  engine::GameObject* buttonSettings = nullptr;
  engine::GameObject* settingsPanel = nullptr;  // FadingImage; its first child has a MovingUI
  engine::GameObject* buttonBeginningToggle = nullptr;
  engine::GameObject* buttonMiddleToggle = nullptr;
  engine::GameObject* buttonEndToggle = nullptr;
  engine::GameObject* noCards = nullptr;  // says kNoCardsText while no card passes
  engine::SpritePtr bgActive, bgInactive;  // the speaker button with the sound on / off
  std::vector<Activity> _activitiesB, _activitiesD, _activitiesF, _activitiesG, _activitiesH,
      _activitiesJ, _activitiesK, _activitiesL, _activitiesM, _activitiesN, _activitiesP,
      _activitiesS, _activitiesT, _activitiesTH, _activitiesV;

  bool beginningOn = true, previousBeginningOn = true;
  bool middleOn = true, previousMiddleOn = true;
  bool endOn = true, previousEndOn = true;
  // The chosen sound's whole list, and the cards that pass the filter (stepped through).
  std::vector<Activity> _activities;
  std::vector<Activity> _filteredActivities;

  Articulation() : LessonScene(kSceneName) {}

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;
  int ItemCount() const override { return static_cast<int>(_filteredActivities.size()); }

  void Previous() { StepItem(-1); }
  void Next() { StepItem(+1); }
  // The card's word again (the speaker button).
  void Play();
  void PlayActivity();
  // The sound switch, and the speaker button follows it.
  void ToggleAudio() override;
  void OpenSettings();
  void CloseSettings();  // cancel: the switches as they were
  void DoneSettings();   // apply: the filter rebuilt from the whole list, from its first card
  void ToggleBeginning();
  void ToggleMiddle();
  void ToggleEnd();
  void RetrieveToggleState();
  void SaveToggleState();

 protected:
  void Start() override;
  void Update() override { FinishFrame(); }
  void ChooseList(const std::string& lessonString) override;
  engine::Routine ShowItem(int index) override;
  std::vector<engine::GameObject*> SlidingButtons() const override;
  void LabelResolved() override;

 private:
  void UpdateSettingsTogglesUI();
  void ClosingSettings();
};

}  // namespace lumora
