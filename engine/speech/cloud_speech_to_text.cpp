/*
 * Turns recorded samples into one JSON recognition request and its reply into a signal. The
 * structs mirror the request's JSON, their Describe names being the keys that ToJson writes.
 * Recognize fills in only the audio, since the configuration is the same for each request, and the
 * outcome arrives later through recognizeSucceeded or recognizeFailed.
 */
#include "engine/speech/cloud_speech_to_text.h"

#include "engine/json/json_record.h"
#include "engine/main/engine.h"
#include "engine/net/base64.h"
#include "engine/speech/linear16.h"

namespace lumora::engine {

namespace {

struct SpeechContext {
  std::vector<std::string> phrases;
  float boost = 0;
  void Describe(Fields& f) { f.Field("phrases", phrases).Field("boost", boost); }
};

struct RecognitionConfig {
  std::string encoding = "LINEAR16";
  // Must agree with the audio sent: Recognize resamples to this same constant, and the samples go
  // out as one channel without a header that could say otherwise.
  int32_t sampleRateHertz = SpeechToText::kSampleRate;
  int32_t audioChannelCount = 1;
  bool enableSeparateRecognitionPerChannel = false;
  std::string languageCode = "en-US";
  int32_t maxAlternatives = 10;
  bool profanityFilter = false;
  // The 1 is a count, since an int cannot become a SpeechContext: the list holds one context with
  // no phrases and a boost of 0.
  std::vector<SpeechContext> speechContexts{1};
  bool enableWordTimeOffsets = true;
  bool enableAutomaticPunctuation = true;
  std::string model = "default";
  bool useEnhanced = true;
  void Describe(Fields& f) {
    f.Field("encoding", encoding)
        .Field("sampleRateHertz", sampleRateHertz)
        .Field("audioChannelCount", audioChannelCount)
        .Field("enableSeparateRecognitionPerChannel", enableSeparateRecognitionPerChannel)
        .Field("languageCode", languageCode)
        .Field("maxAlternatives", maxAlternatives)
        .Field("profanityFilter", profanityFilter)
        .Field("speechContexts", speechContexts)
        .Field("enableWordTimeOffsets", enableWordTimeOffsets)
        .Field("enableAutomaticPunctuation", enableAutomaticPunctuation)
        .Field("model", model)
        .Field("useEnhanced", useEnhanced);
  }
};

struct RecognitionAudio {
  std::string content;
  void Describe(Fields& f) { f.Field("content", content); }
};

struct RecognizeBody {
  RecognitionConfig config;
  RecognitionAudio audio;
  void Describe(Fields& f) { f.Field("config", config).Field("audio", audio); }
};

}  // namespace

CloudSpeechToText::CloudSpeechToText(Engine& engine, std::string base, std::string key)
    : SpeechToText(engine), service_(engine, std::move(base), std::move(key)) {}

CloudSpeechToText::~CloudSpeechToText() = default;

void CloudSpeechToText::Recognize(std::vector<int16_t> samples, int sampleRate) {
  RecognizeBody body;
  body.audio.content =
      Base64Encode(linear16::Bytes(linear16::Resample(samples, sampleRate, kSampleRate)));
  service_.Send(HttpMethod::kPost, "/v1/speech:recognize", ToJson(body),
                [this](const std::string* reply, const std::string& error) {
                  // Capturing this is sound because service_ is a member: once it is destroyed
                  // with this object, its pending answers are dropped.
                  RecognizeResponse response;
                  std::string why = error;
                  // why starts as the transfer's error and is what remains when reply is null; if
                  // the reply cannot be parsed, FromJson puts its own reason there.
                  if (reply && FromJson(*reply, response, &why)) {
                    recognizeSucceeded.Emit(response);
                  } else {
                    recognizeFailed.Emit("recognition: " + why);
                  }
                });
}

}  // namespace lumora::engine
