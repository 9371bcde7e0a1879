#pragma once

#include <string>
#include <vector>

#include "app/shell/screen_component.h"
#include "engine/assets/sprite.h"

namespace lumora::engine {
class ScrollRect;
}

namespace lumora {

// The one-screen planner of daily exercises: five category tiles, seventeen level tiles in
// fixed groups under them, and amount tiles, all on one scrolling screen. A category tile
// chooses or drops its whole group; a group whose levels are all chosen marks its category.
// Assign appends sets to the plan in list order, skipping sets already planned or won (and
// sets no scene plays). Nothing of the selection is stored; only the plan is saved.
class AssignDailyActivitiesManager : public ScreenComponent {
 public:
  static constexpr int kCategories = 5;
  static constexpr int kLevels = 17;

  std::vector<engine::GameObject*> allCat;        // the category tiles, 0 to 4
  std::vector<engine::GameObject*> allLev;        // the level tiles, 0 to 16
  std::vector<engine::GameObject*> allGameCount;  // the amount tiles
  std::vector<std::string> levels;                // each level tile's normalised keyword
  engine::GameObject* buttonBack = nullptr;
  engine::GameObject* buttonAssign = nullptr;
  engine::ScrollRect* mScrollRect = nullptr;  // vertical
  engine::SpritePtr unselectedBg;
  engine::SpritePtr selectedBg;
  int numSetsToAssign = 0;  // the chosen amount, kept between openings; 0 = none
  std::vector<std::string> levelsSelected;   // keywords of the chosen levels, in tap order
  std::vector<int> categoryIndicesSelected;  // marked category tiles
  std::vector<int> levelIndicesSelected;     // chosen level tiles, in tap order

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  void CategoryItemClicked(int index);
  void LevelItemClicked(int index);
  void GameCountItemClicked(int index);
  // Each amount tile is bound to it with its own number.
  void SetsCountOption(int setsToAssign);
  // The assign button.
  void Assign();
  // The back button and the back key: the buttons slide out; 0.5 s later the screen closes
  // and home shows.
  void Back();
  void MoveInUI();
  void MoveOutUI();
  void AddToList(const std::string& typeLevel);
  void RemoveFromList(const std::string& typeLevel);
  // Appends numSetsToAssign sets to the plan, drawn from the chosen levels in turn.
  void AddToParentAssignSets();
  // The first set of a level in list order that is neither planned nor won (and that a scene
  // plays); when all are, its last such set; 0 when it has none.
  int GetRandomSetFromLevel(const std::string& levelType);
  // At the opening: a plan already there is told (new sets are added to it).
  void CheckForPreviousAssignment();

  // The level tiles of a category tile's group, ascending.
  static std::vector<int> Group(int category);
  // The level key of one of the 42 keywords this screen knows (exact text), or "".
  static std::string_view KnownLevelKey(const std::string& keyword);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void MarkTile(engine::GameObject* tile, bool selected);
  bool LevelSelected(int index) const;
  void OpenPopup(const std::string& key);
  engine::Routine Popup(std::string key);
  engine::Routine ScrollTo(float vertical);
  engine::Routine BackLater();
  bool bound_ = false;
};

}  // namespace lumora
