/*
 * Runs a lesson of cards, each with a picture and a sound, that the user can narrow by card level.
 * ChooseList picks the full list for the lesson string, and DoneSettings rebuilds the filtered
 * copy from it; ShowItem reads only the filtered copy. The settings panel changes the three level
 * switches directly and keeps a snapshot of them, so that closing it without Done undoes the taps.
 */
#include "app/caregiver/lessons/articulation.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace lumora {

void Articulation::Describe(engine::Fields& f) {
  LessonScene::Describe(f);
  f.Field("buttonSettings", buttonSettings)
      .Field("settingsPanel", settingsPanel)
      .Field("buttonBeginningToggle", buttonBeginningToggle)
      .Field("buttonMiddleToggle", buttonMiddleToggle)
      .Field("buttonEndToggle", buttonEndToggle)
      .Field("noCards", noCards)
      .Field("bgActive", bgActive)
      .Field("bgInactive", bgInactive)
      .Field("_activitiesB", _activitiesB)
      .Field("_activitiesD", _activitiesD)
      .Field("_activitiesF", _activitiesF)
      .Field("_activitiesG", _activitiesG)
      .Field("_activitiesH", _activitiesH)
      .Field("_activitiesJ", _activitiesJ)
      .Field("_activitiesK", _activitiesK)
      .Field("_activitiesL", _activitiesL)
      .Field("_activitiesM", _activitiesM)
      .Field("_activitiesN", _activitiesN)
      .Field("_activitiesP", _activitiesP)
      .Field("_activitiesS", _activitiesS)
      .Field("_activitiesT", _activitiesT)
      .Field("_activitiesTH", _activitiesTH)
      .Field("_activitiesV", _activitiesV);
}

void Articulation::Bind(engine::Methods& m) {
  LessonScene::Bind(m);
  m.Add("Previous", [this] { Previous(); });
  m.Add("Next", [this] { Next(); });
  m.Add("Play", [this] { Play(); });
  m.Add("PlayActivity", [this] { PlayActivity(); });
  m.Add("OpenSettings", [this] { OpenSettings(); });
  m.Add("CloseSettings", [this] { CloseSettings(); });
  m.Add("DoneSettings", [this] { DoneSettings(); });
  m.Add("ToggleBeginning", [this] { ToggleBeginning(); });
  m.Add("ToggleMiddle", [this] { ToggleMiddle(); });
  m.Add("ToggleEnd", [this] { ToggleEnd(); });
  m.Add("RetrieveToggleState", [this] { RetrieveToggleState(); });
  m.Add("SaveToggleState", [this] { SaveToggleState(); });
}

void Articulation::ChooseList(const std::string& lessonString) {
  using List = std::vector<Activity>;
  _activities = ListOfLessonString<List>(
      {{"b", &_activitiesB}, {"d", &_activitiesD}, {"f", &_activitiesF}, {"g", &_activitiesG},
       {"h", &_activitiesH}, {"j", &_activitiesJ}, {"k", &_activitiesK}, {"l", &_activitiesL},
       {"m", &_activitiesM}, {"n", &_activitiesN}, {"p", &_activitiesP}, {"s", &_activitiesS},
       {"t", &_activitiesT}, {"th", &_activitiesTH}, {"v", &_activitiesV}},
      lessonString, _activitiesB);
  // Unfiltered at first, matching the three switches that Start turns on. The full list is kept so
  // a later filter can bring cards back.
  _filteredActivities = _activities;
}

void Articulation::Start() {
  if (!StartLesson()) return;
  audioOn = beginningOn = middleOn = endOn = true;
  previousBeginningOn = previousMiddleOn = previousEndOn = true;
  ShowSwitch(buttonAudioToggle, true);
  UpdatePaging();
}

void Articulation::LabelResolved() {
  LessonScene::LabelResolved();
  UpdatePaging();
}

std::vector<engine::GameObject*> Articulation::SlidingButtons() const {
  return {buttonBack, buttonAudioToggle, buttonSpeaker, buttonSettings, buttonPrevious,
          buttonNext};
}

