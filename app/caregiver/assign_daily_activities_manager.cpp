/*
 * Turns taps on three sets of tiles into an extended exercise plan. Level taps are the centre:
 * they keep the chosen indices, the chosen keywords and the category marks in step, and a category
 * tap is carried out as a series of level taps. Assign checks the selection, translates keywords
 * into level keys, draws set ids in turn, saves and opens a popup. Popups and leaving run as
 * delayed routines, so the buttons can slide out first.
 */
#include "app/caregiver/assign_daily_activities_manager.h"

#include <algorithm>

#include "app/activities/common/levels.h"
#include "app/activities/common/set_table.h"
#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/core/services.h"
#include "app/motion/moving_ui.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace lumora {

namespace {
// The level tiles under each category tile.
constexpr int kGroupStart[AssignDailyActivitiesManager::kCategories + 1] = {0, 6, 9, 12, 14, 17};

// The keys of the level table this screen does not know.
constexpr std::string_view kUnknown[] = {"maAdditionSingleDigit",
                                         "maSubtractionSingleDigit",
                                         "maAdditionDoubleDigits",
                                         "maSubtractionDoubleDigits",
                                         "mtColorSize",
                                         "sqStep2",
                                         "sqStep3"};

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

template <class T>
void Remove(std::vector<T>& list, const T& value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// Answers null for an index outside the list, which MarkTile accepts, so callers need no range
// check of their own.
engine::GameObject* At(const std::vector<engine::GameObject*>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)];
}

// A missing tile, or one without a button, is passed over without binding anything.
void AddClick(engine::GameObject* tile, std::function<void()> action) {
  if (auto* button = tile ? tile->Get<engine::Button>() : nullptr) {
    button->onClick.AddListener(std::move(action));
  }
}
}  // namespace

void AssignDailyActivitiesManager::Describe(engine::Fields& f) {
  f.Field("allCat", allCat)
      .Field("allLev", allLev)
      .Field("allGameCount", allGameCount)
      .Field("levels", levels)
      .Field("buttonBack", buttonBack)
      .Field("buttonAssign", buttonAssign)
      .Field("mScrollRect", mScrollRect)
      .Field("unselectedBg", unselectedBg)
      .Field("selectedBg", selectedBg)
      .Field("numSetsToAssign", numSetsToAssign);
}

void AssignDailyActivitiesManager::Bind(engine::Methods& m) {
  m.AddInt("CategoryItemClicked", [this](int i) { CategoryItemClicked(i); });
  m.AddInt("LevelItemClicked", [this](int i) { LevelItemClicked(i); });
  m.AddInt("GameCountItemClicked", [this](int i) { GameCountItemClicked(i); });
  m.AddInt("SetsCountOption", [this](int n) { SetsCountOption(n); });
  m.Add("Assign", [this] { Assign(); });
  m.Add("Back", [this] { Back(); });
  m.Add("MoveInUI", [this] { MoveInUI(); });
  m.Add("MoveOutUI", [this] { MoveOutUI(); });
}

// Neighbouring entries of kGroupStart bound a half-open range: category 1 runs from 6 up to but
// not including 9, giving 6, 7 and 8. The table therefore needs one entry more than there are
// categories. An index outside the range gives an empty group.
std::vector<int> AssignDailyActivitiesManager::Group(int category) {
  if (category < 0 || category >= kCategories) return {};
  std::vector<int> out;
  for (int j = kGroupStart[category]; j < kGroupStart[category + 1]; ++j) out.push_back(j);
  return out;
}

// Keywords are compared with the normalised form of each table key, but the key itself is
// returned, because the set lists are searched by key. The keys in kUnknown are passed over, so
// their keywords give an empty result.
std::string_view AssignDailyActivitiesManager::KnownLevelKey(const std::string& keyword) {
  // The namespace must be spelled out: inside this class plain kLevels is the number of level
  // tiles, not the level table.
  for (const LevelRange& level : lumora::kLevels) {
    if (std::find(std::begin(kUnknown), std::end(kUnknown), level.levelKey) != std::end(kUnknown)) {
      continue;
    }
    if (Progress::NormaliseKeyword(std::string(level.levelKey)) == keyword) {
      return level.levelKey;
    }
  }
  return {};
}

// --- Opening --------------------------------------------------------------------------------

