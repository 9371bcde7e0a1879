#include "app/caregiver/lessons/social_narratives.h"

#include "app/motion/moving_ui.h"
#include "engine/core/game_object.h"

namespace lumora {

namespace {
// "narrative1" ... "narrative33", the strings of the table (an exact match only).
const std::array<std::string, SocialNarratives::kNarratives>& NarrativeStrings() {
  static const auto strings = [] {
    std::array<std::string, SocialNarratives::kNarratives> s;
    for (int n = 1; n <= SocialNarratives::kNarratives; ++n) {
      s[static_cast<std::size_t>(n - 1)] = "narrative" + std::to_string(n);
    }
    return s;
  }();
  return strings;
}
}  // namespace

void SocialNarratives::Describe(engine::Fields& f) {
  LessonScene::Describe(f);
  for (int n = 1; n <= kNarratives; ++n) {
    f.Field("_activitiesNarrative" + std::to_string(n),
            _activitiesNarrative[static_cast<std::size_t>(n - 1)]);
  }
}

void SocialNarratives::Bind(engine::Methods& m) {
  LessonScene::Bind(m);
  m.Add("Previous", [this] { Previous(); });
  m.Add("Next", [this] { Next(); });
  m.Add("PlayActivity", [this] { PlayActivity(); });
}

void SocialNarratives::ChooseList(const std::string& lessonString) {
  _activities.clear();
  const auto& strings = NarrativeStrings();
  for (std::size_t i = 0; i < strings.size(); ++i) {
    if (strings[i] == lessonString) _activities = _activitiesNarrative[i];
  }
}

const std::vector<SocialNarratives::ActivityContent>* SocialNarratives::Pages() const {
  return _activities.empty() ? nullptr : &_activities.front().activities;
}

int SocialNarratives::ItemCount() const {
  const auto* pages = Pages();
  return pages ? static_cast<int>(pages->size()) : 0;
}

void SocialNarratives::Start() {
  if (!StartLesson() || !_activities.empty()) return;
  // A string outside the table: nothing is fetched or shown, and the back button leaves.
  if (auto* m = buttonBack ? buttonBack->Get<MovingUI>() : nullptr) m->MoveIn(0.25f);
  UpdatePaging();
}

std::optional<std::string> SocialNarratives::LabelToResolve() const {
  // Only the narrative's own label; a string outside the table fetches nothing.
  if (_activities.empty()) return std::nullopt;
  return _activities.front().labelRef;
}

void SocialNarratives::LabelResolved() {
  LessonScene::LabelResolved();
  UpdatePaging();
}

std::vector<engine::GameObject*> SocialNarratives::SlidingButtons() const {
  return {buttonBack, buttonSpeaker, buttonPrevious, buttonNext};
}

engine::Routine SocialNarratives::ShowItem(int index) {
  if (!HasItem(index)) {
    // No pages: the cover fades, the loading display stays and Back leaves.
    StartRoutine(TransitionFade());
    co_return;
  }
  UpdatePaging();
  const ActivityContent page = (*Pages())[static_cast<std::size_t>(index)];
  co_await ShowAndPlay(page.picture, page.audio);
}

void SocialNarratives::Speaker() { ReplayClip(); }

}  // namespace lumora
