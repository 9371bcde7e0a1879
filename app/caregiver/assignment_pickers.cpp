// The five assignment pickers: what each gives the picker mechanic.
#include "app/caregiver/assign_category_manager.h"
#include "app/caregiver/assign_da_time_manager.h"
#include "app/caregiver/assign_lessons_category_manager.h"
#include "app/caregiver/assign_lessons_levels_manager.h"
#include "app/caregiver/assign_levels_manager.h"
#include "app/core/game_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace lumora {

namespace {
// The levels of a category by index, or nullptr when the index names none.
const std::vector<LevelsInfo>* LevelsOf(const std::vector<CategoryLevelsInfo>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(index)].levels;
}

template <class Info>
std::vector<AssignmentPickerTile> CategoryTiles(const std::vector<Info>& list) {
  std::vector<AssignmentPickerTile> out;
  for (const Info& c : list) out.push_back({c.categoryIconBg, c.categoryIcon, c.category});
  return out;
}

std::vector<AssignmentPickerTile> LevelTiles(const std::vector<LevelsInfo>* levels) {
  std::vector<AssignmentPickerTile> out;
  if (!levels) return out;
  for (const LevelsInfo& l : *levels) out.push_back({l.levelIconBg, l.levelIcon, l.level});
  return out;
}

// A level tile at each opening: its icon available, its tick the badge picture, hidden.
void PrepareLevelTile(engine::GameObject& tile, const engine::SpritePtr& badge) {
  if (auto* icon = tile.FindChild("Icon")) {
    if (auto* image = icon->Get<engine::Image>()) image->greyed = false;
  }
  if (auto* tick = tile.FindChild("Tick")) {
    if (auto* image = tick->Get<engine::Image>(); image && badge) image->sprite = badge;
    tick->SetActive(false);
  }
}
}  // namespace

// --- Exercise category ------------------------------------------------------------------------

void AssignCategoryManager::Describe(engine::Fields& f) {
  DescribePicker(f, "buttonAssignLevel", "categoryHolder", "allCat");
}

void AssignCategoryManager::Bind(engine::Methods& m) {
  AssignmentPicker::Bind(m);
  m.Add("Assign", [this] { Assign(); });
  m.AddInt("CategoryItemClicked", [this](int i) { CategoryItemClicked(i); });
}

std::vector<AssignmentPickerTile> AssignCategoryManager::Source() const {
  return CategoryTiles(_gameManager->categoryLevelsInfoList);
}

int* AssignCategoryManager::ChosenIndex() { return &_gameManager->assignedCategoryIndex; }

void AssignCategoryManager::OpeningRule() {
  // A stored category without levels is forgotten at the first opening of a run.
  if (_gameManager->assignedLevelsIndices.empty() && !_gameManager->categorySelected) {
    _gameManager->assignedCategoryIndex = -1;
  }
}

void AssignCategoryManager::FirstChoiceMade() { _gameManager->categorySelected = true; }

void AssignCategoryManager::ClearLaterChoices() {
  _gameManager->assignedLevelsIndices.clear();
  _gameManager->assignedTimeIndex = -1;
}

void AssignCategoryManager::ForgetChoices() {
  _gameManager->assignedCategoryIndex = -1;
  ClearLaterChoices();
}

void AssignCategoryManager::Proceed(GameManager&) {
  HandOver([](GameManager& g) { g.OpenAssignLevels(); });
}

void AssignCategoryManager::Close(GameManager& gm) { gm.CloseAssignCategory(); }

// --- Exercise levels --------------------------------------------------------------------------

void AssignLevelsManager::Describe(engine::Fields& f) {
  DescribePicker(f, "buttonAssignTime", "levelHolder", "allLev");
  f.Field("iconBadge", iconBadge);
}

void AssignLevelsManager::Bind(engine::Methods& m) {
  AssignmentPicker::Bind(m);
  m.Add("Assign", [this] { Assign(); });
  m.AddInt("LevelItemClicked", [this](int i) { LevelItemClicked(i); });
}

std::vector<AssignmentPickerTile> AssignLevelsManager::Source() const {
  return LevelTiles(LevelsOf(_gameManager->categoryLevelsInfoList,
                             _gameManager->assignedCategoryIndex));
}

std::vector<int>* AssignLevelsManager::ChosenList() {
  return &_gameManager->assignedLevelsIndices;
}

void AssignLevelsManager::ForgetChoices() {
  _gameManager->assignedLevelsIndices.clear();
  _gameManager->assignedTimeIndex = -1;
}

void AssignLevelsManager::PrepareTile(engine::GameObject& tile, int) {
  PrepareLevelTile(tile, iconBadge);
}

void AssignLevelsManager::Proceed(GameManager&) {
  HandOver([](GameManager& g) { g.OpenAssignDATime(); });
}

void AssignLevelsManager::Close(GameManager& gm) { gm.CloseAssignLevels(); }

// --- Amount -----------------------------------------------------------------------------------

void AssignDATimeManager::Describe(engine::Fields& f) {
  DescribePicker(f, "buttonDone", "timeHolder", "allTime");
}

void AssignDATimeManager::Bind(engine::Methods& m) {
  AssignmentPicker::Bind(m);
  m.Add("Done", [this] { Done(); });
  m.AddInt("TimeItemClicked", [this](int i) { TimeItemClicked(i); });
}

