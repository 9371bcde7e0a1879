/*
 * Runs a two-tab screen that shows one of two views, writes a done counter per category and
 * animates the category bars. Enabling it calls InitUi, which sets the targets in fillProg; Update
 * then raises loadProg towards them frame by frame, and disabling empties loadProg for the next
 * visit. Buttons that lead to another screen go through HandOver, which slides two buttons out and
 * makes the navigation call after a wait. Category openers and closers are bound by name from two
 * tables and looked up in them again when called.
 */
#include "app/shell/library_manager.h"

#include "app/core/lesson_launcher.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "app/core/services.h"
#include "app/motion/moving_ui.h"
#include "app/shell/daily_tiles.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace lumora {

namespace {

// The tiles' order, with their field names, counts and totals.
struct CategoryRow {
  const char* tileField;
  // Both this and the total are member pointers, applied to the live Progress object in InitUi, so
  // the table itself holds no counts.
  int (Progress::*done)() const;
  int Progress::*total;
};

// A row's index is also the index into categoryTiles, fillProg and loadProg. The array size is
// fixed by kCategories: an extra row does not compile, but a missing one leaves a row of null
// pointers that Describe and InitUi would use.
constexpr CategoryRow kRows[LibraryManager::kCategories] = {
    {"uiAlphabets", &Progress::CountAlphabetsDone, &Progress::totalAlphabetsSets},
    {"uiSpellings", &Progress::CountSpellingsDone, &Progress::totalSpellingsSets},
    {"uiIdentifyNouns", &Progress::CountIdentifyNounsDone, &Progress::totalIdentifyNounsSets},
    {"uiMemory", &Progress::CountMemoryDone, &Progress::totalMemorySets},
    {"uiMatching", &Progress::CountMatchingDone, &Progress::totalMatchingSets},
    {"uiBodyParts", &Progress::CountBodyPartsDone, &Progress::totalBodyPartsSets},
    {"uiPreMaths", &Progress::CountPreMathsDone, &Progress::totalPreMathsSets},
    {"uiMaths", &Progress::CountMathsDone, &Progress::totalMathsSets},
    {"uiTime", &Progress::CountTimeDone, &Progress::totalTimeSets},
    {"uiYesNo", &Progress::CountYesNoDone, &Progress::totalYesNoSets},
    {"uiSequence", &Progress::CountSequenceDone, &Progress::totalSequenceSets},
};

// The exercise openers the library's tiles call, by their GameManager name.
using PanelOp = void (PanelNavigation::*)();
// Ties the name a scene calls to the navigation method that serves it. The two names may differ,
// as they do for the spinners opener.
struct NamedOp {
  const char* name;
  PanelOp op;
};
constexpr NamedOp kOpeners[] = {
    {"OpenCategoryAlphabetsPanel", &PanelNavigation::OpenCategoryAlphabetsPanel},
    {"OpenCategorySpellingsPanel", &PanelNavigation::OpenCategorySpellingsPanel},
    {"OpenCategoryPreMathsPanel", &PanelNavigation::OpenCategoryPreMathsPanel},
    {"OpenCategoryMathsPanel", &PanelNavigation::OpenCategoryMathsPanel},
    {"OpenCategoryIdentifyNounsPanel", &PanelNavigation::OpenCategoryIdentifyNounsPanel},
    {"OpenCategoryMemoryPanel", &PanelNavigation::OpenCategoryMemoryPanel},
    {"OpenCategoryMatchingPanel", &PanelNavigation::OpenCategoryMatchingPanel},
    {"OpenCategoryBodyPartsPanel", &PanelNavigation::OpenCategoryBodyPartsPanel},
    {"OpenCategoryTimePanel", &PanelNavigation::OpenCategoryTimePanel},
    {"OpenCategoryYesNoPanel", &PanelNavigation::OpenCategoryYesNoPanel},
    {"OpenCategorySequencePanel", &PanelNavigation::OpenCategorySequencePanel},
    {"OpenCategorySlideshowPanel", &PanelNavigation::OpenCategorySlideshowPanel},
    {"OpenCategoryGoodMannersHabitsPanel", &PanelNavigation::OpenCategoryGoodMannersHabitsPanel},
    {"OpenCategoryArticulationPanel", &PanelNavigation::OpenCategoryArticulationPanel},
    // The spinners menu belongs to the parents' corner; opened here, it returns here.
    {"OpenCategorySpinnersPanel", &PanelNavigation::OpenCategorySpinnersPanelFromLibrary},
};
// Closers are kept apart from the openers because CloseCategory runs them at once, while
// OpenCategory slides the buttons out and waits.
constexpr NamedOp kClosers[] = {
    {"CloseCategoryAlphabetsPanel", &PanelNavigation::CloseCategoryAlphabetsPanel},
    {"CloseCategorySpellingsPanel", &PanelNavigation::CloseCategorySpellingsPanel},
    {"CloseCategoryPreMathsPanel", &PanelNavigation::CloseCategoryPreMathsPanel},
    {"CloseCategoryMathsPanel", &PanelNavigation::CloseCategoryMathsPanel},
    {"CloseCategoryIdentifyNounsPanel", &PanelNavigation::CloseCategoryIdentifyNounsPanel},
    {"CloseCategoryMemoryPanel", &PanelNavigation::CloseCategoryMemoryPanel},
    {"CloseCategoryMatchingPanel", &PanelNavigation::CloseCategoryMatchingPanel},
    {"CloseCategoryBodyPartsPanel", &PanelNavigation::CloseCategoryBodyPartsPanel},
    {"CloseCategoryTimePanel", &PanelNavigation::CloseCategoryTimePanel},
    {"CloseCategoryYesNoPanel", &PanelNavigation::CloseCategoryYesNoPanel},
    {"CloseCategorySequencePanel", &PanelNavigation::CloseCategorySequencePanel},
    {"CloseCategorySlideshowPanel", &PanelNavigation::CloseCategorySlideshowPanel},
    {"CloseCategoryGoodMannersHabitsPanel", &PanelNavigation::CloseCategoryGoodMannersHabitsPanel},
    {"CloseCategoryArticulationPanel", &PanelNavigation::CloseCategoryArticulationPanel},
    {"CloseCategorySpinnersPanel", &PanelNavigation::CloseCategorySpinnersPanel},
};

// Compares the text of the names, case included, and returns the first match. An unknown name
// gives nullptr, which both callers test before using the result.
PanelOp Find(const NamedOp* ops, std::size_t n, const std::string& name) {
  for (std::size_t i = 0; i < n; ++i) {
    if (name == ops[i].name) return ops[i].op;
  }
  return nullptr;
}

}  // namespace

