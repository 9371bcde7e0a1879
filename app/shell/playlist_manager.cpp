/*
 * Lays out one item per object of the category and lets taps put these objects into the playlist
 * or take them out. OnEnable resets the buttons and builds the items, OnDisable destroys them, and
 * in between item i stands for categoryObjects[i]. What is chosen is held in the navigation
 * service's playlistObjects; the items only show it. PlaylistItemClicked and SelectAll change that
 * list and then bring the marks, the start button and the select-all caption in line with it.
 */
#include "app/shell/playlist_manager.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/activities/common/back_key.h"
#include "app/core/panel_navigation.h"
#include "app/core/services.h"
#include "app/shell/delayed.h"
#include "app/shell/live_children.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lumora {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};

// The first text of an object: its own, then its children's, depth first.
engine::Text* FirstText(engine::GameObject& go) { return go.GetInChildren<engine::Text>(true); }

// The item's two texts, by name.
constexpr std::string_view kItemName = "Name";
constexpr std::string_view kItemHint = "Hint";

void SetTextColour(engine::GameObject& item, std::string_view child, engine::Color colour) {
  engine::GameObject* part = item.FindChild(child);
  if (!part) return;
  if (auto* text = part->Get<engine::Text>()) text->color = colour;
}

}  // namespace

void PlaylistManager::Describe(engine::Fields& f) {
  f.Field("buttonSelectAll", buttonSelectAll)
      .Field("buttonStartPlaylist", buttonStartPlaylist)
      .Field("buttonBack", buttonBack)
      .Field("buttonOutline", buttonOutline)
      .Field("buttonFill", buttonFill)
      .Field("playlistItem", playlistItem)
      .Field("parentGrid", parentGrid);
}

void PlaylistManager::Bind(engine::Methods& m) {
  m.Add("SelectAll", [this] { SelectAll(); });
  m.Add("Back", [this] { Back(); });
}

void PlaylistManager::Awake() { _services = FindServices(engine()); }

void PlaylistManager::OnEnable() {
  engine().service<BackKey>().Listen(this);
  // Shown again, the screen starts unmarked, whatever the playlist still holds.
  if (buttonStartPlaylist) {
    if (auto* image = buttonStartPlaylist->Get<engine::Image>()) image->greyed = true;
    if (auto* button = buttonStartPlaylist->Get<engine::Button>()) button->interactable = false;
  }
  SetSelectAll(false, "Select All");
  StartRoutine(Delayed(0.25, [] { engine::Log::Debug("playlist shown"); }));
  // CreateItems reads the services and the list without testing them, so both are tested here.
  if (_services.controller && _services.navigation->categoryObjects) CreateItems();
  engine::Log::Debug("playlist screen on");
}

void PlaylistManager::OnDisable() {
  engine().service<BackKey>().StopListening(this);
  // Without a parentGrid the items hang under this object; CreateItems and MarkItem make the same
  // choice and must agree with it. Every live child of the grid counts as an item, so anything
  // else placed there would be destroyed here and would shift the positions MarkItem relies on.
  engine::GameObject& grid = parentGrid ? *parentGrid : gameObject();
  for (engine::GameObject* item : LiveChildren(grid)) grid.scene().Destroy(*item);
  engine::Log::Debug("playlist screen off");
}

void PlaylistManager::Update() {
  if (engine().service<BackKey>().TakenBy(*this)) Back();
}

void PlaylistManager::CreateItems() {
  if (!playlistItem) return;
  engine::GameObject& grid = parentGrid ? *parentGrid : gameObject();
  const std::size_t count = _services.navigation->categoryObjects->size();
  const float gridWidth = grid.rectTransform() ? grid.rectTransform()->size().x : 0;
  float itemHeight = 0;
  for (std::size_t i = 0; i < count; ++i) {
    engine::GameObject& item = grid.scene().Instantiate(*playlistItem, &grid);
    item.SetName("Item" + std::to_string(i + 1));
    // Laid out in rows from the grid's top left.
    if (engine::RectTransform* r = item.rectTransform()) {
      const engine::Vec2 size = r->size();
      itemHeight = size.y;
      // With three columns, item 4 stands in column 1 of row 1. In a grid 1000 wide, three items
      // of 200 with a spacing of 50 leave 300, so the first column starts at 150; items too wide
      // for the grid start at 0 instead of left of it.
      const float col = static_cast<float>(i % kColumns);
      const float row = static_cast<float>(i / kColumns);
      // The columns stand centred in the grid.
      const float left =
          std::max(0.0f, (gridWidth - kColumns * size.x - (kColumns - 1) * kItemSpacing) / 2);
      r->anchorMin = r->anchorMax = {0, 1};
      // Measured from the top left corner, so y falls as the rows go down. With a height of 100, a
      // spacing of 20 and a pivot of 0.5, row 1 has its top at -140 and its pivot at -190.
      r->anchoredPosition = {
          left + col * (size.x + kItemSpacing) + r->pivot.x * size.x,
          -(kItemSpacing + row * (size.y + kItemSpacing)) - (1 - r->pivot.y) * size.y};
    }
    item.SetActive(true);
    if (engine::Text* name = FirstText(item))
      name->text = (*_services.navigation->categoryObjects)[i]->name;
    if (auto* image = item.Get<engine::Image>()) image->color = kWhite;
    SetTextColour(item, kItemName, kPink);
    if (auto* button = item.Get<engine::Button>()) {
      // Copied for the listener, which runs long after the loop has ended.
      const int index = static_cast<int>(i);
      button->onClick.AddListener([this, index] { PlaylistItemClicked(index); });
    }
  }
  // The grid grows downwards with its rows, so a scroll view can move it.
  if (engine::RectTransform* r = grid.rectTransform(); r && r->anchorMin.y == r->anchorMax.y) {
    // Rounded up so that a part-filled last row counts: 7 items in three columns need 3 rows. With
    // no items the height is one spacing.
    const float rows = std::ceil(static_cast<float>(count) / kColumns);
    r->sizeDelta.y = kItemSpacing + rows * (itemHeight + kItemSpacing);
  }
}

