#include "app/activities/letters/alphabets_advanced_set1_to24.h"

#include "app/activities/common/activity_host.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/world2d/sprite_renderer.h"

namespace lumora {

namespace {

constexpr int kPairs = kAlphabetPairs;

// Items: question1Bg, question1, ..., question4Bg, question4, answer1Bg, answer1, ...: each
// letter right after its box. Letter k of a column is item 2k + 1 of it, its box item 2k.
LineSetup LetterPairsSetup() {
  LineSetup s;
  for (const char* column : {"question", "answer"}) {
    for (int k = 1; k <= kPairs; ++k) {
      s.itemFields.push_back(column + std::to_string(k) + "Bg");
      s.itemFields.push_back(column + std::to_string(k));
    }
  }
  const int answers = 2 * kPairs;
  for (int k = 0; k < kPairs; ++k) {
    s.lineItems.emplace_back(2 * k + 1, answers + 2 * k + 1);
    s.loads.push_back({2 * k + 1, 0, k});
    s.loads.push_back({answers + 2 * k + 1, 1, k});
  }
  for (int k = 0; k < kPairs; ++k) s.boxes.emplace_back(2 * k, 2 * k + 1);
  for (int k = 0; k < kPairs; ++k) s.boxes.emplace_back(answers + 2 * k, answers + 2 * k + 1);
  s.placeLists = {"optionPosQues", "optionPosAns"};
  s.shakeWrongDrop = true;
  // The win: confetti at once, the praise a second later, the letters and boxes fade; the
  // green lines stay until the next activity, and rest before the set's win.
  s.winChime = false;
  s.chimeWait = 1;
  s.restLinesAtSetWin = true;
  s.sendsTexts = false;
  return s;
}

}  // namespace

void AlphabetPairsActivity::Describe(engine::Fields& f) {
  for (std::size_t k = 0; k < kPairs; ++k) {
    const std::string n = std::to_string(k + 1);
    f.Field("question" + n, keys[2 * k]).Field("answer" + n, keys[2 * k + 1]);
  }
  f.Field("instruction", instruction)
      .Field("bg", bg)
      .Field("isQuestionBg", isQuestionBg)
      .Field("isAnswerBg", isAnswerBg)
      .Field("color", color);
}

AlphabetsAdvancedSet1To24::AlphabetsAdvancedSet1To24()
    : LineMatcherOf(kSceneName, LetterPairsSetup(),
                    {nullptr, corrects.data(), objectClicked.data()}) {
  range.outOfRange = OutOfRangeSet::kFirst;
}

void AlphabetsAdvancedSet1To24::Describe(engine::Fields& f) {
  LineMatcherOf::Describe(f);
  f.Field("alphabetsPronunciationLabel", alphabetsPronunciationLabel)
      .Field("optionColors", optionColors);
}

void AlphabetsAdvancedSet1To24::Start() {
  LineMatcherOf::Start();
  if (!_gameManager) return;
  audioSource = gameObject().Get<engine::AudioSource>();
  StartRoutine(alphabetsPronunciation.Load(engine().service<engine::AssetCatalogue>(),
                                           alphabetsPronunciationLabel,
                                           _gameManager->Alphabets()));
}

void AlphabetsAdvancedSet1To24::PlayAlphabetAudio(const std::string& alphabet) {
  alphabetsPronunciation.Play(audioSource, alphabet);
}

// The answer letter says itself: the first character of the picture it shows ("b_white" and
// "B_white" both say b).
void AlphabetsAdvancedSet1To24::OnJoin(int k) {
  const auto* r = Answer(k)->Get<engine::SpriteRenderer>();
  const std::string name = r && r->sprite ? r->sprite->key : std::string();
  PlayAlphabetAudio(name.substr(0, 1));
}

std::optional<engine::Color> AlphabetsAdvancedSet1To24::PictureTint(int index, int) const {
  const int colour = At(index).color;
  if (colour < 0 || colour >= static_cast<int>(optionColors.size())) return std::nullopt;
  return optionColors[static_cast<std::size_t>(colour)];
}

std::string AlphabetsAdvancedSet1To24::BoxKey(int index) const { return At(index).bg; }

bool AlphabetsAdvancedSet1To24::BoxTakesPicture(int index, int box) const {
  return box < kPairs ? At(index).isQuestionBg : At(index).isAnswerBg;
}

}  // namespace lumora