void LibraryManager::Describe(engine::Fields& f) {
  f.Field("buttonBack", buttonBack)
      .Field("buttonLessonsExercises", buttonLessonsExercises)
      .Field("bgButtonLeft", bgButtonLeft)
      .Field("bgButtonRight", bgButtonRight)
      .Field("textLessons", textLessons)
      .Field("textExercises", textExercises)
      .Field("dailyExercises", dailyExercises)
      .Field("dailyExercisesLoading", dailyExercisesLoading)
      .Field("dailyLessons", dailyLessons)
      .Field("dailyLessonsLoading", dailyLessonsLoading)
      .Field("viewLessons", viewLessons)
      .Field("viewExercises", viewExercises);
  // Registers each tile under its row's field name, so "uiMaths", the row at index 7, fills
  // categoryTiles[7], the same slot InitUi and Update use.
  for (std::size_t i = 0; i < std::size(kRows); ++i) f.Field(kRows[i].tileField, categoryTiles[i]);
  f.Field("minValue", minValue);
}

void LibraryManager::Bind(engine::Methods& m) {
  m.Add("SelectExercises", [this] { SelectExercises(); });
  m.Add("SelectLessons", [this] { SelectLessons(); });
  m.Add("SwitchLessonsExercises", [this] { SwitchLessonsExercises(); });
  m.Add("OpenDailyExercises", [this] { OpenDailyExercises(); });
  m.Add("OpenDailyLessons", [this] { OpenDailyLessons(); });
  m.Add("AssignTodayExercises", [this] { AssignTodayExercises(); });
  m.Add("AssignTodayLessons", [this] { AssignTodayLessons(); });
  m.Add("OpenAssignDailyActivities", [this] { OpenAssignDailyActivities(); });
  m.Add("OpenAssignDailyLessons", [this] { OpenAssignDailyLessons(); });
  m.Add("Back", [this] { Back(); });
  m.Add("OpenVideoLibrary", [this] { OpenVideoLibrary(); });
  // Each callback owns a copy of its name and passes it to OpenCategory, so a scene button and a
  // direct call take the same path.
  for (const NamedOp& o : kOpeners)
    m.Add(o.name, [this, name = std::string(o.name)] { OpenCategory(name); });
  for (const NamedOp& o : kClosers)
    m.Add(o.name, [this, name = std::string(o.name)] { CloseCategory(name); });
}

void LibraryManager::OnEnable() {
  ScreenComponent::OnEnable();
  MoveInUI();
  InitUi();
}

void LibraryManager::OnDisable() {
  ScreenComponent::OnDisable();
  loadProg.fill(0);  // each visit fills the bars again from empty
}

