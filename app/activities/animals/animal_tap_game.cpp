#include "app/activities/animals/animal_tap_game.h"

#include "app/activities/common/animal_game_table.h"
#include "app/motion/moving_go.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"

namespace lumora {

namespace {

constexpr engine::Vec3 kBaseScale{2, 2, 1};
constexpr engine::Vec3 kBehind{0, 0, 1};

TapChoice::Layout TapLayoutOf(const AnimalTapGame::Layout& l) {
  return {.options = l.pictures,
          .backgrounds = l.blocks,
          .rightShows = TapChoice::RightShows::kNothing,
          .names = TapChoice::Names::kAnswer,
          .placesOptions = false,
          .wrong = TapChoice::Wrong::kSoundOnly,
          .flagGatesTaps = true};
}

}  // namespace

void AnimalColourTapActivity::Describe(engine::Fields& f) {
  f.Field("option1", option1).Field("option1Pos", option1Pos);
  f.Field("option2", option2).Field("option2Pos", option2Pos);
  f.Field("answer", answer).Field("answerPos", answerPos).Field("final", final);
  f.Field("colorName", colorName).Field("colorVal", colorVal);
  f.Field("instruction", instruction).Field("completed", completed);
}

void AnimalSizeTapActivity::Describe(engine::Fields& f) {
  f.Field("option1", option1).Field("option1Pos", option1Pos).Field("option1Scale", option1Scale);
  f.Field("option2", option2).Field("option2Pos", option2Pos).Field("option2Scale", option2Scale);
  f.Field("answer", answer).Field("answerPos", answerPos).Field("answerScale", answerScale);
  f.Field("instruction", instruction).Field("completed", completed);
}

void AnimalSoundTapActivity::Describe(engine::Fields& f) {
  f.Field("option", option).Field("optionPos", optionPos);
  f.Field("answer", answer).Field("answerPos", answerPos).Field("answerSound", answerSound);
  f.Field("instruction", instruction).Field("completed", completed);
}

AnimalTapGame::AnimalTapGame(const char* sceneName, bool* correct, Layout layout)
    : TapChoice(sceneName, ClassWide(correct), TapLayoutOf(layout)),
      layout_(layout),
      frame_(*this, row_) {
  round.sendsTexts = false;
}

void AnimalTapGame::Describe(engine::Fields& f) {
  ParentSet::Describe(f);
  f.Field("animalClass", row_);
  for (int k = 0; k < layout_.pictures; ++k) {
    const auto i = static_cast<std::size_t>(k);
    std::string name = "answer";
    if (k < last()) name = layout_.pictures > 2 ? "option" + std::to_string(k + 1) : "option";
    if (layout_.blocks) f.Field(name + "Bg", blocks[i]);
    f.Field(name, pictures[i]);
  }
  f.Field("optionPos", optionPos);
  if (layout_.colourName) f.Field("quesColorName", quesColorName);
  DescribeSets(f, (range.first - 1) % kAnimalGamesPerLevel + 1);
}

void AnimalTapGame::Bind(engine::Methods& m) {
  ActivityBase::Bind(m);
  if (row_.speakTitle) m.Add("SpeakTitle", [this] { frame_.SpeakTitle(); });
}

void AnimalTapGame::Start() {
  if (layout_.sound) audioSource = gameObject().Get<engine::AudioSource>();
  StartScene({}, {});  // the animal games scale nothing by the screen
}

engine::Routine AnimalTapGame::ShowPictures(int index) {
  if (layout_.scaled) {
    for (engine::GameObject* p : Pictures()) p->transform().SetLocalScale(kBaseScale);
  }
  engine::SpritePtr sprite;
  if (layout_.blocks) {
    co_await Load(kBlock, sprite);
    if (sprite) SetSpriteList(Backgrounds(), sprite);
  }
  for (int k = 0; k < layout_.pictures; ++k) co_await PlaceAndLoad(index, k);
  if (layout_.blocks) {
    co_await Load(kWonBlock, sprite);
    if (sprite) finalBg = sprite;
  } else {
    co_await Load(FinalKey(index), sprite);
    if (sprite) final = sprite;  // a failed load keeps the one of an earlier activity
  }
  if (layout_.colourName && quesColorName) {
    quesColorName->text = ColourName(index);
    quesColorName->color = ColourValue(index);
    ShowColourName(true);
  }
}

engine::Routine AnimalTapGame::PlaceAndLoad(int index, int k) {
  engine::GameObject* picture = Picture(k);
  engine::GameObject* block = Background(k);
  // A move left from the last win would carry the right picture off its new place.
  if (auto* m = picture->Get<MovingGO>()) m->Stop();
  const int place = PicturePlace(index, k);
  if (place >= 0 && place < static_cast<int>(optionPos.size())) {
    picture->transform().SetPosition(optionPos[static_cast<std::size_t>(place)]);
  }  // an index outside the list leaves the picture where it stands
  if (layout_.blocks && block) {
    block->transform().SetPosition(picture->transform().position() + kBehind);
    SetFadingState(block, 1);
  }
  engine::SpritePtr sprite;
  co_await Load(OptionKey(index, k), sprite);
  if (!sprite) co_return;  // the picture keeps what it had, unscaled and unfaded
  SetSprite(picture, sprite);
  SetFadingState(picture, 1);
  if (layout_.scaled) {
    const float s = OptionScale(index, k);
    picture->transform().SetLocalScale(picture->transform().localScale() * engine::Vec3{s, s, s});
  }
}

engine::Routine AnimalTapGame::AfterInstruction(int index) {
  if (!layout_.sound) co_return;
  co_await engine::Seconds(layout_.soundDelay);
  auto load = engine().service<engine::AssetCatalogue>().LoadAudio(SoundKey(index));
  co_await engine::Await(load);
  if (!load->succeeded() || !audioSource) co_return;  // no sound; the game goes on
  audioSource->clip = load->value;
  audioSource->Play();
}

void AnimalTapGame::ShowRight(int) {
  if (layout_.sound && audioSource) audioSource->Stop();
  if (layout_.blocks) {
    if (finalBg) SetSprite(answerBg(), finalBg);
  } else if (final) {
    SetSprite(answer(), final);
  }
}

engine::Routine AnimalTapGame::ActivityWin() {
  engine::GameObject* right = answer();
  frame_.Praise(right->transform().position(),
                HasCurrent() ? Completed(currentActivity) : std::string());
  std::vector<engine::GameObject*> others;
  for (int k = 0; k < last(); ++k) others.push_back(Picture(k));
  for (engine::GameObject* b : Backgrounds()) others.push_back(b);
  co_await frame_.LongWin(right, others, [this] { ShowColourName(false); });
  NextActivity();
}

void AnimalTapGame::ShowColourName(bool on) {
  if (quesColorName) quesColorName->gameObject().SetActive(on);
}

AnimalsIntermediateSet1To4::AnimalsIntermediateSet1To4()
    : AnimalTapRecords(kSceneName, &correct, {.pictures = 3, .colourName = true}) {}

AnimalsIntermediateSet19To22::AnimalsIntermediateSet19To22()
    : AnimalTapRecords(kSceneName, &correct, {.pictures = 3, .blocks = true, .scaled = true}) {}

AnimalsIntermediateSet40To42::AnimalsIntermediateSet40To42()
    : AnimalTapRecords(kSceneName, &correct, {.pictures = 2, .blocks = true, .sound = true}) {}

}  // namespace lumora