// Zero without services or list, so bounds tests and loops built on it do nothing in that case.
std::size_t PlaylistManager::CategoryCount() const {
  return _services.controller && _services.navigation->categoryObjects
             ? _services.navigation->categoryObjects->size()
             : 0;
}

// Reads the navigation service untested, so callers check the controller first. Objects are
// compared by pointer: another object with the same name is not a match.
bool PlaylistManager::InPlaylist(std::size_t index) const {
  if (!_services.navigation->playlistObjects || index >= CategoryCount()) return false;
  const auto& object = (*_services.navigation->categoryObjects)[index];
  const auto& list = *_services.navigation->playlistObjects;
  return std::find(list.begin(), list.end(), object) != list.end();
}

// Changes the look only, never the playlist; the callers keep the two in step. An index without an
// item is ignored.
void PlaylistManager::MarkItem(int index, bool inPlaylist) {
  const std::vector<engine::GameObject*> items =
      LiveChildren(parentGrid ? *parentGrid : gameObject());
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  engine::GameObject* item = items[static_cast<std::size_t>(index)];
  if (auto* image = item->Get<engine::Image>()) {
    image->sprite = inPlaylist ? buttonOutline : buttonFill;
    image->color = inPlaylist ? kPink : kWhite;
  }
  SetTextColour(*item, kItemHint, kPink);
}

void PlaylistManager::PlaylistItemClicked(int index) {
  engine::Log::Debug("playlist item " + std::to_string(index));
  if (!_services.controller || index < 0 || static_cast<std::size_t>(index) >= CategoryCount())
    return;
  // The playlist may not exist yet; it is made here because the next line dereferences it.
  if (!_services.navigation->playlistObjects) _services.navigation->playlistObjects.emplace();
  auto& list = *_services.navigation->playlistObjects;
  // This refers into the category's list, not the playlist, so it stays valid while the playlist
  // is changed below.
  const auto& object = (*_services.navigation->categoryObjects)[static_cast<std::size_t>(index)];
  if (InPlaylist(static_cast<std::size_t>(index))) {
    std::erase(list, object);
    MarkItem(index, false);
  } else {
    list.push_back(object);
    MarkItem(index, true);
  }
  UpdateStartButton();
  // With five objects, the fifth one added turns the caption to "Unselect All", and taking any one
  // out turns it back.
  const bool all = list.size() == CategoryCount();
  SetSelectAll(all, all ? "Unselect All" : "Select All");
}

void PlaylistManager::SelectAll() {
  if (!_services.controller) return;
  if (!_services.navigation->playlistObjects) _services.navigation->playlistObjects.emplace();
  auto& list = *_services.navigation->playlistObjects;
  const std::size_t count = CategoryCount();
  // The branch follows the flag, not the playlist's size, so the flag has to be kept right by each
  // change of the list.
  if (allSelected) {
    for (std::size_t i = 0; i < count; ++i) MarkItem(static_cast<int>(i), false);
    list.clear();
    SetSelectAll(false, "Select All");
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      // Objects tapped before are passed over; adding them again would put them in twice and upset
      // the size comparison in PlaylistItemClicked.
      if (InPlaylist(i)) continue;
      list.push_back((*_services.navigation->categoryObjects)[i]);
      MarkItem(static_cast<int>(i), true);
    }
    SetSelectAll(true, "Unselect All");
  }
  UpdateStartButton();
}

// Missing services or a playlist not yet made count as empty, which greys the button and stops its
// taps.
void PlaylistManager::UpdateStartButton() {
  if (!buttonStartPlaylist) return;
  const bool empty = !_services.controller || !_services.navigation->playlistObjects ||
                     _services.navigation->playlistObjects->empty();
  if (auto* image = buttonStartPlaylist->Get<engine::Image>()) image->greyed = empty;
  if (auto* button = buttonStartPlaylist->Get<engine::Button>()) button->interactable = !empty;
}

void PlaylistManager::SetSelectAll(bool ifAllSelected, const std::string& text) {
  // Set before the button test, because SelectAll depends on the flag even when there is no button
  // to label.
  allSelected = ifAllSelected;
  if (!buttonSelectAll) return;
  if (engine::Text* label = FirstText(*buttonSelectAll)) label->text = text;
}

void PlaylistManager::Back() {
  // Emptied at once, not after the delay. Only this way out clears the playlist: OnDisable by
  // itself leaves it as it is.
  if (_services.controller && _services.navigation->playlistObjects)
    _services.navigation->playlistObjects->clear();
  // Where the screen returns to is not part of the app.
  StartRoutine(Delayed(0.25, [] {}));
}

}  // namespace lumora