void LibraryManager::Update() {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    if (!(fillProg[i] > 0)) continue;  // a target of 0 or less never writes its bar
    if (loadProg[i] < fillProg[i]) {
      // The step is per frame, not per second. A target of 0.375 (3 of 8) takes 38 steps and stops
      // near 0.38, so a bar can end up to one step past its target. The value rises even when the
      // tile or its "Fill" child is missing.
      loadProg[i] += 0.01f;
      engine::GameObject* tile = categoryTiles[i];
      engine::GameObject* fill = tile ? tile->FindChild("Fill") : nullptr;
      if (auto* bar = fill ? fill->Get<engine::Image>() : nullptr) bar->SetFillAmount(loadProg[i]);
    }
  }
  if (BackPressed()) Back();
}

void LibraryManager::MoveInUI() {
  for (engine::GameObject* b : {buttonBack, buttonLessonsExercises}) {
    if (auto* m = b ? b->Get<MovingUI>() : nullptr) m->MoveIn(0.25f);
  }
}

void LibraryManager::MoveOutUI() {
  for (engine::GameObject* b : {buttonBack, buttonLessonsExercises}) {
    auto* m = b ? b->Get<MovingUI>() : nullptr;
    // A missing button is logged and skipped, so the other one still slides and the hand-over that
    // called this goes on.
    if (!m) {
      engine::Log::Warning("library: a button that slides is missing");
      continue;
    }
    m->MoveOut(0.25f);
  }
}

float LibraryManager::Normalise(int currentValue, int maxValue) const {
  // Equal bounds would divide by zero below. With minValue 0 and a total of 0, a count of 0 gives
  // 1, a full bar.
  if (maxValue == minValue) return currentValue >= maxValue ? 1.0f : 0.0f;
  // The casts keep the fraction: 3 of 12 with minValue 0 gives 0.25. The result is not clamped; a
  // count of 0 with minValue 2 and a total of 12 gives -0.2, which Update leaves undrawn.
  return static_cast<float>(currentValue - minValue) / static_cast<float>(maxValue - minValue);
}

void LibraryManager::InitUi() {
  if (!_services.controller) return;
  const std::string& tab = _services.navigation->lessonsOrExercisesSelected;
  // The variable tab refers to the very string Select rewrites, so the choice is worked out here
  // and passed as a bool. An empty string, with no tab chosen yet, counts as exercises; text other
  // than "Exercises" gives the lessons tab.
  Select(tab.empty() || tab == "Exercises");
  InitDailyLessons();
  InitDailyExercises();
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const int done = (_services.progress->*kRows[i].done)();
    const int total = _services.progress->*kRows[i].total;
    engine::GameObject* tile = categoryTiles[i];
    engine::GameObject* counter = tile ? tile->Find("Counter/Text") : nullptr;
    if (auto* text = counter ? counter->Get<engine::Text>() : nullptr) {
      text->text = std::to_string(done) + " / " + std::to_string(total);
    }
    // The target is set even when the tile has no counter text, so the bar does not depend on the
    // label.
    fillProg[i] = Normalise(done, total);
  }
}

// Every tab change comes through here. The choice is written to the navigation service, where
// InitUi finds it on the next visit, and to selectedExercises, which SwitchLessonsExercises
// inverts.
void LibraryManager::Select(bool exercises) {
  if (!_services.controller) return;
  _services.navigation->lessonsOrExercisesSelected = exercises ? "Exercises" : "Lessons";
  selectedExercises = exercises;
  if (viewLessons) viewLessons->SetActive(!exercises);
  if (viewExercises) viewExercises->SetActive(exercises);
  engine::GameObject* view = exercises ? viewExercises : viewLessons;
  // One scroll rect on this object serves both views, so it must be pointed at the view now shown;
  // otherwise it would go on scrolling the hidden one.
  if (auto* scroll = Get<engine::ScrollRect>(); scroll && view) {
    scroll->SetContent(view->FindChild("Content"));
    scroll->SetViewport(view);
  }
  if (buttonLessonsExercises) {
    if (auto* image = buttonLessonsExercises->Get<engine::Image>()) {
      image->sprite = exercises ? bgButtonRight : bgButtonLeft;
    }
  }
  const engine::Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
  if (textExercises) textExercises->color = exercises ? white : black;
  if (textLessons) textLessons->color = exercises ? black : white;
}

void LibraryManager::SelectExercises() { Select(true); }
void LibraryManager::SelectLessons() { Select(false); }
void LibraryManager::SwitchLessonsExercises() { Select(!selectedExercises); }