engine::Routine Articulation::ShowItem(int index) {
  if (!HasItem(index)) {
    // No cards: the cover fades, the loading display stays and Back leaves.
    StartRoutine(TransitionFade());
    co_return;
  }
  UpdatePaging();
  // Copied, because this routine waits below and DoneSettings may replace the filtered list
  // meanwhile, which would leave a reference dangling.
  const Activity card = _filteredActivities[static_cast<std::size_t>(index)];
  co_await ShowAndPlay(card.picture, card.audio);
}

void Articulation::Play() { ReplayClip(); }

void Articulation::PlayActivity() { ReplayClip(); }

void Articulation::ToggleAudio() {
  LessonScene::ToggleAudio();
  if (buttonSpeaker) {
    if (auto* image = buttonSpeaker->Get<engine::Image>()) {
      // Read after the base call, so the speaker button follows the state that call leaves: with
      // audio off it shows bgInactive and takes no presses.
      image->sprite = audioOn ? bgActive : bgInactive;
    }
    if (auto* button = buttonSpeaker->Get<engine::Button>()) button->interactable = audioOn;
  }
}

// --- The settings panel -------------------------------------------------------------------------

void Articulation::RetrieveToggleState() {
  // Snapshots the live switches; the previous fields hold the state at opening.
  previousBeginningOn = beginningOn;
  previousMiddleOn = middleOn;
  previousEndOn = endOn;
}

void Articulation::SaveToggleState() {
  // Puts the snapshot back, undoing taps since the panel opened: with all three on at opening and
  // middle tapped off, middle is on again.
  beginningOn = previousBeginningOn;
  middleOn = previousMiddleOn;
  endOn = previousEndOn;
}

void Articulation::UpdateSettingsTogglesUI() {
  ShowSwitch(buttonBeginningToggle, beginningOn);
  ShowSwitch(buttonMiddleToggle, middleOn);
  ShowSwitch(buttonEndToggle, endOn);
}

void Articulation::OpenSettings() {
  if (closing()) return;
  // The snapshot must come before a switch can be tapped, or CloseSettings would restore a changed
  // state.
  RetrieveToggleState();
  UpdateSettingsTogglesUI();
  SlideButtonsOut();
  OpenOverlay(settingsPanel);
}

void Articulation::ToggleBeginning() {
  // Changes the switch at once, but the cards stay as they are until DoneSettings filters them.
  beginningOn = !beginningOn;
  ShowSwitch(buttonBeginningToggle, beginningOn);
}

void Articulation::ToggleMiddle() {
  middleOn = !middleOn;
  ShowSwitch(buttonMiddleToggle, middleOn);
}

void Articulation::ToggleEnd() {
  endOn = !endOn;
  ShowSwitch(buttonEndToggle, endOn);
}

void Articulation::CloseSettings() {
  SaveToggleState();
  ClosingSettings();
}

void Articulation::ClosingSettings() {
  // While the lesson is closing, the overlay still goes but the buttons are not slid back in.
  if (!closing()) SlideButtonsIn();
  CloseOverlay(settingsPanel);
}

void Articulation::DoneSettings() {
  ClosingSettings();
  std::vector<Activity> passed;
  for (const Activity& card : _activities) {
    // A card passes when the switch of its own level is on; other level texts never pass. With
    // only end on, beginning and middle cards drop out.
    if ((card.level == "beginning" && beginningOn) || (card.level == "middle" && middleOn) ||
        (card.level == "end" && endOn)) {
      passed.push_back(card);
    }
  }
  _filteredActivities = std::move(passed);
  isLoadingPlaying = true;
  // Back to the first card, since the old index may lie past a shorter list, such as index 8 when
  // 4 cards pass.
  currentActivity = 0;
  // While no card passes, the card area says so and there is nothing to step to.
  if (noCards) noCards->SetActive(_filteredActivities.empty());
  UpdatePaging();
  if (!_filteredActivities.empty()) StartRoutine(ShowItem(0));
}

}  // namespace lumora
