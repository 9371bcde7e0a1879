#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/shell/screen_component.h"
#include "engine/assets/sprite.h"

namespace lumora::engine {
class ScrollRect;
}

namespace lumora {

// What one picker tile shows: its background, its icon and its name.
struct AssignmentPickerTile {
  engine::SpritePtr background;
  engine::SpritePtr icon;
  std::string name;
};

// The one mechanic of the daily assignment pickers (the exercise category, levels and amount;
// the lesson category and level). Each time its panel opens it builds one tile per entry of
// the screen's source list under contentArea, in list order, and it destroys them when the
// panel closes. A tile is a copy of the screen's template whose parts are found by name:
// "Background" (tinted #6635C8 when chosen, white otherwise), "Icon", "Name" and "Tick"
// (shown when chosen). The next (or done) button is greyed while the choice is missing, yet
// it still answers, with a popup asking for the choice. While an assignment exists, every tap
// and every press only opens the screen's "already assigned" popup. A popup opens after the
// buttons slid out and 0.25 s; Back leaves after 0.5 s, and so does the back key.
//
// A screen gives only its source list, its choice rule, where its choice is kept, its popup
// keys and its next and close operations.
class AssignmentPicker : public ScreenComponent {
 public:
  engine::GameObject* buttonBack = nullptr;
  engine::GameObject* buttonNext = nullptr;  // scene name by screen: buttonAssignLevel, ...
  engine::GameObject* textHeader = nullptr;
  engine::ScrollRect* mScrollRect = nullptr;  // horizontal
  engine::GameObject* contentArea = nullptr;  // the scroll view's content: the tiles' parent
  engine::GameObject* holder = nullptr;       // the tile template: categoryHolder, ...
  std::vector<engine::GameObject*> tiles;     // tile i stands for entry i: allCat, ...
  float spacing = 40;                         // between two tiles, canvas units

  void Bind(engine::Methods& m) override;

  // Slides the back button, the next button and the header in (or out) over 0.25 s.
  void MoveInUI();
  void MoveOutUI();
  // The tile handler: tile `index` was tapped.
  void ItemClicked(int index);
  // The next or done button.
  void Next();
  // The back button and the back key: the buttons slide out, and 0.5 s later the screen
  // closes.
  void Back();
  // Takes the assignment back (the okay of the screen's "already assigned" popup): the plan or
  // lesson and this screen's choices are cleared, its tiles unmarked, its next button greyed,
  // and the cleared state saved at once, so a restart keeps it.
  void Reassign();

  // Whether tile `index` shows the chosen look.
  bool Marked(int index) const;
  // Whether the next button shows greyed.
  bool NextGreyed() const;

 protected:
  // How taps choose: one tile (a new choice clears the choices of the screens after this
  // one), several tiles in tap order, or one tile.
  enum class Choice { kOneClearingLater, kSeveralInOrder, kOne };
  // Which assignment the screen belongs to.
  enum class Plan { kExercises, kLesson };
  using TileContent = AssignmentPickerTile;

  // The fields every picker has, under the screen's names for the next button, the template
  // and the tile list.
  void DescribePicker(engine::Fields& f, const char* nextName, const char* holderName,
                      const char* listName);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // --- What a screen gives.
  virtual Plan Assignment() const = 0;
  virtual Choice Rule() const = 0;
  virtual std::vector<TileContent> Source() const = 0;
  // Where the choice is kept: an index (-1 = none) for the one-tile rules...
  virtual int* ChosenIndex() { return nullptr; }
  // ...or a list of indices in tap order.
  virtual std::vector<int>* ChosenList() { return nullptr; }
  // The screen's opening rule, before the tiles show the stored choice.
  virtual void OpeningRule() {}
  // A one-tile choice made from none (the category pickers remember it for this run).
  virtual void FirstChoiceMade() {}
  // What a changed choice clears of the screens after this one.
  virtual void ClearLaterChoices() {}
  // What Reassign clears of the choices.
  virtual void ForgetChoices() = 0;
  // The screen's own reset of a tile at each opening.
  virtual void PrepareTile(engine::GameObject& tile, int index) {}
  // The popup keys: an assignment exists; the choice is missing.
  virtual const char* PreviousKey() const = 0;
  virtual const char* MissingKey() const = 0;
  // The next button with a choice made.
  virtual void Proceed(const Services& gm) = 0;
  // The screen's close operation, after Back.
  virtual void Close(const Services& gm) = 0;

  // --- What a screen uses.
  // The buttons slide out, and after 0.25 s the action runs.
  void HandOver(std::function<void(const Services&)> action);
  // The buttons slide out, and after 0.25 s the popup of `key` opens.
  void OpenPopup(const std::string& key);
  // Whether an assignment exists, so that nothing may change.
  bool Locked() const;
  // Whether a choice is made.
  bool HasChoice();
  // The tile's part of that name, or nullptr.
  static engine::GameObject* Part(engine::GameObject& tile, const char* name);

 private:
  engine::Routine After(double seconds, std::function<void(const Services&)> action);
  engine::Routine ScrollToLeft();
  void BuildTiles();
  void LayOut();
  // Every tile's look and the next button's greying, from the stored choice.
  void ShowChoice();
  std::vector<int> Chosen();
  void Mark(engine::GameObject& tile, bool selected);
};

}  // namespace lumora
