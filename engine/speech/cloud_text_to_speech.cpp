/*
 * Asks a cloud service for its voices and for spoken audio, and passes the results on as signals.
 * The structs give the JSON of requests and replies through their Describe names. Both methods
 * send through service_, which drops answers still pending when this object ends, so the handlers
 * may use this. Synthesis goes from text to JSON, then from the reply's Base64 text through
 * linear16::Decode to a clip.
 */
#include "engine/speech/cloud_text_to_speech.h"

#include "engine/json/json_record.h"
#include "engine/main/engine.h"
#include "engine/net/base64.h"
#include "engine/net/http_client.h"
#include "engine/speech/linear16.h"

namespace lumora::engine {

namespace {

struct VoicesReply {
  std::vector<Voice> voices;
  void Describe(Fields& f) { f.Field("voices", voices); }
};

struct SynthesisInput {
  std::string text;
  void Describe(Fields& f) { f.Field("text", text); }
};

struct VoiceSelectionParams {
  std::string languageCode;
  std::string name;
  std::string ssmlGender;
  void Describe(Fields& f) {
    f.Field("languageCode", languageCode).Field("name", name).Field("ssmlGender", ssmlGender);
  }
};

struct AudioConfig {
  std::string audioEncoding = "LINEAR16";
  double pitch = 0;
  double speakingRate = 1;
  int32_t sampleRateHertz = 0;
  void Describe(Fields& f) {
    f.Field("audioEncoding", audioEncoding)
        .Field("pitch", pitch)
        .Field("speakingRate", speakingRate)
        .Field("sampleRateHertz", sampleRateHertz);
  }
};

struct SynthesizeBody {
  SynthesisInput input;
  VoiceSelectionParams voice;
  AudioConfig audioConfig;
  void Describe(Fields& f) {
    f.Field("input", input).Field("voice", voice).Field("audioConfig", audioConfig);
  }
};

struct SynthesizeReply {
  std::string audioContent;
  void Describe(Fields& f) { f.Field("audioContent", audioContent); }
};

}  // namespace

CloudTextToSpeech::CloudTextToSpeech(Engine& engine, std::string base, std::string key)
    : service_(engine, std::move(base), std::move(key)) {}

CloudTextToSpeech::~CloudTextToSpeech() = default;

void CloudTextToSpeech::GetVoices(const std::string& languageCode) {
  // The code is escaped because it becomes part of the address's query, where a character such as
  // "&" would start another parameter.
  const std::string path = "/v1/voices?languageCode=" + HttpClient::Escape(languageCode);
  service_.Send(HttpMethod::kGet, path, std::nullopt,
                [this](const std::string* reply, const std::string& error) {
                  VoicesReply voices;
                  std::string why = error;
                  if (reply && FromJson(*reply, voices, &why)) {
                    voicesReceived.Emit(voices.voices);
                  } else {
                    voicesFailed.Emit("voices: " + why);
                  }
                });
}

int CloudTextToSpeech::Synthesize(const std::string& text, const Voice& voice, double pitch,
                                  double speakingRate) {
  // The number ties a later synthesisDone or synthesisFailed to this call, so several syntheses
  // can be under way at once.
  const int id = NextRequest();
  SynthesizeBody body;
  body.input.text = text;
  // A voice may list several languages and the first is used; front() on an empty list would be
  // undefined, hence the test.
  body.voice.languageCode = voice.languageCodes.empty() ? "" : voice.languageCodes.front();
  body.voice.name = voice.name;
  body.voice.ssmlGender = voice.ssmlGender;
  body.audioConfig.pitch = pitch;
  body.audioConfig.speakingRate = speakingRate;
  body.audioConfig.sampleRateHertz = voice.naturalSampleRateHertz;
  // Copied because voice is the caller's reference and may be gone when the answer comes. It is
  // also the rate asked for above, so it fits a reply that has no WAV header.
  const int rate = voice.naturalSampleRateHertz;
  service_.Send(
      HttpMethod::kPost, "/v1/text:synthesize", ToJson(body),
      [this, id, rate](const std::string* reply, const std::string& error) {
        SynthesizeReply audio;
        std::string why = error;
        if (reply && FromJson(*reply, audio, &why)) {
          const auto bytes = Base64Decode(audio.audioContent);
          AudioClipPtr clip;
          // clip stays null for bad Base64, for no bytes and for a WAV that Decode refuses; all
          // three end in the same failure text below.
          if (bytes && !bytes->empty()) {
            clip = linear16::Decode(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), rate,
                "speech");
          }
          if (clip) {
            synthesisDone.Emit(id, clip);
            return;
          }
          why = "the reply holds no LINEAR16 audio";
        }
        synthesisFailed.Emit(id, "synthesis: " + why);
      });
  return id;
}

}  // namespace lumora::engine