void AssignDailyActivitiesManager::OnEnable() {
  ScreenComponent::OnEnable();
  if (!_services.controller) return;
  _services.navigation->_assignDailyExercisesPopupInfo.clear();
  // The three lists describe one selection and are emptied together; clearing only some would
  // leave tiles, keywords and category marks disagreeing.
  categoryIndicesSelected.clear();
  levelIndicesSelected.clear();
  levelsSelected.clear();
  if (!bound_) {
    // Bound once, so a tap runs its handler once however often the screen opens.
    bound_ = true;
    // Each handler captures its own copy of i, so a tile's place in its list is the index it
    // reports.
    for (int i = 0; i < static_cast<int>(allCat.size()); ++i) {
      AddClick(allCat[static_cast<std::size_t>(i)], [this, i] { CategoryItemClicked(i); });
    }
    for (int i = 0; i < static_cast<int>(allLev.size()); ++i) {
      AddClick(allLev[static_cast<std::size_t>(i)], [this, i] { LevelItemClicked(i); });
    }
    for (int i = 0; i < static_cast<int>(allGameCount.size()); ++i) {
      AddClick(allGameCount[static_cast<std::size_t>(i)], [this, i] { GameCountItemClicked(i); });
    }
  }
  if (auto* image = buttonAssign ? buttonAssign->Get<engine::Image>() : nullptr) {
    image->greyed = true;
  }
  for (const auto* list : {&allCat, &allLev, &allGameCount}) {
    for (engine::GameObject* tile : *list) MarkTile(tile, false);
  }
  MoveInUI();
  StartRoutine(ScrollTo(1));
  CheckForPreviousAssignment();
}

// Runs last in the opening, so the buttons that have just been told to slide in are sent out again
// for the popup.
void AssignDailyActivitiesManager::CheckForPreviousAssignment() {
  if (_services.controller && !_services.progress->parentAssignedSetIds.empty())
    OpenPopup("PreviousAssignment");
}

// Waits one frame before setting the position, so the scroll never happens within the caller's own
// frame.
engine::Routine AssignDailyActivitiesManager::ScrollTo(float vertical) {
  co_await engine::NextFrame();
  if (mScrollRect) mScrollRect->SetVerticalNormalizedPosition(vertical);
}

void AssignDailyActivitiesManager::Update() {
  auto* image = buttonAssign ? buttonAssign->Get<engine::Image>() : nullptr;
  // The grey is lifted once there is both a level and a positive amount. It is only a visual hint,
  // since Assign checks both conditions itself.
  if (image && image->greyed && !levelsSelected.empty() && numSetsToAssign > 0) {
    image->greyed = false;
  }
  if (BackPressed()) Back();
}

void AssignDailyActivitiesManager::MoveInUI() {
  for (engine::GameObject* go : {buttonBack, buttonAssign}) {
    if (auto* m = go ? go->Get<MovingUI>() : nullptr) m->MoveIn(0.25f);
  }
}

void AssignDailyActivitiesManager::MoveOutUI() {
  for (engine::GameObject* go : {buttonBack, buttonAssign}) {
    if (auto* m = go ? go->Get<MovingUI>() : nullptr) m->MoveOut(0.25f);
  }
}

// --- Tiles ----------------------------------------------------------------------------------

void AssignDailyActivitiesManager::MarkTile(engine::GameObject* tile, bool selected) {
  if (!tile) return;
  if (auto* image = tile->Get<engine::Image>())
    image->sprite = selected ? selectedBg : unselectedBg;
  // The label has to be the tile's first child; a tile without children changes its background
  // only.
  engine::GameObject* label = tile->childCount() > 0 ? tile->Child(0) : nullptr;
  if (auto* text = label ? label->Get<engine::Text>() : nullptr) {
    text->color = selected ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1);
  }
}

bool AssignDailyActivitiesManager::LevelSelected(int index) const {
  return Contains(levelIndicesSelected, index);
}

void AssignDailyActivitiesManager::CategoryItemClicked(int index) {
  // Remembered before anything changes, because the level taps below rewrite the category list
  // while the loop is still running.
  const bool wasMarked = Contains(categoryIndicesSelected, index);
  if (wasMarked) {
    Remove(categoryIndicesSelected, index);
  } else {
    categoryIndicesSelected.push_back(index);
  }
  MarkTile(At(allCat, index), !wasMarked);
  for (int j : Group(index)) {
    // Only levels still in the old state are tapped. If category 1 is unmarked and level 7 is
    // already chosen, 6 and 8 are tapped and 7 is left alone; tapping it too would drop it. After
    // 6 the category is briefly unmarked again, and after 8 the group is complete and the mark
    // returns.
    if (LevelSelected(j) == wasMarked) LevelItemClicked(j);
  }
}

// Toggles one level and then works out all category marks afresh. An index without an entry in
// levels still toggles its tile but adds no keyword, so levels must follow the order of the tiles.
void AssignDailyActivitiesManager::LevelItemClicked(int index) {
  const bool known = index >= 0 && index < static_cast<int>(levels.size());
  if (LevelSelected(index)) {
    Remove(levelIndicesSelected, index);
    if (known) RemoveFromList(levels[static_cast<std::size_t>(index)]);
    MarkTile(At(allLev, index), false);
  } else {
    levelIndicesSelected.push_back(index);
    if (known) AddToList(levels[static_cast<std::size_t>(index)]);
    MarkTile(At(allLev, index), true);
  }
  for (int c = 0; c < kCategories; ++c) {
    const std::vector<int> group = Group(c);
    // An empty group would count as complete here; the table gives each category at least two
    // levels, so that does not arise. Choosing 12 and 13, for example, completes and marks
    // category 3.
    const bool all =
        std::all_of(group.begin(), group.end(), [this](int j) { return LevelSelected(j); });
    if (all && !Contains(categoryIndicesSelected, c)) categoryIndicesSelected.push_back(c);
    if (!all) Remove(categoryIndicesSelected, c);
    MarkTile(At(allCat, c), all);
  }
}

