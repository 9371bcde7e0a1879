/*
 * Answers voice-list and speech requests with espeak-ng. GetVoices and Synthesize put a job on
 * jobs_; the next Pump takes the queue and Run answers each job through a signal. Synthesis runs
 * to its end inside Run, holding up the frame loop, while Callback gathers the samples that become
 * the clip. SampleRate starts the process-wide synthesiser on first use, so Run calls it before
 * anything else of espeak's.
 */
#include "engine/speech/local_text_to_speech.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/speech/linear16.h"

namespace lumora::engine {

namespace {

constexpr const char* kLanguage = "en-US";
// The speed at speakingRate 1. A rate of 1.2 gives 210, while 0.25 gives 44 and is raised to the
// minimum of 80.
constexpr int kNormalWordsPerMinute = 175;
constexpr int kMinWordsPerMinute = 80;
constexpr int kMaxWordsPerMinute = 450;
constexpr int kNormalPitch = 50;  // espeak's pitch scale is 0-100
// Four semitones up give 50 + 4 * 2.5 = 60; the ends of the scale are reached at 20 semitones
// either way.
constexpr double kPitchPerSemitone = 2.5;

struct LocalVoice {
  const char* name;
  const char* gender;
  const char* espeakVoice;
};

// Ten voices, as the cloud service lists its en-US standard voices, each an espeak variant.
constexpr LocalVoice kVoices[] = {
    {"en-US-Standard-A", "MALE", "en-us+m1"},   {"en-US-Standard-B", "MALE", "en-us+m2"},
    {"en-US-Standard-C", "FEMALE", "en-us+f1"}, {"en-US-Standard-D", "MALE", "en-us+m3"},
    {"en-US-Standard-E", "FEMALE", "en-us+f2"}, {"en-US-Standard-F", "FEMALE", "en-us+f3"},
    {"en-US-Standard-G", "FEMALE", "en-us+f4"}, {"en-US-Standard-H", "FEMALE", "en-us+f5"},
    {"en-US-Standard-I", "MALE", "en-us+m4"},   {"en-US-Standard-J", "MALE", "en-us+m5"},
};

// espeak hands the samples over in pieces and marks the end with a null wav. user_data is the
// vector given to espeak_Synth, and returning 0 lets the synthesis go on.
int Callback(short* wav, int count, espeak_EVENT* events) {
  if (wav && count > 0 && events && events->user_data) {
    auto* out = static_cast<std::vector<int16_t>*>(events->user_data);
    out->insert(out->end(), wav, wav + count);
  }
  return 0;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

int LocalTextToSpeech::SampleRate() {
  // espeak-ng is one synthesiser per process; it starts once and lives until the end.
  static const int rate = [] {
    const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (r <= 0) {
      Log::Warning("speech: espeak-ng could not start");
      return 0;
    }
    espeak_SetSynthCallback(&Callback);
    return r;
  }();
  return rate;
}

std::vector<Voice> LocalTextToSpeech::Voices() {
  std::vector<Voice> out;
  const int rate = SampleRate();
  for (const LocalVoice& v : kVoices) out.push_back({{kLanguage}, v.name, v.gender, rate});
  return out;
}

LocalTextToSpeech::LocalTextToSpeech(Engine& engine) : engine_(engine) {
  pumpId_ = engine.AddPump([this] { Pump(); });
}

LocalTextToSpeech::~LocalTextToSpeech() { engine_.RemovePump(pumpId_); }

void LocalTextToSpeech::GetVoices(const std::string& languageCode) {
  Job job;
  job.voices = true;
  job.text = languageCode;
  jobs_.push_back(std::move(job));
}

int LocalTextToSpeech::Synthesize(const std::string& text, const Voice& voice, double pitch,
                                  double speakingRate) {
  const int id = NextRequest();
  jobs_.push_back({false, id, text, voice, pitch, speakingRate});
  return id;
}

void LocalTextToSpeech::Pump() {
  // Answers may ask for more; those wait for the next frame.
  std::deque<Job> now;
  // Handlers called from Run may push to jobs_, which would invalidate the iterators of a loop
  // over it.
  now.swap(jobs_);
  for (const Job& job : now) Run(job);
}

void LocalTextToSpeech::Run(const Job& job) {
  const int rate = SampleRate();
  if (job.voices) {
    if (rate == 0) {
      voicesFailed.Emit("voices: the local voice could not start");
      return;
    }
    std::vector<Voice> voices;
    const std::string wanted = Lower(job.text);
    for (Voice& v : Voices()) {
      // An empty code lists all the voices. Otherwise the whole code must match apart from case:
      // "EN-us" finds them, while "en" gives an empty list, still through voicesReceived.
      if (wanted.empty() || Lower(v.languageCodes.front()) == wanted)
        voices.push_back(std::move(v));
    }
    voicesReceived.Emit(voices);
    return;
  }
  const LocalVoice* local = nullptr;
  for (const LocalVoice& v : kVoices) {
    if (job.voice.name == v.name) local = &v;
  }
  if (rate == 0 || !local || job.text.empty()) {
    synthesisFailed.Emit(job.id, rate == 0 ? "synthesis: the local voice could not start"
                                 : !local  ? "synthesis: no local voice is named " + job.voice.name
                                           : "synthesis: nothing to say");
    return;
  }
  std::vector<int16_t> samples;
  const int wpm =
      std::clamp(static_cast<int>(std::lround(kNormalWordsPerMinute * job.speakingRate)),
                 kMinWordsPerMinute, kMaxWordsPerMinute);
  const int pitch = std::clamp(
      static_cast<int>(std::lround(kNormalPitch + job.pitch * kPitchPerSemitone)), 0, 100);
  // These settings belong to the one shared synthesiser, so each request sets them afresh, and the
  // chain stops at the first failure. The + 1 counts the terminating null; espeak_Synchronize
  // returns once the speech is finished, so samples is complete below.
  if (espeak_SetVoiceByName(local->espeakVoice) != EE_OK ||
      espeak_SetParameter(espeakRATE, wpm, 0) != EE_OK ||
      espeak_SetParameter(espeakPITCH, pitch, 0) != EE_OK ||
      espeak_Synth(job.text.c_str(), job.text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                   nullptr, &samples) != EE_OK ||
      espeak_Synchronize() != EE_OK) {
    synthesisFailed.Emit(job.id, "synthesis: the local voice failed");
    return;
  }
  // A voice without a rate of its own gets espeak's.
  const int wanted = job.voice.naturalSampleRateHertz > 0 ? job.voice.naturalSampleRateHertz : rate;
  auto clip =
      std::make_shared<AudioClip>("speech", linear16::Resample(samples, rate, wanted), wanted);
  synthesisDone.Emit(job.id, clip);
}

}  // namespace lumora::engine
