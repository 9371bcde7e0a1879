/*
 * Turns queued recordings into transcripts with pocketsphinx, a stretch per frame, against a
 * grammar built from the expected phrases. Prepare hands the slow start and the grammar build to
 * the worker, and Settled holds a new job back until they are done. Pump then feeds the front job
 * to the decoder, and Finish emits the answer or Fail the error. The worker publishes decoder_,
 * hasGrammar_ and notes_ with its release store to preparing_; an acquire load that reads false
 * sees them complete.
 */
#include "engine/speech/local_speech_to_text.h"

#include <pocketsphinx.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <utility>

#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/speech/linear16.h"

namespace lumora::engine {

namespace {

constexpr const char* kModelDir = LUMORA_POCKETSPHINX_MODEL_DIR;
constexpr const char* kSearch = "phrases";
// 16000 / 4 = 4000 samples, which bounds the decoding work of one frame.
constexpr std::size_t kSamplesPerFrame = SpeechToText::kSampleRate / 4;
constexpr double kFramesPerSecond = 100.0;  // pocketsphinx's feature frames

// The phrase as dictionary words: ASCII lower case, split at anything but letters, digits
// and apostrophes.
std::vector<std::string> Words(const std::string& phrase) {
  std::vector<std::string> words;
  std::string word;
  for (char c : phrase) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '\'') {
      word.push_back(static_cast<char>(std::tolower(u)));
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Feature frames are hundredths of a second, so 130 gives "1.30s".
std::string FrameTime(int frames) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fs", frames / kFramesPerSecond);
  return text;
}

// A filler or silence mark of the decoder, not a word.
bool IsFiller(const std::string& word) {
  return word.empty() || word[0] == '<' || word[0] == '[' || word == "<sil>";
}

// "word(2)" names the second pronunciation of "word".
std::string BaseWord(std::string word) {
  const std::size_t paren = word.find('(');
  if (paren != std::string::npos) word.resize(paren);
  return word;
}

}  // namespace

LocalSpeechToText::LocalSpeechToText(Engine& engine) : SpeechToText(engine) {
  pumpId_ = engine.AddPump([this] { Pump(); });
}

LocalSpeechToText::~LocalSpeechToText() {
  engine_.RemovePump(pumpId_);
  worker_.WaitIdle();  // a start under way finishes before the decoder goes
  if (decoder_) ps_free(decoder_);
  if (config_) cmd_ln_free_r(config_);
}

void LocalSpeechToText::SetPhrases(std::vector<std::string> phrases) {
  SpeechToText::SetPhrases(std::move(phrases));
  // If the worker is busy, Prepare returns at once and the flag stays set, so a later Pump or
  // Settled rebuilds the grammar from the newest phrases.
  grammarDirty_ = true;
  Prepare();
}

// The worker may write startedOn_ while preparing_ is set, so the id reads as empty then, even
// when the decoder started in an earlier round.
std::thread::id LocalSpeechToText::startedOn() const {
  return preparing_.load(std::memory_order_acquire) ? std::thread::id{} : startedOn_;
}

// --- The worker's part -------------------------------------------------------------------------

bool LocalSpeechToText::StartDecoder(std::vector<Note>& notes) {
  // A failed start is remembered and not tried again; a started decoder is kept for later
  // grammars.
  if (!decoder_ && !failedToStart_) {
    const std::string hmm = std::string(kModelDir) + "/en-us";
    const std::string dict = std::string(kModelDir) + "/cmudict-en-us.dict";
    config_ = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.c_str(), "-dict", dict.c_str(),
                          "-logfn", "/dev/null", nullptr);
    decoder_ = config_ ? ps_init(config_) : nullptr;
    startedOn_ = std::this_thread::get_id();
    if (!decoder_) {
      failedToStart_ = true;
      notes.emplace_back(
          true, std::string("speech: the recogniser could not start (model in ") + kModelDir + ")");
    }
  }
  return decoder_ != nullptr;
}

