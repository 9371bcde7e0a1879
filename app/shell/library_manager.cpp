#include "app/shell/library_manager.h"

#include "app/core/game_manager.h"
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
  int (GameManager::*done)() const;
  int Progress::*total;
};

constexpr CategoryRow kRows[LibraryManager::kCategories] = {
    {"uiAlphabets", &GameManager::CountAlphabetsDone, &Progress::totalAlphabetsSets},
    {"uiSpellings", &GameManager::CountSpellingsDone, &Progress::totalSpellingsSets},
    {"uiIdentifyNouns", &GameManager::CountIdentifyNounsDone, &Progress::totalIdentifyNounsSets},
    {"uiMemory", &GameManager::CountMemoryDone, &Progress::totalMemorySets},
    {"uiMatching", &GameManager::CountMatchingDone, &Progress::totalMatchingSets},
    {"uiBodyParts", &GameManager::CountBodyPartsDone, &Progress::totalBodyPartsSets},
    {"uiPreMaths", &GameManager::CountPreMathsDone, &Progress::totalPreMathsSets},
    {"uiMaths", &GameManager::CountMathsDone, &Progress::totalMathsSets},
    {"uiTime", &GameManager::CountTimeDone, &Progress::totalTimeSets},
    {"uiYesNo", &GameManager::CountYesNoDone, &Progress::totalYesNoSets},
    {"uiSequence", &GameManager::CountSequenceDone, &Progress::totalSequenceSets},
};

// The exercise openers the library's tiles call, by their GameManager name.
using PanelOp = void (GameManager::*)();
struct NamedOp {
  const char* name;
  PanelOp op;
};
constexpr NamedOp kOpeners[] = {
    {"OpenCategoryAlphabetsPanel", &GameManager::OpenCategoryAlphabetsPanel},
    {"OpenCategorySpellingsPanel", &GameManager::OpenCategorySpellingsPanel},
    {"OpenCategoryPreMathsPanel", &GameManager::OpenCategoryPreMathsPanel},
    {"OpenCategoryMathsPanel", &GameManager::OpenCategoryMathsPanel},
    {"OpenCategoryIdentifyNounsPanel", &GameManager::OpenCategoryIdentifyNounsPanel},
    {"OpenCategoryMemoryPanel", &GameManager::OpenCategoryMemoryPanel},
    {"OpenCategoryMatchingPanel", &GameManager::OpenCategoryMatchingPanel},
    {"OpenCategoryBodyPartsPanel", &GameManager::OpenCategoryBodyPartsPanel},
    {"OpenCategoryTimePanel", &GameManager::OpenCategoryTimePanel},
    {"OpenCategoryYesNoPanel", &GameManager::OpenCategoryYesNoPanel},
    {"OpenCategorySequencePanel", &GameManager::OpenCategorySequencePanel},
    {"OpenCategorySlideshowPanel", &GameManager::OpenCategorySlideshowPanel},
    {"OpenCategoryGoodMannersHabitsPanel", &GameManager::OpenCategoryGoodMannersHabitsPanel},
    {"OpenCategoryArticulationPanel", &GameManager::OpenCategoryArticulationPanel},
    // The spinners menu belongs to the parents' corner; opened here, it returns here.
    {"OpenCategorySpinnersPanel", &GameManager::OpenCategorySpinnersPanelFromLibrary},
};
constexpr NamedOp kClosers[] = {
    {"CloseCategoryAlphabetsPanel", &GameManager::CloseCategoryAlphabetsPanel},
    {"CloseCategorySpellingsPanel", &GameManager::CloseCategorySpellingsPanel},
    {"CloseCategoryPreMathsPanel", &GameManager::CloseCategoryPreMathsPanel},
    {"CloseCategoryMathsPanel", &GameManager::CloseCategoryMathsPanel},
    {"CloseCategoryIdentifyNounsPanel", &GameManager::CloseCategoryIdentifyNounsPanel},
    {"CloseCategoryMemoryPanel", &GameManager::CloseCategoryMemoryPanel},
    {"CloseCategoryMatchingPanel", &GameManager::CloseCategoryMatchingPanel},
    {"CloseCategoryBodyPartsPanel", &GameManager::CloseCategoryBodyPartsPanel},
    {"CloseCategoryTimePanel", &GameManager::CloseCategoryTimePanel},
    {"CloseCategoryYesNoPanel", &GameManager::CloseCategoryYesNoPanel},
    {"CloseCategorySequencePanel", &GameManager::CloseCategorySequencePanel},
    {"CloseCategorySlideshowPanel", &GameManager::CloseCategorySlideshowPanel},
    {"CloseCategoryGoodMannersHabitsPanel", &GameManager::CloseCategoryGoodMannersHabitsPanel},
    {"CloseCategoryArticulationPanel", &GameManager::CloseCategoryArticulationPanel},
    {"CloseCategorySpinnersPanel", &GameManager::CloseCategorySpinnersPanel},
};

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
    if (!m) {
      engine::Log::Warning("library: a button that slides is missing");
      continue;
    }
    m->MoveOut(0.25f);
  }
}

