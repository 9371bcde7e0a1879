/*
 * Runs a slideshow whose slides can be answered aloud. Start wires the scene's speech client to
 * the handlers here and gives it the list's words. Holding the record button pauses the slides and
 * records; releasing it notes the slide shown, asks for recognition and lets the slides go on. The
 * answer arrives later as an event, is normalised and compared with the noted slide's word, and a
 * picture shows the outcome for three seconds. Without a speech client the slides still play and
 * the record button only pauses them.
 */
#include "app/caregiver/lessons/slideshow.h"

#include <cctype>

#include "app/caregiver/lessons/speech_recognition.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/main/engine.h"
#include "engine/platform/platform.h"
#include "engine/ui/image.h"

namespace lumora {

void Slideshow::Describe(engine::Fields& f) {
  TimedSlides::Describe(f);
  f.Field("buttonRecord", buttonRecord)
      .Field("recordAnim", recordAnim)
      .Field("resultImage", resultImage)
      .Field("yay", yay)
      .Field("ok", ok)
      .Field("_activitiesActions", _activitiesActions)
      .Field("_activitiesAnimals", _activitiesAnimals)
      .Field("_activitiesBodyParts", _activitiesBodyParts)
      .Field("_activitiesDays", _activitiesDays)
      .Field("_activitiesEmotions", _activitiesEmotions)
      .Field("_activitiesFood", _activitiesFood)
      .Field("_activitiesFruits", _activitiesFruits)
      .Field("_activitiesHome", _activitiesHome)
      .Field("_activitiesMonths", _activitiesMonths)
      .Field("_activitiesPlanets", _activitiesPlanets)
      .Field("_activitiesRelations", _activitiesRelations)
      .Field("_activitiesToys", _activitiesToys)
      .Field("_activitiesVegetables", _activitiesVegetables)
      .Field("_activitiesVehicles", _activitiesVehicles);
}

void Slideshow::Bind(engine::Methods& m) {
  TimedSlides::Bind(m);
  m.Add("StartRecording", [this] { StartRecording(); });
  m.Add("StopRecording", [this] { StopRecording(); });
}

// The chosen list is copied into _activities, which the slide count, the pictures, the clips, the
// phrases and the word check all read. It has to be filled before Start collects the phrases.
void Slideshow::ChooseList(const std::string& lessonString) {
  using List = std::vector<Activity>;
  _activities = ListOfLessonString<List>({{"actions", &_activitiesActions},
                                          {"animals", &_activitiesAnimals},
                                          {"bodyParts", &_activitiesBodyParts},
                                          {"days", &_activitiesDays},
                                          {"emotions", &_activitiesEmotions},
                                          {"food", &_activitiesFood},
                                          {"fruits", &_activitiesFruits},
                                          {"home", &_activitiesHome},
                                          {"months", &_activitiesMonths},
                                          {"planets", &_activitiesPlanets},
                                          {"relations", &_activitiesRelations},
                                          {"toys", &_activitiesToys},
                                          {"vegetables", &_activitiesVegetables},
                                          {"vehicles", &_activitiesVehicles}},
                                         lessonString, _activitiesAnimals);
}

// The index is not checked here: callers pass 0 up to ItemCount() - 1.
std::string Slideshow::PictureOf(int index) const {
  return _activities[static_cast<std::size_t>(index)].picture;
}

std::string Slideshow::AudioOf(int index) const {
  return _activities[static_cast<std::size_t>(index)].audio;
}

std::vector<engine::GameObject*> Slideshow::SlidingButtons() const {
  return {buttonBack, buttonPause, buttonRecord};
}

void Slideshow::Start() {
  // When the lesson does not start, nothing is connected and _speechRecognition stays null, which
  // OnDestroy takes as nothing to undo.
  if (!StartLesson()) return;
  _speechRecognition = gameObject().scene().FindFirst<SpeechRecognition>();
  CheckPermission();
  if (!_speechRecognition) {
    engine::Log::Warning("Slideshow: no speech client in the scene");
    return;
  }
  SpeechRecognition& s = *_speechRecognition;
  // The order is a contract with OnDestroy, which disconnects by position: 0 is recognizeSuccess,
  // 4 is endTalking. A new event needs its place in both lists and a new count there.
  subscriptions_ = {
      s.recognizeSuccess.Connect(
          [this](const engine::RecognizeResponse& r) { RecognizeSuccessEventHandler(r); }),
      s.recognizeFailed.Connect([this](const std::string& e) { RecognizeFailedEventHandler(e); }),
      s.startedRecord.Connect([this] { StartedRecordEventHandler(); }),
      s.recordFailed.Connect([this] { RecordFailedEventHandler(); }),
      s.endTalking.Connect([this](const engine::AudioClipPtr&, const std::vector<float>&) {
        EndTalkigEventHandler();
      }),
  };
  // Offline, the grammar is every word of the open slideshow, so another of them is heard as
  // itself and not taken for the slide's word.
  std::vector<std::string> phrases;
  for (const Activity& a : _activities) phrases.push_back(a.pronunciation);
  s.SetPhrases(std::move(phrases));
}

// The handlers capture this, so they must be gone before the object is; an event sent afterwards
// would call into a destroyed slideshow.
void Slideshow::OnDestroy() {
  if (!_speechRecognition) return;
  SpeechRecognition& s = *_speechRecognition;
  if (subscriptions_.size() == 5) {
    s.recognizeSuccess.Disconnect(subscriptions_[0]);
    s.recognizeFailed.Disconnect(subscriptions_[1]);
    s.startedRecord.Disconnect(subscriptions_[2]);
    s.recordFailed.Disconnect(subscriptions_[3]);
    s.endTalking.Disconnect(subscriptions_[4]);
  }
  subscriptions_.clear();
}

void Slideshow::CheckPermission() {
  engine::Platform& platform = engine().service<engine::Platform>();
  if (!platform.HasPermission(engine::Permission::kMicrophone)) {
    platform.RequestPermission(engine::Permission::kMicrophone);  // the answer is not awaited
  }
}

// --- Recording ----------------------------------------------------------------------------------

void Slideshow::StartRecording() {
  // A second press while one is held is ignored, and so is a press with no slide to judge.
  // StopRecording then sees recordingHeld_ false and does nothing, so each release is paired with
  // an accepted press.
  if (closing() || recordingHeld_ || !HasItem(currentActivity)) return;
  recordingHeld_ = true;
  if (_speechRecognition) {
    _speechRecognition->MicrophoneDeviceDropdownOnValueChangedEventHandler(0);
    _speechRecognition->StartRecordButtonOnClickHandler();
  }
  if (recordAnim) recordAnim->SetActive(true);
  // The answer to the previous recording is cleared at once, without waiting for its three seconds
  // to end.
  if (resultImage) resultImage->SetActive(false);
  if (confetti) confetti->SetActive(false);
  PauseActivity();
}

void Slideshow::StopRecording() {
  if (!recordingHeld_) return;
  recordingHeld_ = false;
  // Noted before PlayActivity, because the slides move on while recognition runs. If slide 4 is
  // shown at release and slide 5 when the answer comes, the word is still compared with slide 4.
  judgedSlide_ = currentActivity;  // the answer is judged against the slide shown now
  if (_speechRecognition) {
    // Recording is ended first, then its recognition is asked for.
    _speechRecognition->StopRecordButtonOnClickHandler();
    _speechRecognition->RecognizeButtonOnClickHandler();
  }
  if (recordAnim) recordAnim->SetActive(false);
  // A closing lesson still ends its recording and hides the animation; only the slides are not
  // resumed.
  if (!closing()) PlayActivity();
}

// --- The spoken-word check -------------------------------------------------------------------

namespace {
// Changes A to Z only, whatever the locale. Other bytes, such as those of accented UTF-8 letters,
// pass unchanged, so "É" and "é" stay different in the comparison.
std::string AsciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
}  // namespace

// Built from the word list, not from the transcript, so an alternative without words gives "". The
// words "Ice" and "Cream." give "ice cream"; "Ice" and "Cream!!" give "ice cream!", as a single
// mark is dropped.
std::string Slideshow::HeardText(const engine::RecognizeResponse& response) {
  if (response.results.empty() || response.results[0].alternatives.empty()) return {};
  std::string text;
  for (const engine::WordInfo& w : response.results[0].alternatives[0].words) {
    if (!text.empty()) text += ' ';
    text += w.word;
  }
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  // For text of blanks alone begin and end meet, and the result is empty.
  text = text.substr(begin, end - begin);
  // The service puts its punctuation on the last word: one mark goes, never a letter.
  if (!text.empty() && std::ispunct(static_cast<unsigned char>(text.back()))) text.pop_back();
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  return AsciiLower(text);
}

// Blanks and punctuation stay, unlike in HeardText. An entry "Dog" matches a heard "Dog.", since
// both become "dog", while an entry "Dog." keeps its full stop and does not.
std::string Slideshow::ComparedPronunciation(const std::string& pronunciation) {
  return AsciiLower(pronunciation);
}

void Slideshow::RecognizeSuccessEventHandler(const engine::RecognizeResponse& response) {
  if (response.results.empty()) {
    engine::Log::Debug("Words not detected");
    return;
  }
  // Every alternative is logged, but only the first one of the first result is judged.
  for (const auto& result : response.results) {
    for (const auto& alternative : result.alternatives) {
      engine::Log::Debug("heard: " + alternative.transcript);
    }
  }
  const std::string heard = HeardText(response);
  // Hearing nothing is no wrong answer: neither picture shows. The slide check also guards the
  // index used below, as judgedSlide_ is -1 until a recording has stopped.
  if (heard.empty() || closing() || !HasItem(judgedSlide_)) return;
  const bool match =
      heard ==
      ComparedPronunciation(_activities[static_cast<std::size_t>(judgedSlide_)].pronunciation);
  if (match) ShowConfetti({0, 0, 1});
  if (resultImage) {
    // The sprite is set before the object is activated, so the picture of an earlier answer does
    // not appear.
    if (auto* image = resultImage->Get<engine::Image>()) image->sprite = match ? yay : ok;
    resultImage->SetActive(true);
  }
  if (match) {
    if (celebrationAnim) celebrationAnim->SetActive(true);
    isCelebrationPlaying = true;
  }
  // Started for a match and a miss alike, since both put up the picture.
  StartRoutine(HideResultImage());
}

engine::Routine Slideshow::HideResultImage() {
  // Each answer takes the next number. With answers at 0 and 2 seconds, the first routine wakes at
  // 3 holding 1 while results_ is 2 and leaves; the second hides the picture at 5.
  const int shown = ++results_;
  co_await engine::Seconds(3);
  if (shown != results_) co_return;
  if (resultImage) resultImage->SetActive(false);
  StopCelebrationPlaying();
  if (celebrationAnim) celebrationAnim->SetActive(false);
}

// Logging is enough here: StartRecording has hidden the old picture and StopRecording resumes the
// slides without waiting for the outcome.
void Slideshow::RecognizeFailedEventHandler(const std::string& error) {
  engine::Log::Debug("Slideshow: recognition failed: " + error);
}

void Slideshow::StartedRecordEventHandler() { engine::Log::Debug("Slideshow: recording"); }

// The held state and the animation are left alone; the button's release ends both.
void Slideshow::RecordFailedEventHandler() { engine::Log::Debug("Slideshow: recording failed"); }

void Slideshow::EndTalkigEventHandler() { engine::Log::Debug("Slideshow: recording ended"); }

}  // namespace lumora