// Changes only the look of the amount tiles, leaving one marked at most. The number itself arrives
// separately through SetsCountOption.
void AssignDailyActivitiesManager::GameCountItemClicked(int index) {
  for (int i = 0; i < static_cast<int>(allGameCount.size()); ++i) {
    MarkTile(allGameCount[static_cast<std::size_t>(i)], i == index);
  }
}

void AssignDailyActivitiesManager::SetsCountOption(int setsToAssign) {
  numSetsToAssign = setsToAssign;
}

void AssignDailyActivitiesManager::AddToList(const std::string& typeLevel) {
  // A keyword is held once, so a repeated add does not give its level an extra turn in the draw.
  if (!Contains(levelsSelected, typeLevel)) levelsSelected.push_back(typeLevel);
}

void AssignDailyActivitiesManager::RemoveFromList(const std::string& typeLevel) {
  Remove(levelsSelected, typeLevel);
}

// --- Assigning ------------------------------------------------------------------------------

void AssignDailyActivitiesManager::Assign() {
  // Levels are asked for before the amount, so with both missing only the level message appears.
  if (levelsSelected.empty()) {
    OpenPopup("AddLevels");
  } else if (numSetsToAssign <= 0) {
    OpenPopup("AddSetCount");
    StartRoutine(ScrollTo(0));
  } else {
    AddToParentAssignSets();
  }
}

void AssignDailyActivitiesManager::AddToParentAssignSets() {
  // The check for an empty selection also protects the indexing and the remainder below, which
  // need at least one keyword.
  if (!_services.controller || levelsSelected.empty()) return;
  // New sets follow those already planned.
  std::size_t p = 0;
  // Goes round the chosen levels in tap order: two levels A and B with an amount of 3 are drawn as
  // A, B, A. A keyword without a known key, or a level without a playable set, still uses up its
  // turn, so fewer sets than the amount may be added.
  for (int step = 0; step < numSetsToAssign; ++step) {
    const std::string_view key = KnownLevelKey(levelsSelected[p]);
    if (!key.empty()) {
      const int id = GetRandomSetFromLevel(std::string(key));
      // The id joins the plan at once, so the next draw from the same level sees it as planned and
      // moves on to another set.
      if (id != 0) _services.progress->parentAssignedSetIds.push_back(id);
    }
    p = (p + 1) % levelsSelected.size();
  }
  // With nothing in the plan there is nothing to save or announce.
  if (_services.progress->parentAssignedSetIds.empty()) return;
  _services.progress->SaveData();
  _services.navigation->_assignDailyExercisesPopupInfo = "AssignedSuccessfully";
  _services.navigation->OpenAssignDailyExercisesPopupPanel();
}

// Despite the name the draw is not random: it follows list order. With sets 4, 5 and 6, where 4 is
// planned and 5 is done, it passes both and stops at 6. If 6 were planned too, the result would
// still be 6, so a used-up level repeats its last playable set.
int AssignDailyActivitiesManager::GetRandomSetFromLevel(const std::string& levelType) {
  int result = 0;
  const Services& g = _services;
  for (const LevelSetsInfo& level : g.progress->levelSetsInfoList) {
    if (level.levelType != levelType) continue;
    for (int id : level.setIndices) {
      if (!g.progress->SetPlays(id)) continue;  // a plan never stops on a set nothing plays
      // Stored before the test below, so the last playable set remains as the fallback when no
      // fresh one is found.
      result = id;
      if (!Contains(g.progress->parentAssignedSetIds, id) && !Contains(g.progress->doneSetIds, id))
        break;
    }
  }
  return result;
}

// --- Popups and leaving -----------------------------------------------------------------------

void AssignDailyActivitiesManager::OpenPopup(const std::string& key) {
  // The slide starts now and the popup follows when the routine's wait ends.
  MoveOutUI();
  StartRoutine(Popup(key));
}

// The key is taken by value because the routine outlives the call, and a reference to the caller's
// string could dangle after the wait.
engine::Routine AssignDailyActivitiesManager::Popup(std::string key) {
  // Matches the 0.25 given to MoveOut, so the popup opens as the slide ends.
  co_await engine::Seconds(0.25);
  // Checked again after the wait, since the services may have changed in the meantime.
  if (!_services.controller) co_return;
  _services.navigation->_assignDailyExercisesPopupInfo = key;
  _services.navigation->OpenAssignDailyExercisesPopupPanel();
}

void AssignDailyActivitiesManager::Back() {
  // The wait that follows is twice the slide time, so the buttons are gone before the screen is
  // switched off.
  MoveOutUI();
  StartRoutine(BackLater());
}

engine::Routine AssignDailyActivitiesManager::BackLater() {
  co_await engine::Seconds(0.5);
  if (_services.controller) _services.navigation->CloseParentsCorner();
  // The screen itself goes too, so home is usable again.
  gameObject().SetActive(false);
}

}  // namespace lumora
