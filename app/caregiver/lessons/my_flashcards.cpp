/*
 * Lets a limited number of cards be picked from categories and then plays them as slides. A tap on
 * a category refills the option grid; a tap on an option adds its card to _allSelected or takes it
 * away, and the selected list is rebuilt from there. StartPlaylist gives that list to the host to
 * remember, hides the picker and starts DownloadAssets, which goes through three labels before it
 * asks for the first card. PictureOf and AudioOf then read the cards from _allSelected. If the
 * host already remembers cards, Start goes straight to playing and builds no picker.
 */
#include "app/caregiver/lessons/my_flashcards.h"

#include <algorithm>
#include <cmath>

#include "app/activities/common/lesson_host.h"
#include "app/motion/moving_ui.h"
#include "app/shell/greying.h"
#include "app/shell/live_children.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/main/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace lumora {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
// The room around and between items, in canvas units.
constexpr float kItemSpacing = 24;

engine::Text* ItemText(const engine::GameObject& item) {
  return item.GetInChildren<engine::Text>(true);
}

// Lays the items of a container out from its top left: in one row (the category list) or in
// as many columns as its width holds (the grid and the selected list). The container grows
// along the axis it scrolls, so its scroll view can move it.
void LayOutItems(engine::GameObject& container, bool row) {
  engine::RectTransform* content = container.rectTransform();
  const std::vector<engine::GameObject*> items = LiveChildren(container);
  if (!content || items.empty()) return;
  // The first item's size stands for them all, so the items of one container are expected to be
  // equally large.
  const engine::RectTransform* first = items.front()->rectTransform();
  if (!first) return;
  const engine::Vec2 size = first->sizeDelta;
  const auto count = static_cast<int>(items.size());
  const float width = content->size().x;
  // A container 500 wide with items 100 wide gives (500 - 24) / 124 = 3.8, cut to 3 columns. The
  // minimum of 1 covers a container narrower than one item, where 0 columns would make the
  // divisions below fail.
  const int columns =
      row ? count : std::max(1, static_cast<int>((width - kItemSpacing) / (size.x + kItemSpacing)));
  // The columns stand in the middle of the container.
  const float used = static_cast<float>(columns) * (size.x + kItemSpacing) + kItemSpacing;
  // In the same example used is 3 * 124 + 24 = 396, so left is 24 + (500 - 396) / 2 = 76, and 76
  // also remains to the right of the third column. A row starts at the plain margin, since it may
  // run wider than its container.
  const float left = row ? kItemSpacing : kItemSpacing + std::max(0.0f, (width - used) / 2);
  for (int i = 0; i < count; ++i) {
    engine::RectTransform* r = items[static_cast<std::size_t>(i)]->rectTransform();
    if (!r) continue;
    const auto col = static_cast<float>(i % columns);
    const auto line = static_cast<float>(i / columns);
    r->anchorMin = r->anchorMax = {0, 1};
    // The position is that of the item's pivot, measured from the container's top left with y
    // negative downwards. A 100 by 60 item with its pivot in the middle, first in a row, lands at
    // x = 24 + 50 = 74 and y = -24 - 30 = -54.
    r->anchoredPosition = {
        left + col * (size.x + kItemSpacing) + r->pivot.x * size.x,
        -(kItemSpacing + line * (size.y + kItemSpacing)) - (1 - r->pivot.y) * size.y};
  }
  // The container's length is set just where its two anchors coincide on the scrolling axis; if
  // they differ, its sizeDelta is left as it is.
  if (row) {
    if (content->anchorMin.x == content->anchorMax.x) content->sizeDelta.x = used;
  } else if (content->anchorMin.y == content->anchorMax.y) {
    // A part-filled last line counts as a whole one: 7 items in 3 columns make 3 lines, and with
    // items 60 high the content becomes 24 + 3 * 84 = 276.
    const float lines = std::ceil(static_cast<float>(count) / static_cast<float>(columns));
    content->sizeDelta.y = kItemSpacing + lines * (size.y + kItemSpacing);
  }
}

engine::ScrollRect* ScrollOf(engine::GameObject* view) {
  return view ? view->Get<engine::ScrollRect>() : nullptr;
}

}  // namespace

