#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/activities/common/parent_set.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"

namespace lumora::engine {
class AudioSource;
}

namespace lumora {

class LessonHost;

// The list a lesson category string chooses: the entry whose string equals it exactly (case
// counts), or the fallback for any other string, "" included.
template <class List>
const List& ListOfLessonString(
    std::initializer_list<std::pair<std::string_view, const List*>> table,
    std::string_view lessonString, const List& fallback) {
  for (const auto& [key, list] : table) {
    if (key == lessonString) return *list;
  }
  return fallback;
}

// The skeleton every lesson scene shares: the scene start (the app's controller found, the
// scene named, one list chosen by the lesson's category string, the controller's own audio
// source, the label resolved, then the first item), the show routine that loads an item's
// picture and then its clip (a failed load keeps the one before), previous and next with
// their visibility, the loading and celebration animator and the back key each frame, and
// Back, which slides the lesson's buttons out and closes the lesson 0.5 s later, once.
//
// A lesson reaches the app's controller only through its host: what every scene has
// (ActivityHost) and the lesson calls (LessonHost). It has no set ID, records no progress and
// sends no mirroring texts.
class LessonScene : public ParentSet {
 public:
  // --- Scene data.
  engine::GameObject* picture = nullptr;  // the item's picture: sprite renderer + FadingSprite
  engine::GameObject* buttonPrevious = nullptr;
  engine::GameObject* buttonNext = nullptr;
  // The sound switch, in the lessons that have one: a button with a UI image that shows
  // toggleOn or toggleOff.
  engine::GameObject* buttonAudioToggle = nullptr;
  engine::SpritePtr toggleOn, toggleOff;
  bool audioOn = true;

  // The item shown, 0-based.
  int currentActivity = 0;
  // The player of the items' clips, on the controller's own object (taken at the start).
  engine::AudioSource* audioSource = nullptr;

  void Describe(engine::Fields& f) override;
  // Back, Speaker, MoveInUI and MoveOutUI (the lesson's buttons).
  void Bind(engine::Methods& m) override;

  // The speaker button: nothing, unless the lesson says otherwise.
  virtual void Speaker() {}
  // The sound switch: the lesson's clip player goes silent (it still plays) or is heard again.
  virtual void ToggleAudio();

  // The back button, the back key and the end: the buttons slide out and after 0.5 s the
  // lesson's own close runs; once, however often it is asked.
  void Back();
  bool closing() const { return closing_; }
  const std::string& sceneName() const { return sceneName_; }
  // The catalogue label the start resolved ("" when it fetched nothing).
  const std::string& resolvedLabel() const { return resolvedLabel_; }
  // The number of items of the chosen list.
  virtual int ItemCount() const = 0;
  bool HasItem(int index) const { return index >= 0 && index < ItemCount(); }

 protected:
  explicit LessonScene(std::string sceneName);

  // The scene start, up to the first item; false without the app's controller.
  bool StartLesson();
  // The controller's lesson calls; nullptr under a host that serves no lessons, where a lesson
  // takes no category, remembers no flashcards and its own close does nothing.
  LessonHost* lessonHost() const;
  // The lesson's part of the start: take the list the category string chooses.
  virtual void ChooseList(const std::string& lessonString) = 0;
  // The catalogue label resolved before the first item (the scene's label by default);
  // nullopt: nothing is fetched and nothing is shown.
  virtual std::optional<std::string> LabelToResolve() const { return label; }
  // Shows item `index` (the current one).
  virtual engine::Routine ShowItem(int index) = 0;
  // Runs once the label is resolved (whatever the outcome): by default the buttons slide in
  // and the current item is shown.
  virtual void LabelResolved();
  // The buttons that slide in at the start and out on Back; buttonBack by default.
  virtual std::vector<engine::GameObject*> SlidingButtons() const { return {buttonBack}; }
  void SlideButtonsIn();
  void SlideButtonsOut();

  // Loads the picture onto `picture` (fading it in), then the clip into audioSource, then
  // hides the loading display and waits 0.25 s. A failed load keeps what was shown or set
  // before; `clipLoaded` runs with each clip that loaded. Whether the show is still the
  // latest one (a newer show started while it loaded drops it) comes back in `current`.
  engine::Routine LoadItem(std::string pictureKey, std::string audioKey, bool* current);
  virtual void ClipLoaded(const engine::AudioClipPtr& clip) {}
  // The item's clip from its start again (nothing before one has loaded).
  void ReplayClip();
  // A page shown by hand (no timer): LoadItem, then the confetti goes and the clip plays.
  engine::Routine ShowAndPlay(std::string pictureKey, std::string audioKey);
  // Loads a sprite or a clip by key: nullptr when it failed.
  engine::Routine LoadSprite(const std::string& key, engine::SpritePtr& out);
  engine::Routine LoadClip(const std::string& key, engine::AudioClipPtr& out);

  // A switch's image shows toggleOn or toggleOff.
  void ShowSwitch(engine::GameObject* button, bool on);

  // An overlay panel (a FadingImage; its first child carries a MovingUI) opens: on, fading in
  // over 0.5 s while its card slides in over 0.25 s. Closing, the card slides out, the panel
  // fades out and goes off 0.5 s later, unless it was opened again meanwhile.
  void OpenOverlay(engine::GameObject* panel);
  void CloseOverlay(engine::GameObject* panel);

  // The first step of Back (once): what the lesson stops before its buttons slide out.
  virtual void Leaving() {}

  // Previous is shown unless the first item is shown, next unless the last is.
  void UpdatePaging();
  // Steps to the item before or after, when there is one, and shows it.
  void StepItem(int delta);

  // The end of every frame: the loading and celebration animations, then the back key.
  void FinishFrame();

 private:
  engine::Routine ResolveLabelThenStart(std::string which);
  engine::Routine CloseLater();
  engine::Routine DeactivateOverlay(engine::GameObject* panel, int close);

  std::string sceneName_;
  std::string resolvedLabel_;
  bool closing_ = false;
  int showCount_ = 0;  // shows started, so an older one that finishes late is dropped
  // Opens and closes by overlay, so an older close does not switch a reopened panel off.
  std::unordered_map<const engine::GameObject*, int> overlayCloses_;
};

}  // namespace lumora