std::vector<std::string> LocalSpeechToText::KnownPhrases(const std::vector<std::string>& phrases,
                                                         std::vector<Note>& notes) {
  std::vector<std::string> out;
  for (const std::string& phrase : phrases) {
    const std::vector<std::string> words = Words(phrase);
    if (words.empty()) continue;
    std::string known;
    for (const std::string& w : words) {
      char* phones = ps_lookup_word(decoder_, w.c_str());
      if (!phones) {
        notes.emplace_back(false, "speech: \"" + w + "\" is not in the dictionary; \"" + phrase +
                                      "\" is left out of the grammar");
        // One unknown word drops the whole phrase: with known empty, the check after the loop
        // skips it.
        known.clear();
        break;
      }
      ckd_free(phones);
      known += (known.empty() ? "" : " ") + w;
    }
    // Phrases that differ just in case or punctuation, such as "Stop!" and "stop", become one
    // path.
    if (!known.empty() && std::find(out.begin(), out.end(), known) == out.end()) {
      out.push_back(std::move(known));
    }
  }
  return out;
}

bool LocalSpeechToText::LoadGrammar(const std::vector<std::string>& expected,
                                    std::vector<Note>& notes) {
  const std::vector<std::string> phrases = KnownPhrases(expected, notes);
  // This leaves hasGrammar_ false, so a job fails instead of being decoded against an earlier
  // grammar.
  if (phrases.empty()) return false;
  // A finite-state grammar: from the start state, one path of words per phrase to the end.
  std::vector<std::vector<std::string>> paths;
  // States 0 and 1 are the shared start and end, and a phrase of n words adds n - 1 between them:
  // "yes" and "turn left" need 2 + 0 + 1 = 3.
  int32 states = 2;
  for (const std::string& p : phrases) {
    paths.push_back(Words(p));
    states += static_cast<int32>(paths.back().size()) - 1;
  }
  logmath_t* lmath = ps_get_logmath(decoder_);
  fsg_model_t* fsg = fsg_model_init(kSearch, lmath, cmd_ln_float32_r(config_, "-lw"), states);
  fsg->start_state = 0;
  fsg->final_state = 1;
  // The phrases are equally likely. The log of 1 / count sits on the first word's transition;
  // later words carry 0, the log of 1, so the grammar does not penalise a long phrase.
  const int32 choice = logmath_log(lmath, 1.0 / static_cast<double>(paths.size()));
  int32 next = 2;
  for (const auto& words : paths) {
    int32 from = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
      // The last word leads to the end and the others take a fresh state: "turn left" runs from 0
      // to 2 to 1.
      const int32 to = i + 1 == words.size() ? 1 : next++;
      fsg_model_trans_add(fsg, from, to, i == 0 ? choice : 0,
                          fsg_model_word_add(fsg, words[i].c_str()));
      from = to;
    }
  }
  const bool ok = ps_set_fsg(decoder_, kSearch, fsg) == 0 && ps_set_search(decoder_, kSearch) == 0;
  fsg_model_free(fsg);
  return ok;
}

// --- The frame loop's part -----------------------------------------------------------------------

bool LocalSpeechToText::NeedsPreparing() const {
  return !failedToStart_ && (!decoder_ || grammarDirty_);
}

void LocalSpeechToText::Prepare() {
  if (preparing_.load(std::memory_order_acquire) || !NeedsPreparing()) return;
  // Old notes are logged before the flag goes up, since the worker may then append to notes_.
  FlushNotes();
  // Cleared before the work is submitted, so phrases changed during the build mark the grammar
  // dirty again; the worker uses its own copy.
  grammarDirty_ = false;
  preparing_.store(true, std::memory_order_release);
  worker_.Submit([this, expected = phrases()] {
    std::vector<Note> notes;
    hasGrammar_ = StartDecoder(notes) && LoadGrammar(expected, notes);
    notes_.insert(notes_.end(), notes.begin(), notes.end());
    preparing_.store(false, std::memory_order_release);
  });
}