void MyFlashcards::Describe(engine::Fields& f) {
  TimedSlides::Describe(f);
  f.Field("inLabel", inLabel)
      .Field("ssLabel", ssLabel)
      .Field("_categories", _categories)
      .Field("playlistItem", playlistItem)
      .Field("categoryListLayout", categoryListLayout)
      .Field("optionGridLayout", optionGridLayout)
      .Field("selectedListLayout", selectedListLayout)
      .Field("categoryPanel", categoryPanel)
      .Field("optionsPanel", optionsPanel)
      .Field("selectedPanel", selectedPanel)
      .Field("initText", initText)
      .Field("buttonStartPlaylist", buttonStartPlaylist)
      .Field("infoPanel", infoPanel)
      .Field("infoText", infoText);
}

void MyFlashcards::Bind(engine::Methods& m) {
  TimedSlides::Bind(m);
  m.Add("StartPlaylist", [this] { StartPlaylist(); });
  m.Add("CloseInformation", [this] { CloseInformation(); });
}

void MyFlashcards::Start() {
  // The picker's lists are emptied before StartLesson can fail, so no choice of an earlier run is
  // left in either case.
  _selectionIndices.clear();
  _categoryOptionsSelected.clear();
  _allSelected.clear();
  _goCategories.clear();
  if (!StartLesson()) return;
  StartRoutine(TransitionFade());
  isLoadingPlaying = false;  // the picker shows no loading display
  SlideButtonsIn();
  std::vector<Options> remembered;
  if (LessonHost* host = lessonHost()) remembered = host->RememberedFlashcards();
  // Playing reads nothing but _allSelected, so the remembered cards need no category items or
  // marks. The return keeps the picker from being built behind the slides.
  if (!remembered.empty()) {
    _allSelected = std::move(remembered);
    StartPlaylist();
    return;
  }
  if (initText) initText->SetActive(true);
  UpdatePlaylistButtonUI();
  CategoryItemsInit();
}

void MyFlashcards::OnDisable() {
  for (engine::GameObject* container : {categoryListLayout, optionGridLayout, selectedListLayout}) {
    ClearItems(container);
  }
  // The entries are plain pointers to the category items just destroyed, so they have to go too;
  // CategoryItemClicked would otherwise recolour items that are gone.
  _goCategories.clear();
}

// --- Items -------------------------------------------------------------------------------------

engine::GameObject& MyFlashcards::MakeItem(engine::GameObject& container, const std::string& text,
                                           bool select) {
  // playlistItem is dereferenced without a test, so callers check it first. The copy is switched
  // on in case the template itself is kept off.
  engine::GameObject& item = container.scene().Instantiate(*playlistItem, &container);
  item.SetActive(true);
  if (engine::Text* t = ItemText(item)) t->text = text;
  UpdateItemUI(&item, select);
  return item;
}

void MyFlashcards::ClearItems(engine::GameObject* container) {
  if (!container) return;
  for (engine::GameObject* item : LiveChildren(*container)) container->scene().Destroy(*item);
}

void MyFlashcards::UpdateItemUI(engine::GameObject* item, bool select) {
  if (!item) return;
  if (auto* image = item->Get<engine::Image>()) image->color = select ? kPink : kWhite;
  if (engine::Text* t = ItemText(*item)) t->color = select ? kWhite : kPink;
}

// The look is read back from the image's colour, so this has to use the same kPink that
// UpdateItemUI sets. An item without an image counts as not chosen.
bool MyFlashcards::ItemChosenLook(const engine::GameObject& item) {
  const auto* image = item.Get<engine::Image>();
  return image && image->color == kPink;
}

void MyFlashcards::CategoryItemsInit() {
  if (!categoryListLayout || !playlistItem) return;
  for (std::size_t i = 0; i < _categories.size(); ++i) {
    engine::GameObject& item = MakeItem(*categoryListLayout, _categories[i].name, false);
    item.SetName("Category" + std::to_string(i));
    if (auto* button = item.Get<engine::Button>()) {
      // The listener keeps its own copy of the index, which is the item's place both in
      // _categories and in _goCategories; the two lists have to stay in the same order.
      const int index = static_cast<int>(i);
      button->onClick.AddListener([this, index] { CategoryItemClicked(index); });
    }
    _goCategories.push_back(&item);
  }
  LayOutItems(*categoryListLayout, true);
  StartRoutine(ScrollToLeft(categoryPanel));
}

