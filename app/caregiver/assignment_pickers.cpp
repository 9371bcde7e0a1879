// The five assignment pickers: what each gives the picker mechanic.
#include "app/caregiver/assign_category_manager.h"
#include "app/caregiver/assign_da_time_manager.h"
#include "app/caregiver/assign_lessons_category_manager.h"
#include "app/caregiver/assign_lessons_levels_manager.h"
#include "app/caregiver/assign_levels_manager.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/core/services.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace lumora {

namespace {
// The levels of a category by index, or nullptr when the index names none.
const std::vector<LevelsInfo>* LevelsOf(const std::vector<CategoryLevelsInfo>& list, int index) {
  // Refuses -1, the stored form of no choice, and anything past the end: with 3 categories, 0 to 2
  // pass and 3 gives nullptr.
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  // Points into the given list without copying, so the result holds only while that list keeps its
  // elements in place.
  return &list[static_cast<std::size_t>(index)].levels;
}

template <class Info>
std::vector<AssignmentPickerTile> CategoryTiles(const std::vector<Info>& list) {
  // One tile per entry in list order with none skipped, so a tapped tile's index also works as an
  // index into the list.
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
    // Without a badge the template's own tick picture stays; the tick is hidden in either case,
    // and the picker's marking shows it for a chosen tile.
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
  return CategoryTiles(_services.progress->categoryLevelsInfoList);
}

// Gives the address of the progress field itself, so the picker's writes land there directly and
// the levels screen reads the same index to find its list.
int* AssignCategoryManager::ChosenIndex() { return &_services.progress->assignedCategoryIndex; }

void AssignCategoryManager::OpeningRule() {
  // A stored category without levels is forgotten at the first opening of a run.
  if (_services.progress->assignedLevelsIndices.empty() && !_services.progress->categorySelected) {
    // With index 2 stored, no levels and the run flag still false, the index becomes -1. Once
    // FirstChoiceMade has set the flag, 2 survives a return from the levels screen.
    _services.progress->assignedCategoryIndex = -1;
  }
}

void AssignCategoryManager::FirstChoiceMade() { _services.progress->categorySelected = true; }

void AssignCategoryManager::ClearLaterChoices() {
  // Level indices count within one category, so index 1 would name another level after the
  // category changes. The amount follows the levels and goes back to -1, none.
  _services.progress->assignedLevelsIndices.clear();
  _services.progress->assignedTimeIndex = -1;
}

void AssignCategoryManager::ForgetChoices() {
  _services.progress->assignedCategoryIndex = -1;
  // Sharing the clearing step means that taking back from the first screen empties all three
  // choices: category, levels and amount.
  ClearLaterChoices();
}

void AssignCategoryManager::Proceed(const Services&) {
  // The services come in as the argument when the wait ends, so the action captures nothing from
  // this screen.
  HandOver([](const Services& g) { g.navigation->OpenAssignLevels(); });
}

void AssignCategoryManager::Close(const Services& gm) { gm.navigation->CloseAssignCategory(); }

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
  // The chosen category picks the list: index 1 gives the second category's levels, and -1 gives
  // no tiles.
  return LevelTiles(LevelsOf(_services.progress->categoryLevelsInfoList,
                             _services.progress->assignedCategoryIndex));
}

std::vector<int>* AssignLevelsManager::ChosenList() {
  // A list, not an index, since several levels may be chosen; it holds them in tap order, which
  // need not be level order.
  return &_services.progress->assignedLevelsIndices;
}

void AssignLevelsManager::ForgetChoices() {
  // The category is left as it is, because the tiles on this screen are built from it.
  _services.progress->assignedLevelsIndices.clear();
  _services.progress->assignedTimeIndex = -1;
}

void AssignLevelsManager::PrepareTile(engine::GameObject& tile, int) {
  PrepareLevelTile(tile, iconBadge);
}

void AssignLevelsManager::Proceed(const Services&) {
  HandOver([](const Services& g) { g.navigation->OpenAssignDATime(); });
}

void AssignLevelsManager::Close(const Services& gm) { gm.navigation->CloseAssignLevels(); }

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
  for (const TimeInfo& t : _services.progress->assignTimeInfoList) {
    out.push_back({t.timeIconBg, t.timeIcon, t.timeLabel});
  }
  return out;
}

int* AssignDATimeManager::ChosenIndex() { return &_services.progress->assignedTimeIndex; }

