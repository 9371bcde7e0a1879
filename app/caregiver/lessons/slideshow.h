#pragma once

#include <string>
#include <vector>

#include "app/caregiver/lessons/timed_slides.h"
#include "engine/speech/recognize_response.h"

namespace lumora {

class SpeechRecognition;

// The picture slideshow: the slides of one category, each with its clip, and the spoken-word
// check: while the record button is held the microphone records; on release the recording is
// recognised and a beaming face with confetti and the celebration shows when the child said
// the slide's word, a gentle thumbs-up when another was heard.
class Slideshow : public TimedSlides {
 public:
  static constexpr const char* kSceneName = "Slideshow";

  // One slide.
  struct Activity {
    std::string picture;        // sprite key
    std::string audio;          // clip key
    std::string pronunciation;  // what the child is to say
    void Describe(engine::Fields& f) {
      f.Field("picture", picture).Field("audio", audio).Field("pronunciation", pronunciation);
    }
  };

  // --- Scene data.
  engine::GameObject* buttonRecord = nullptr;  // a HoldButton with a MovingUI
  engine::GameObject* recordAnim = nullptr;    // shown while the microphone records
  engine::GameObject* resultImage = nullptr;   // a UI image: the check's answer
  engine::SpritePtr yay;
  engine::SpritePtr ok;
  std::vector<Activity> _activitiesActions, _activitiesAnimals, _activitiesBodyParts,
      _activitiesDays, _activitiesEmotions, _activitiesFood, _activitiesFruits, _activitiesHome,
      _activitiesMonths, _activitiesPlanets, _activitiesRelations, _activitiesToys,
      _activitiesVegetables, _activitiesVehicles;

  // The chosen list.
  std::vector<Activity> _activities;
  // The scene's speech client, found at the start.
  SpeechRecognition* _speechRecognition = nullptr;

  Slideshow() : TimedSlides(kSceneName) {}

  void Describe(engine::Fields& f) override;
  // StartRecording, StopRecording and the speech client's wrappers besides TimedSlides'.
  void Bind(engine::Methods& m) override;
  int ItemCount() const override { return static_cast<int>(_activities.size()); }

  void StartRecording();
  void StopRecording();

  // The speech client's events.
  void RecognizeSuccessEventHandler(const engine::RecognizeResponse& response);
  void RecognizeFailedEventHandler(const std::string& error);
  void StartedRecordEventHandler();
  void RecordFailedEventHandler();
  void EndTalkigEventHandler();

  // What was heard, as the check compares it: the first alternative's words joined by single
  // blanks, trimmed, one trailing punctuation mark removed, ASCII lower-cased; "" for nothing.
  static std::string HeardText(const engine::RecognizeResponse& response);
  // The pronunciation as the check compares it: ASCII lower-cased, nothing else changed.
  static std::string ComparedPronunciation(const std::string& pronunciation);

 protected:
  void Start() override;
  void OnDestroy() override;
  void ChooseList(const std::string& lessonString) override;
  std::string PictureOf(int index) const override;
  std::string AudioOf(int index) const override;
  std::vector<engine::GameObject*> SlidingButtons() const override;

 private:
  void CheckPermission();
  engine::Routine HideResultImage();

  std::vector<int> subscriptions_;
  bool recordingHeld_ = false;
  int judgedSlide_ = -1;  // the slide shown when the last recording stopped
  int results_ = 0;       // answers shown, so an older hide leaves a newer answer up
};

}  // namespace lumora