float LibraryManager::Normalise(int currentValue, int maxValue) const {
  if (maxValue == minValue) return currentValue >= maxValue ? 1.0f : 0.0f;
  return static_cast<float>(currentValue - minValue) / static_cast<float>(maxValue - minValue);
}

void LibraryManager::InitUi() {
  if (!_gameManager) return;
  const std::string& tab = _gameManager->lessonsOrExercisesSelected;
  Select(tab.empty() || tab == "Exercises");
  InitDailyLessons();
  InitDailyExercises();
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const int done = (_gameManager->*kRows[i].done)();
    const int total = _gameManager->progress().*kRows[i].total;
    engine::GameObject* tile = categoryTiles[i];
    engine::GameObject* counter = tile ? tile->Find("Counter/Text") : nullptr;
    if (auto* text = counter ? counter->Get<engine::Text>() : nullptr) {
      text->text = std::to_string(done) + " / " + std::to_string(total);
    }
    fillProg[i] = Normalise(done, total);
  }
}

void LibraryManager::Select(bool exercises) {
  if (!_gameManager) return;
  _gameManager->lessonsOrExercisesSelected = exercises ? "Exercises" : "Lessons";
  selectedExercises = exercises;
  if (viewLessons) viewLessons->SetActive(!exercises);
  if (viewExercises) viewExercises->SetActive(exercises);
  engine::GameObject* view = exercises ? viewExercises : viewLessons;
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
  if (!_gameManager) return;
  if (dailyExercisesLoading) dailyExercisesLoading->SetActive(true);
  DailyExercisesUIInit(DailyTiles::ExercisesOpen(*_gameManager));
  if (dailyExercisesLoading) dailyExercisesLoading->SetActive(false);
}

void LibraryManager::InitDailyLessons() {
  if (!_gameManager) return;
  if (dailyLessonsLoading) dailyLessonsLoading->SetActive(true);
  DailyLessonsUIInit(DailyTiles::LessonsOpen(*_gameManager));
  if (dailyLessonsLoading) dailyLessonsLoading->SetActive(false);
}

void LibraryManager::DailyExercisesUIInit(bool open) { DailyTiles::Grey(dailyExercises, open); }
void LibraryManager::DailyLessonsUIInit(bool open) { DailyTiles::Grey(dailyLessons, open); }

engine::Routine LibraryManager::After(double seconds, std::function<void(GameManager&)> action) {
  co_await engine::Seconds(seconds);
  if (_gameManager) action(*_gameManager);
}

void LibraryManager::HandOver(double seconds, std::function<void(GameManager&)> action) {
  MoveOutUI();
  StartRoutine(After(seconds, std::move(action)));
}

void LibraryManager::OpenDailyExercises() {
  if (!_gameManager) return;
  if (const char* key = DailyTiles::ExercisesPressKey(*_gameManager)) {
    HandOver(0.25, [key = std::string(key)](GameManager& g) {
      g._assignDailyExercisesPopupInfo = key;
      g.OpenAssignDailyExercisesPopupPanel();
    });
  } else {
    HandOver(0.25, [](GameManager& g) { g.OpenDailyExercises(); });
  }
}

void LibraryManager::OpenDailyLessons() {
  if (!_gameManager) return;
  if (const char* key = DailyTiles::LessonsPressKey(*_gameManager)) {
    HandOver(0.25, [key = std::string(key)](GameManager& g) {
      g._assignDailyLessonsPopupInfo = key;
      g.OpenAssignDailyLessonsPopupPanel();
    });
  } else {
    HandOver(0.25, [](GameManager& g) { g.OpenDailyLessons(); });
  }
}

void LibraryManager::AssignTodayExercises() {
  if (_gameManager) _gameManager->AssignDailyExercises();
}

void LibraryManager::AssignTodayLessons() {
  if (_gameManager) _gameManager->AssignDailyLessons();
}

void LibraryManager::OpenAssignDailyActivities() {
  HandOver(0.25, [](GameManager& g) { g.OpenAssignCategory(); });
}

void LibraryManager::OpenAssignDailyLessons() {
  HandOver(0.25, [](GameManager& g) { g.OpenAssignLessonsCategory(); });
}

void LibraryManager::Back() {
  HandOver(0.5, [](GameManager& g) { g.CloseLibrary(); });
}

void LibraryManager::OpenVideoLibrary() {
  HandOver(0.5, [](GameManager& g) { g.OpenVideoLibrary(); });
}

void LibraryManager::OpenCategory(const std::string& operation) {
  const PanelOp op = Find(kOpeners, std::size(kOpeners), operation);
  if (!op) return;
  HandOver(0.5, [op](GameManager& g) { (g.*op)(); });
}

void LibraryManager::CloseCategory(const std::string& operation) {
  const PanelOp op = Find(kClosers, std::size(kClosers), operation);
  if (op && _gameManager) (_gameManager->*op)();
}

}  // namespace lumora