void AssignDATimeManager::OpeningRule() {
  // An amount without levels is dropped at every opening; no run flag guards it as one does the
  // category.
  if (_services.progress->assignedLevelsIndices.empty()) _services.progress->assignedTimeIndex = -1;
}

void AssignDATimeManager::ForgetChoices() { _services.progress->assignedTimeIndex = -1; }

void AssignDATimeManager::PrepareTile(engine::GameObject& tile, int index) {
  const auto& list = _services.progress->assignTimeInfoList;
  auto* bg = tile.FindChild("Background");
  auto* image = bg ? bg->Get<engine::Image>() : nullptr;
  // Only the upper end is tested, so the index must be a tile position, zero or more. A tile with
  // no background image is left alone.
  if (image && index < static_cast<int>(list.size())) {
    image->sprite = list[static_cast<std::size_t>(index)].timeIconBg;
  }
}

void AssignDATimeManager::Proceed(const Services& gm) {
  // The plan is assigned at once, before the buttons slide; the popup follows after the wait. Its
  // okay has the kDone kind in the popup's table, which then calls
  // CloseAssignDailyActivitiesPanel.
  gm.progress->AssignDailyExercises();
  OpenPopup("AssignedSuccessfully");
}

void AssignDATimeManager::Close(const Services& gm) { gm.navigation->CloseAssignDATime(); }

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
  return CategoryTiles(_services.progress->lessonsCategoryLevelsInfoList);
}

int* AssignLessonsCategoryManager::ChosenIndex() {
  return &_services.progress->assignedLessonsCategoryIndex;
}

void AssignLessonsCategoryManager::OpeningRule() {
  // Once a category was picked in this run, the choice is kept across showings.
  if (_services.progress->assignedLessonsLevelsIndex == -1 &&
      !_services.progress->categoryLessonsSelected) {
    // With no level stored and the run flag false, a saved index such as 1 becomes -1; a stored
    // level or a set flag keeps it.
    _services.progress->assignedLessonsCategoryIndex = -1;
  }
}

void AssignLessonsCategoryManager::FirstChoiceMade() {
  _services.progress->categoryLessonsSelected = true;
}

void AssignLessonsCategoryManager::ClearLessonsLevels() {
  // Without a controller the stored level stays as it is.
  if (_services.controller) _services.progress->assignedLessonsLevelsIndex = -1;
}

void AssignLessonsCategoryManager::ForgetChoices() {
  _services.progress->assignedLessonsCategoryIndex = -1;
  ClearLessonsLevels();
}

void AssignLessonsCategoryManager::Proceed(const Services& gm) {
  // Saved before the level is known. After a restart with the run flag unset, OpeningRule still
  // drops a category that has no level.
  gm.progress->SaveData();
  HandOver([](const Services& g) { g.navigation->OpenAssignLessonsLevel(); });
}

void AssignLessonsCategoryManager::Close(const Services& gm) {
  gm.navigation->CloseAssignLessonsCategory();
}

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
  if (!_services.controller) return;
  // An existing assignment is tested first, so its popup wins when the choice is missing too. With
  // a choice made and nothing assigned, this handler does nothing; moving on is left to Proceed.
  if (Locked()) {
    OpenPopup(PreviousKey());
  } else if (!HasChoice()) {
    OpenPopup(MissingKey());
  }
}

std::vector<AssignmentPickerTile> AssignLessonsLevelsManager::Source() const {
  return LevelTiles(LevelsOf(_services.progress->lessonsCategoryLevelsInfoList,
                             _services.progress->assignedLessonsCategoryIndex));
}

int* AssignLessonsLevelsManager::ChosenIndex() {
  return &_services.progress->assignedLessonsLevelsIndex;
}

void AssignLessonsLevelsManager::ForgetChoices() {
  _services.progress->assignedLessonsLevelsIndex = -1;
}

void AssignLessonsLevelsManager::PrepareTile(engine::GameObject& tile, int) {
  PrepareLevelTile(tile, iconBadge);
}

void AssignLessonsLevelsManager::Proceed(const Services& gm) {
  // Assigned before the popup opens. The lessons popup's table holds this key with the kDone kind,
  // so its okay goes on to close the daily lessons panel.
  gm.progress->AssignDailyLessons();
  OpenPopup("AssignedLessonsSuccessfully");
}

void AssignLessonsLevelsManager::Close(const Services& gm) {
  gm.navigation->CloseAssignLessonsLevel();
}

}  // namespace lumora
