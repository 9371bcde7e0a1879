#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/menu_of.h"
#include "app/shell/shell_menu.h"
#include "engine/assets/sprite.h"

namespace lumora {

class PanelNavigation;

// One level of an exercise category menu.
struct CategoryMenuLevel {
  std::string_view stem;      // names the row's fields and operations: "Object1" gives
                              // uiObject1, levelObject1Panel, OpenObject1Panel...
  std::string_view levelKey;  // the level's key in GameManager ("mmObject1")
  std::string_view fillStem;  // the stem of its fill fields when it differs, else empty
};

// What tells one exercise category menu from another.
struct CategoryMenuInfo {
  std::string_view categoryKey;               // passed to GameManager on every launch
  void (PanelNavigation::*leave)();           // where Back hands over: the panel's closer
  std::span<const CategoryMenuLevel> levels;  // in the menu's level order
};

// An exercise category menu: one row per level with its done / total count and a fill bar,
// a toggle that expands the level's panel of set buttons, and a play button for the level.
// A set button plays its one set, a play button the level's sets from the first not yet
// done; Back returns to the library. The menu keeps no data of its own: it reads the level
// counters of GameManager and hands every launch to it.
//
// Scene structure: a row has the children "FillBar" (a filled image), "Background" (an image)
// and "Toggle", the set-list toggle (a button with an image) whose child "Count" is the count
// label. Each level panel carries a horizontal ScrollRect and a MovingUI, and so does the back
// button (a MovingUI).
//
// Presses are taken while an expand, a collapse or the back hand-over runs; only a launch
// while a set or lesson scene is loading or open starts nothing.
class CategoryMenu : public ShellMenu {
 public:
  explicit CategoryMenu(const CategoryMenuInfo& info);

  engine::SpritePtr bgSelected;                  // row background of an open level
  engine::SpritePtr bgUnselected;                // row background of a closed level
  engine::SpritePtr setListShow;                 // toggle image of an open level
  engine::SpritePtr setListHide;                 // toggle image of a closed level
  std::vector<engine::GameObject*> ui;           // the rows (ui<Level>), in level order
  std::vector<engine::GameObject*> levelPanels;  // the level panels (level<Level>Panel)
  int minValue = 0;                              // lower end of the fill scale
  std::vector<float> fillProg;                   // fill target of each row's bar
  std::vector<float> loadProg;                   // fill drawn on each row's bar

  // The fields above, the per-level ones named by each level's stem.
  void Describe(engine::Fields& f) override;
  // Back, OpenSet, OpenSetLibrary, Open<Level>Panel, Close<Level>Panel and the rest.
  void Bind(engine::Methods& m) override;

  // Each row's count label ("3 / 26", black while its panel is on) and its fill target.
  void InitUi();
  // (currentValue - minValue) / (maxValue - minValue); 1 or 0 when the range is empty.
  float Normalise(int currentValue, int maxValue) const;
  // A set button: single-set play of that set.
  void OpenSet(int setId);
  // A level's play button: level play of that level.
  void OpenSetLibrary(const std::string& typeLevel);
  // The back button and the back key: every level collapses, then the library 0.25 s later.
  void Back() override;
  // The hand-over of Back: 0.25 s, then the category panel's closer.
  engine::Routine MoveToLibraryPanel();
  // Open<Level>Panel and Close<Level>Panel, by the level's place in the menu.
  void OpenLevelPanel(std::size_t level);
  void CloseLevelPanel(std::size_t level);
  // The same by row stem ("Object1"); false when the menu has no such level.
  bool OpenLevelPanel(std::string_view stem);
  bool CloseLevelPanel(std::string_view stem);
  // Starts the collapse of every level whose panel is on, in level order.
  void CloseAllLevelPanels();
  // The expand sequence: the row's open look at once, its panel in 0.1 s later.
  engine::Routine ActivateLevelPanel(engine::GameObject* levelUi, engine::GameObject* levelPanel);
  // The collapse sequence: the panel slides out, and 0.25 s later the row's closed look.
  engine::Routine DeactivateLevelPanel(engine::GameObject* levelUi, engine::GameObject* levelPanel);

  // The menu's category key, levels and closer.
  const CategoryMenuInfo& info() const { return info_; }
  // The place of a level in the menu by row stem, or -1.
  int LevelByStem(std::string_view stem) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Whether a set or level may be launched now.
  bool MayLaunch();

  const CategoryMenuInfo& info_;
  std::vector<std::size_t> counters_;  // each level's place in kLevels
};

// The eleven menus.
enum class CategoryMenuId {
  kAlphabets,
  kSpellings,
  kPreMaths,
  kMaths,
  kIdentifyNouns,
  kMemory,
  kMatching,
  kBodyParts,
  kTime,
  kYesNo,
  kSequence,
};

// The category key, levels and closer of one of the eleven menus.
const CategoryMenuInfo& CategoryMenuInfoOf(CategoryMenuId id);

// One menu type per category.
template <CategoryMenuId Id>
using CategoryMenuOf = MenuOf<CategoryMenu, Id, &CategoryMenuInfoOf>;

using CategoryAlphabetsManager = CategoryMenuOf<CategoryMenuId::kAlphabets>;
using CategorySpellingsManager = CategoryMenuOf<CategoryMenuId::kSpellings>;
using CategoryPreMathsManager = CategoryMenuOf<CategoryMenuId::kPreMaths>;
using CategoryMathsManager = CategoryMenuOf<CategoryMenuId::kMaths>;
using CategoryIdentifyNounsManager = CategoryMenuOf<CategoryMenuId::kIdentifyNouns>;
using CategoryMemoryManager = CategoryMenuOf<CategoryMenuId::kMemory>;
using CategoryMatchingManager = CategoryMenuOf<CategoryMenuId::kMatching>;
using CategoryBodyPartsManager = CategoryMenuOf<CategoryMenuId::kBodyParts>;
using CategoryTimeManager = CategoryMenuOf<CategoryMenuId::kTime>;
using CategoryYesNoManager = CategoryMenuOf<CategoryMenuId::kYesNo>;
using CategorySequenceManager = CategoryMenuOf<CategoryMenuId::kSequence>;

}  // namespace lumora