void LibraryManager::InitDailyExercises() {
  if (!_services.controller) return;
  if (dailyExercisesLoading) dailyExercisesLoading->SetActive(true);
  DailyExercisesUIInit(DailyTiles::ExercisesOpen(_services));
  if (dailyExercisesLoading) dailyExercisesLoading->SetActive(false);
}

// Works as InitDailyExercises does, with the lessons' own tile, loading mark and open test.
void LibraryManager::InitDailyLessons() {
  if (!_services.controller) return;
  if (dailyLessonsLoading) dailyLessonsLoading->SetActive(true);
  DailyLessonsUIInit(DailyTiles::LessonsOpen(_services));
  if (dailyLessonsLoading) dailyLessonsLoading->SetActive(false);
}

void LibraryManager::DailyExercisesUIInit(bool open) { DailyTiles::Grey(dailyExercises, open); }
void LibraryManager::DailyLessonsUIInit(bool open) { DailyTiles::Grey(dailyLessons, open); }

// The action is taken by value so that the coroutine owns it: HandOver has returned long before
// the wait ends, and a reference would dangle.
engine::Routine LibraryManager::After(double seconds, std::function<void(const Services&)> action) {
  co_await engine::Seconds(seconds);
  // Checked after the wait, so callers such as Back and OpenVideoLibrary need no controller check
  // of their own; without a controller the action is dropped.
  if (_services.controller) action(_services);
}

// The slide starts at once and the action follows after the given seconds. The slide happens even
// when there is no controller to act on.
void LibraryManager::HandOver(double seconds, std::function<void(const Services&)> action) {
  MoveOutUI();
  StartRoutine(After(seconds, std::move(action)));
}

void LibraryManager::OpenDailyExercises() {
  if (!_services.controller) return;
  // A non-null key means the press leads to a popup instead of the exercises, and the key says
  // which information the popup gets; null opens the exercises directly.
  if (const char* key = DailyTiles::ExercisesPressKey(_services)) {
    // The key is copied into a string because the lambda runs 0.25 s later and should not rely on
    // the pointer's lifetime.
    HandOver(0.25, [key = std::string(key)](const Services& g) {
      // The information is stored before the panel opens, so it is already in place when the panel
      // comes up.
      g.navigation->_assignDailyExercisesPopupInfo = key;
      g.navigation->OpenAssignDailyExercisesPopupPanel();
    });
  } else {
    HandOver(0.25, [](const Services& g) { g.play->OpenDailyExercises(); });
  }
}

void LibraryManager::OpenDailyLessons() {
  if (!_services.controller) return;
  // The same choice as in OpenDailyExercises, but with the lessons' own information field and
  // popup, and the launcher instead of the play session to open them.
  if (const char* key = DailyTiles::LessonsPressKey(_services)) {
    HandOver(0.25, [key = std::string(key)](const Services& g) {
      g.navigation->_assignDailyLessonsPopupInfo = key;
      g.navigation->OpenAssignDailyLessonsPopupPanel();
    });
  } else {
    HandOver(0.25, [](const Services& g) { g.lessons->OpenDailyLessons(); });
  }
}

void LibraryManager::AssignTodayExercises() {
  // Acts at once and without sliding the buttons out, since the user stays on this screen.
  if (_services.controller) _services.progress->AssignDailyExercises();
}

void LibraryManager::AssignTodayLessons() {
  if (_services.controller) _services.progress->AssignDailyLessons();
}

void LibraryManager::OpenAssignDailyActivities() {
  HandOver(0.25, [](const Services& g) { g.navigation->OpenAssignCategory(); });
}

void LibraryManager::OpenAssignDailyLessons() {
  HandOver(0.25, [](const Services& g) { g.navigation->OpenAssignLessonsCategory(); });
}

// Reached from the bound button and from the back key in Update, so both leave the same way.
void LibraryManager::Back() {
  HandOver(0.5, [](const Services& g) { g.navigation->CloseLibrary(); });
}

void LibraryManager::OpenVideoLibrary() {
  HandOver(0.5, [](const Services& g) { g.navigation->OpenVideoLibrary(); });
}

void LibraryManager::OpenCategory(const std::string& operation) {
  const PanelOp op = Find(kOpeners, std::size(kOpeners), operation);
  // Returning before HandOver matters: an unknown name must not slide the buttons out when no
  // screen will follow.
  if (!op) return;
  HandOver(0.5, [op](const Services& g) { (g.navigation->*op)(); });
}

void LibraryManager::CloseCategory(const std::string& operation) {
  const PanelOp op = Find(kClosers, std::size(kClosers), operation);
  // No slide and no wait here: the close runs directly, so unlike the openers it needs its own
  // controller check.
  if (op && _services.controller) (_services.navigation->*op)();
}

}  // namespace lumora