std::vector<AssignmentPickerTile> AssignDATimeManager::Source() const {
  std::vector<AssignmentPickerTile> out;
  for (const TimeInfo& t : _gameManager->assignTimeInfoList) {
    out.push_back({t.timeIconBg, t.timeIcon, t.timeLabel});
  }
  return out;
}

int* AssignDATimeManager::ChosenIndex() { return &_gameManager->assignedTimeIndex; }

void AssignDATimeManager::OpeningRule() {
  if (_gameManager->assignedLevelsIndices.empty()) _gameManager->assignedTimeIndex = -1;
}

void AssignDATimeManager::ForgetChoices() { _gameManager->assignedTimeIndex = -1; }

void AssignDATimeManager::PrepareTile(engine::GameObject& tile, int index) {
  const auto& list = _gameManager->assignTimeInfoList;
  auto* bg = tile.FindChild("Background");
  auto* image = bg ? bg->Get<engine::Image>() : nullptr;
  if (image && index < static_cast<int>(list.size())) {
    image->sprite = list[static_cast<std::size_t>(index)].timeIconBg;
  }
}

void AssignDATimeManager::Proceed(GameManager& gm) {
  gm.AssignDailyExercises();
  OpenPopup("AssignedSuccessfully");
}

void AssignDATimeManager::Close(GameManager& gm) { gm.CloseAssignDATime(); }

// --- Lesson category --------------------------------------------------------------------------

void AssignLessonsCategoryManager::Describe(engine::Fields& f) {
  DescribePicker(f, "buttonAssignLevel", "categoryHolder", "allLessonsCat");
}

void AssignLessonsCategoryManager::Bind(engine::Methods& m) {
  AssignmentPicker::Bind(m);
  m.Add("Assign", [this] { Assign(); });
  m.AddInt("CategoryItemClicked", [this](int i) { CategoryItemClicked(i); });
  m.Add("ClearLessonsLevels", [this] { ClearLessonsLevels(); });
}

std::vector<AssignmentPickerTile> AssignLessonsCategoryManager::Source() const {
  return CategoryTiles(_gameManager->lessonsCategoryLevelsInfoList);
}

int* AssignLessonsCategoryManager::ChosenIndex() {
  return &_gameManager->assignedLessonsCategoryIndex;
}

void AssignLessonsCategoryManager::OpeningRule() {
  // Once a category was picked in this run, the choice is kept across showings.
  if (_gameManager->assignedLessonsLevelsIndex == -1 && !_gameManager->categoryLessonsSelected) {
    _gameManager->assignedLessonsCategoryIndex = -1;
  }
}

void AssignLessonsCategoryManager::FirstChoiceMade() {
  _gameManager->categoryLessonsSelected = true;
}

void AssignLessonsCategoryManager::ClearLessonsLevels() {
  if (_gameManager) _gameManager->assignedLessonsLevelsIndex = -1;
}

void AssignLessonsCategoryManager::ForgetChoices() {
  _gameManager->assignedLessonsCategoryIndex = -1;
  ClearLessonsLevels();
}

void AssignLessonsCategoryManager::Proceed(GameManager& gm) {
  gm.SaveData();
  HandOver([](GameManager& g) { g.OpenAssignLessonsLevel(); });
}

void AssignLessonsCategoryManager::Close(GameManager& gm) { gm.CloseAssignLessonsCategory(); }

// --- Lesson level -----------------------------------------------------------------------------

void AssignLessonsLevelsManager::Describe(engine::Fields& f) {
  DescribePicker(f, "buttonDone", "levelHolder", "allLev");
  f.Field("iconBadge", iconBadge);
}

void AssignLessonsLevelsManager::Bind(engine::Methods& m) {
  AssignmentPicker::Bind(m);
  m.Add("Done", [this] { Done(); });
  m.Add("Assign", [this] { Assign(); });
  m.AddInt("LevelItemClicked", [this](int i) { LevelItemClicked(i); });
}

void AssignLessonsLevelsManager::Assign() {
  if (!_gameManager) return;
  if (Locked()) {
    OpenPopup(PreviousKey());
  } else if (!HasChoice()) {
    OpenPopup(MissingKey());
  }
}

std::vector<AssignmentPickerTile> AssignLessonsLevelsManager::Source() const {
  return LevelTiles(LevelsOf(_gameManager->lessonsCategoryLevelsInfoList,
                             _gameManager->assignedLessonsCategoryIndex));
}

int* AssignLessonsLevelsManager::ChosenIndex() {
  return &_gameManager->assignedLessonsLevelsIndex;
}

void AssignLessonsLevelsManager::ForgetChoices() {
  _gameManager->assignedLessonsLevelsIndex = -1;
}

void AssignLessonsLevelsManager::PrepareTile(engine::GameObject& tile, int) {
  PrepareLevelTile(tile, iconBadge);
}

void AssignLessonsLevelsManager::Proceed(GameManager& gm) {
  gm.AssignDailyLessons();
  OpenPopup("AssignedLessonsSuccessfully");
}

void AssignLessonsLevelsManager::Close(GameManager& gm) { gm.CloseAssignLessonsLevel(); }

}  // namespace lumora