void MyFlashcards::CategoryItemClicked(int index) {
  if (index < 0 || index >= static_cast<int>(_categories.size())) return;
  if (initText && initText->activeSelf()) initText->SetActive(false);
  // Gives nullptr for an index without an item, which UpdateItemUI ignores.
  auto itemAt = [&](int i) -> engine::GameObject* {
    return i >= 0 && i < static_cast<int>(_goCategories.size())
               ? _goCategories[static_cast<std::size_t>(i)]
               : nullptr;
  };
  // With category 2 open, a tap on 0 turns item 2 back to plain and marks item 0. A second tap on
  // 0 sets the index to -1, so no category is open and the call below empties the grid. The cards
  // already picked stay picked.
  if (selectedCategoryIndex >= 0) UpdateItemUI(itemAt(selectedCategoryIndex), false);
  if (selectedCategoryIndex == index) {
    selectedCategoryIndex = -1;
    UpdateItemUI(itemAt(index), false);
  } else {
    selectedCategoryIndex = index;
    UpdateItemUI(itemAt(index), true);
  }
  OptionsItemsInit(selectedCategoryIndex);
}

void MyFlashcards::OptionsItemsInit(int categoryIndex) {
  // Cleared before the index is checked, so that -1, meaning no open category, leaves an empty
  // grid with the opening text shown again.
  ClearItems(optionGridLayout);
  if (categoryIndex < 0 || categoryIndex >= static_cast<int>(_categories.size())) {
    if (initText) initText->SetActive(true);
    return;
  }
  if (initText) initText->SetActive(false);
  if (!optionGridLayout || !playlistItem) return;
  const std::vector<Options>& options =
      _categories[static_cast<std::size_t>(categoryIndex)].options;
  for (std::size_t i = 0; i < options.size(); ++i) {
    const Indices at{selectedCategoryIndex, static_cast<int>(i)};
    // The grid is made anew for each category, so its marks cannot live in the items; they come
    // back from the stored pairs of category and option. An option stored as {1, 4} is marked
    // again when category 1 is reopened.
    const bool chosen = std::find(_selectionIndices.begin(), _selectionIndices.end(), at) !=
                        _selectionIndices.end();
    engine::GameObject& item = MakeItem(*optionGridLayout, options[i].name, chosen);
    item.SetName("Option" + std::to_string(i));
    if (auto* button = item.Get<engine::Button>()) {
      const int index = static_cast<int>(i);
      button->onClick.AddListener([this, index] { OptionItemClicked(index); });
    }
  }
  LayOutItems(*optionGridLayout, false);
  StartRoutine(ScrollToTop(optionsPanel));
}

void MyFlashcards::OptionItemClicked(int index) {
  if (selectedCategoryIndex < 0 || selectedCategoryIndex >= static_cast<int>(_categories.size()))
    return;
  const std::vector<Options>& options =
      _categories[static_cast<std::size_t>(selectedCategoryIndex)].options;
  if (index < 0 || index >= static_cast<int>(options.size())) return;
  const Options& card = options[static_cast<std::size_t>(index)];
  // The item is found by its place among the grid's children, which works because OptionsItemsInit
  // makes them in the order of the options.
  const std::vector<engine::GameObject*> items =
      optionGridLayout ? LiveChildren(*optionGridLayout) : std::vector<engine::GameObject*>{};
  engine::GameObject* item =
      index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)] : nullptr;
  const Indices at{selectedCategoryIndex, index};
  if (auto found =
          std::find(_categoryOptionsSelected.begin(), _categoryOptionsSelected.end(), card);
      found != _categoryOptionsSelected.end()) {
    _categoryOptionsSelected.erase(found);
    if (auto inList = std::find(_allSelected.begin(), _allSelected.end(), card);
        inList != _allSelected.end()) {
      _allSelected.erase(inList);
    }
    UpdateItemUI(item, false);
    std::erase(_selectionIndices, at);
  } else if (static_cast<int>(_allSelected.size()) >= kMaxCards) {
    // The limit is tested after the branch that takes a card away, so a full list can still be
    // made shorter. A refused card changes neither the lists nor its look, hence the return before
    // the refresh below.
    OpenInformation(kTooMany);
    return;
  } else {
    _categoryOptionsSelected.push_back(card);
    _allSelected.push_back(card);
    UpdateItemUI(item, true);
    _selectionIndices.push_back(at);
  }
  SelectedItemsInit();
  UpdatePlaylistButtonUI();
}

void MyFlashcards::SelectedItemsInit() {
  ClearItems(selectedListLayout);
  // The old items are already cleared by now, so taking away the last card leaves the list empty.
  // These items get no click listener: a card is taken back in the option grid.
  if (_allSelected.empty() || !selectedListLayout || !playlistItem) return;
  for (std::size_t i = 0; i < _allSelected.size(); ++i) {
    engine::GameObject& item = MakeItem(*selectedListLayout, _allSelected[i].name, true);
    item.SetName("Selected" + std::to_string(i));
  }
  LayOutItems(*selectedListLayout, false);
  // New cards are added at the end of _allSelected, so the newest one stands on the last line and
  // the view moves there.
  StartRoutine(ScrollToBottom(selectedPanel));
}

