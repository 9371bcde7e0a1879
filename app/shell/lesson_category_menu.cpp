/*
 * Runs several lesson menus from one class, with a row of kLessonMenus giving each its launch
 * method, category field and panel closer. A tile press arrives in Open and goes on to
 * LessonLauncher; Back clears the category and lets Leave hand over after a wait. handingOver_
 * makes both ignore presses from the start of that wait until it ends or the menu is disabled.
 */
#include "app/shell/lesson_category_menu.h"

#include <string_view>

#include "app/core/lesson_launcher.h"
#include "app/core/panel_navigation.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace lumora {

namespace {
constexpr int kNarratives = 33;
constexpr std::string_view kNarrativePrefix = "narrative";
// The narrative tile's part that carries the unavailable look.
constexpr std::string_view kNarrativeFace = "Number";
}  // namespace

void LessonCategoryMenu::Describe(engine::Fields& f) {
  f.Field("buttonBack", buttonBack);
  if (info_.narratives) f.Field("uiNarratives", uiNarratives);
}

void LessonCategoryMenu::Bind(engine::Methods& m) {
  m.Add("Back", [this] { Back(); });
  m.Add("MoveInUI", [this] { MoveInUI(); });
  m.Add("MoveOutUI", [this] { MoveOutUI(); });
  // The bound name comes from the table, so scene buttons reach Open under a different name in
  // each menu, such as "OpenSpinners".
  m.AddString(std::string(info_.opener), [this](const std::string& c) { Open(c); });
}

void LessonCategoryMenu::OnEnable() {
  ShellMenu::OnEnable();
  if (info_.narratives) {
    for (engine::GameObject* tile : uiNarratives) {
      engine::GameObject* face = tile ? tile->FindChild(kNarrativeFace) : nullptr;
      if (auto* graphic = face ? face->Get<engine::Graphic>() : nullptr) graphic->greyed = false;
    }
  }
  MoveInUI();
}

void LessonCategoryMenu::OnDisable() {
  ShellMenu::OnDisable();
  // A menu that goes off during the wait may end Leave before it clears the flag; without this
  // reset the reopened menu would ignore its buttons.
  handingOver_ = false;
}

// Accepts "narrative1" to "narrative33" and nothing else: "narrative07" fails on its leading zero,
// "narrative100" on its length and "narrative34" on the range. The two-digit limit also keeps n
// small.
bool LessonCategoryMenu::IsNarrative(std::string_view category) {
  if (!category.starts_with(kNarrativePrefix)) return false;
  const std::string_view digits = category.substr(kNarrativePrefix.size());
  if (digits.empty() || digits.size() > 2 || digits.front() == '0') return false;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  return n >= 1 && n <= kNarratives;
}

void LessonCategoryMenu::Open(const std::string& category) {
  if (handingOver_) return;
  if (info_.narratives && !IsNarrative(category)) return;
  if (LessonLauncher* g = services().lessons) (g->*info_.open)(category);
}

void LessonCategoryMenu::Back() {
  if (handingOver_) return;
  LessonLauncher* g = services().lessons;
  if (!g) return;
  // Cleared even when the menu is not active; only the slide and the delayed hand-over depend on
  // the check below.
  g->*info_.lessonString = "";
  if (!isActiveAndEnabled()) return;
  MoveOutUI();
  handingOver_ = true;
  StartRoutine(Leave());
}

engine::Routine LessonCategoryMenu::Leave() {
  co_await engine::Seconds(0.25);
  handingOver_ = false;
  HandOver();
}

namespace {
// LessonMenuInfoOf indexes this table with the enumerator's value, so the rows must stay in the
// order of LessonMenuId, and a new enumerator needs its row at the matching place.
const LessonMenuInfo kLessonMenus[] = {
    {"OpenSlideshow", &LessonLauncher::OpenSlideshow, &LessonLauncher::slideshowCategory,
     &PanelNavigation::CloseCategorySlideshowPanel},
    {"OpenGoodMannersHabits", &LessonLauncher::OpenGoodMannersHabits,
     &LessonLauncher::goodMannersHabitsCategory,
     &PanelNavigation::CloseCategoryGoodMannersHabitsPanel},
    {"OpenArticulation", &LessonLauncher::OpenArticulation, &LessonLauncher::articulationCategory,
     &PanelNavigation::CloseCategoryArticulationPanel},
    {"OpenSpinners", &LessonLauncher::OpenSpinners, &LessonLauncher::spinnerCategory,
     &PanelNavigation::CloseCategorySpinnersPanel},
    {"OpenSocialNarrative", &LessonLauncher::OpenSocialNarratives, &LessonLauncher::socialNarrative,
     &PanelNavigation::CloseCategorySocialNarrativesPanel, true},
};
}  // namespace

const LessonMenuInfo& LessonMenuInfoOf(LessonMenuId id) {
  return kLessonMenus[static_cast<std::size_t>(id)];
}

}  // namespace lumora
