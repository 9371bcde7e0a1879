#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/speech/recognize_response.h"

namespace lumora::engine {
class SpeechToText;
}

namespace lumora {

// The scene's speech-to-text client: the cloud service when the speechKey setting is set,
// otherwise the offline recogniser, which hears only the phrases it is given. Its operations
// are usable as control handlers; what the client reports comes out through five events, on
// the main thread. Recordings stay in memory and are never written anywhere.
class SpeechRecognition : public engine::Component {
 public:
  SpeechRecognition();
  ~SpeechRecognition() override;

  // The phrases expected (the offline recogniser's grammar).
  void SetPhrases(std::vector<std::string> phrases);

  // Capture starts, voice detection off / capture stops.
  void StartRecordButtonOnClickHandler();
  void StopRecordButtonOnClickHandler();
  // The client measures the microphone's noise threshold.
  void DetectThresholdButtonOnClickHandler();
  // The last recording goes to the recogniser; nothing is sent without one.
  void RecognizeButtonOnClickHandler();
  // With a microphone connected, the device at `value` in the client's list is chosen.
  void MicrophoneDeviceDropdownOnValueChangedEventHandler(int value);

  // Whether a recording made since capture last started waits to be recognised, and the
  // client (nullptr before Awake).
  bool HasRecording() const;
  engine::SpeechToText* client() { return client_.get(); }

  engine::Signal<const engine::RecognizeResponse&> recognizeSuccess;
  engine::Signal<const std::string&> recognizeFailed;
  engine::Signal<> startedRecord;
  engine::Signal<> recordFailed;
  // The recording ended: the clip and its samples (-1 to 1).
  engine::Signal<const engine::AudioClipPtr&, const std::vector<float>&> endTalking;

  void Bind(engine::Methods& m) override;

 protected:
  void Awake() override;

 private:
  std::unique_ptr<engine::SpeechToText> client_;
  std::vector<std::string> phrases_;
  bool fresh_ = false;  // a recording ended since capture last started, not yet sent
};

}  // namespace lumora