void MyFlashcards::UpdatePlaylistButtonUI() {
  SetGreyed(buttonStartPlaylist, _allSelected.empty());
}

// --- Scroll routines: at the end of the frame, once the items stand where they will ----------

engine::Routine MyFlashcards::ScrollToLeft(engine::GameObject* view) {
  co_await engine::NextFrame();
  if (auto* scroll = ScrollOf(view)) scroll->SetHorizontalNormalizedPosition(0);
}

engine::Routine MyFlashcards::ScrollToTop(engine::GameObject* view) {
  co_await engine::NextFrame();
  // The vertical position runs from 1 at the top to 0 at the bottom.
  if (auto* scroll = ScrollOf(view)) scroll->SetVerticalNormalizedPosition(1);
}

engine::Routine MyFlashcards::ScrollToBottom(engine::GameObject* view) {
  co_await engine::NextFrame();
  if (auto* scroll = ScrollOf(view)) scroll->SetVerticalNormalizedPosition(0);
}

// --- Information panel -----------------------------------------------------------------------

void MyFlashcards::OpenInformation(const std::string& info) {
  if (closing()) return;
  if (infoText) {
    if (auto* t = infoText->Get<engine::Text>()) t->text = info;
  }
  // The lesson's buttons stay out while the panel is up; CloseInformation brings them back.
  SlideButtonsOut();
  OpenOverlay(infoPanel);
}

void MyFlashcards::CloseInformation() {
  // A close without an open panel does nothing, so it neither moves the buttons nor starts a fade.
  if (closing() || !infoPanel || !infoPanel->activeSelf()) return;
  SlideButtonsIn();
  CloseOverlay(infoPanel);
}

// --- The playlist ----------------------------------------------------------------------------

void MyFlashcards::StartPlaylist() {
  // A second press would otherwise start another DownloadAssets beside the first.
  if (closing() || playing_) return;
  if (_allSelected.empty()) {
    OpenInformation(kNoneChosen);
    return;
  }
  // Comes after the test for an empty list, so the host is not handed a list without cards, and
  // before anything loads, so the choice is kept even if the lesson is left meanwhile.
  if (LessonHost* host = lessonHost()) host->RememberFlashcards(_allSelected);
  for (engine::GameObject* panel : {categoryPanel, optionsPanel, selectedPanel, initText}) {
    if (panel) panel->SetActive(false);
  }
  // From here on SlidingButtons names the pause button in place of the start button, so later
  // slides, the one on Back included, move that one.
  playing_ = true;
  for (engine::GameObject* go : {loading, loadingText, loadingAnim}) {
    if (go && !go->activeSelf()) go->SetActive(true);
  }
  isLoadingPlaying = true;
  StartRoutine(DownloadAssets());
}

engine::Routine MyFlashcards::DownloadAssets() {
  if (auto* m = buttonPause ? buttonPause->Get<MovingUI>() : nullptr) m->MoveIn(0.25f);
  // Switched off directly, because SlidingButtons no longer includes this button and no slide
  // would take it away.
  if (buttonStartPlaylist) buttonStartPlaylist->SetActive(false);
  // The flashcards' own label, then the nouns' and the slideshows': each step goes on
  // whatever the outcome of the one before.
  for (const std::string* which : {&label, &inLabel, &ssLabel}) {
    auto located = engine().service<engine::AssetCatalogue>().ResolveLocations(*which);
    co_await engine::Await(located);
    if (closing()) co_return;  // left while it loaded: nothing slides back in
    SlideButtonsIn();
  }
  // Reached once all three labels have been answered for, so no card is asked for while one of
  // them is still being resolved.
  StartRoutine(ShowItem(currentActivity));
}

// The index is not checked here or in AudioOf; callers have to keep it below the number of chosen
// cards.
std::string MyFlashcards::PictureOf(int index) const {
  return _allSelected[static_cast<std::size_t>(index)].picture;
}

std::string MyFlashcards::AudioOf(int index) const {
  return _allSelected[static_cast<std::size_t>(index)].audio;
}

// LoadItem calls this when a clip has gone into the player, so the card's time counts from there
// and a slow load takes nothing from it.
void MyFlashcards::ClipLoaded(const engine::AudioClipPtr&) { timeRemaining = kCardSeconds; }

std::vector<engine::GameObject*> MyFlashcards::SlidingButtons() const {
  return {buttonBack, playing_ ? buttonPause : buttonStartPlaylist};
}

}  // namespace lumora