// Loops because the phrases may have changed during a build. A failed start counts as settled too,
// which is why Pump checks decoder_ afterwards.
bool LocalSpeechToText::Settled() {
  while (true) {
    if (preparing_.load(std::memory_order_acquire)) {
      if (!engine_.options().headless) return false;
      worker_.WaitIdle();
    }
    FlushNotes();
    if (!NeedsPreparing()) return true;
    Prepare();
  }
}

void LocalSpeechToText::FlushNotes() {
  for (const Note& n : notes_) n.warning ? Log::Warning(n.text) : Log::Info(n.text);
  notes_.clear();
}

// Looks the phrases up afresh instead of reading the loaded grammar, so it may start the decoder
// on the calling thread, and missing words are logged again.
std::vector<std::string> LocalSpeechToText::GrammarPhrases() {
  worker_.WaitIdle();
  FlushNotes();
  std::vector<Note> notes;
  std::vector<std::string> out;
  if (StartDecoder(notes)) out = KnownPhrases(phrases(), notes);
  notes_ = std::move(notes);
  FlushNotes();
  return out;
}

void LocalSpeechToText::Recognize(std::vector<int16_t> samples, int sampleRate) {
  jobs_.push_back({linear16::Resample(samples, sampleRate, kSampleRate), 0, false});
}

void LocalSpeechToText::Fail(const std::string& error) {
  // Popped before the signal, so a handler may queue another recognition; a reference to the front
  // job is dead from here on.
  jobs_.pop_front();
  recognizeFailed.Emit("recognition: " + error);
}

void LocalSpeechToText::Pump() {
  if (jobs_.empty()) {
    // Between recognitions the recogniser gets ready, off the frame loop.
    if (!preparing_.load(std::memory_order_acquire)) {
      FlushNotes();
      Prepare();
    }
    return;
  }
  Job& job = jobs_.front();
  if (!job.started) {
    if (!Settled()) return;  // the worker is not done: a later frame
    if (!decoder_) return Fail("the local recogniser could not start");
    if (!hasGrammar_) return Fail("no expected phrase to listen for");
    if (ps_start_utt(decoder_) != 0) return Fail("the local recogniser failed");
    job.started = true;
  }
  // 10000 samples take three frames: 4000, 4000 and 2000. An empty recording has n = 0 and ends in
  // the frame it began.
  const std::size_t n = std::min(kSamplesPerFrame, job.samples.size() - job.done);
  if (n > 0) ps_process_raw(decoder_, job.samples.data() + job.done, n, FALSE, FALSE);
  job.done += n;
  if (job.done < job.samples.size()) return;
  ps_end_utt(decoder_);
  jobs_.pop_front();
  Finish();
}

void LocalSpeechToText::Finish() {
  RecognizeResponse response;
  int32 score = 0;
  const char* hyp = ps_get_hyp(decoder_, &score);
  // Without a hypothesis the response keeps no results and still goes out as a success.
  if (hyp && *hyp) {
    SpeechRecognitionAlternative alt;
    alt.transcript = hyp;
    alt.confidence =
        static_cast<float>(logmath_exp(ps_get_logmath(decoder_), ps_get_prob(decoder_)));
    for (ps_seg_t* seg = ps_seg_iter(decoder_); seg; seg = ps_seg_next(seg)) {
      const std::string word = ps_seg_word(seg);
      if (IsFiller(word)) continue;
      int start = 0;
      int end = 0;
      ps_seg_frames(seg, &start, &end);
      // The end frame is inclusive, hence the + 1: frames 30 to 59 give "0.30s" and "0.60s".
      alt.words.push_back({FrameTime(start), FrameTime(end + 1), BaseWord(word)});
    }
    SpeechRecognitionResult result;
    result.languageCode = "en-us";
    result.alternatives.push_back(std::move(alt));
    response.results.push_back(std::move(result));
  }
  recognizeSucceeded.Emit(response);
}

}  // namespace lumora::engine
