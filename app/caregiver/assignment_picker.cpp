/*
 * Runs the common course of a picker screen, leaving the tile contents, the place where the choice
 * is stored, the popup keys and the next step to the derived picker. Opening builds a row of tiles
 * and shows the stored choice; a tap changes that choice and redraws from it; Next either explains
 * what stands in the way or calls Proceed. An existing plan locks the choice until Reassign clears
 * it. Popups and leaving wait for the buttons to slide out.
 */
#include "app/caregiver/assignment_picker.h"

#include <algorithm>

#include "app/core/panel_navigation.h"
#include "app/core/progress.h"
#include "app/core/services.h"
#include "app/motion/moving_ui.h"
#include "app/shell/greying.h"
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
constexpr engine::Color kChosenTint{0.4f, 0.20784314f, 0.78431374f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

bool Live(const engine::GameObject& go) { return !go.destroyed(); }
}  // namespace

// The three names are passed in so each picker can call its next button, tile template and tile
// list what it likes, while the order of the fields stays the same.
void AssignmentPicker::DescribePicker(engine::Fields& f, const char* nextName,
                                      const char* holderName, const char* listName) {
  f.Field("buttonBack", buttonBack)
      .Field(nextName, buttonNext)
      .Field("textHeader", textHeader)
      .Field("mScrollRect", mScrollRect)
      .Field("contentArea", contentArea)
      .Field(holderName, holder)
      .Field(listName, tiles)
      .Field("spacing", spacing);
}

void AssignmentPicker::Bind(engine::Methods& m) {
  m.Add("Back", [this] { Back(); });
  m.Add("Reassign", [this] { Reassign(); });
  m.Add("MoveInUI", [this] { MoveInUI(); });
  m.Add("MoveOutUI", [this] { MoveOutUI(); });
}

void AssignmentPicker::MoveInUI() {
  for (engine::GameObject* go : {buttonBack, buttonNext, textHeader}) {
    if (auto* m = go ? go->Get<MovingUI>() : nullptr) m->MoveIn(0.25f);
  }
}

void AssignmentPicker::MoveOutUI() {
  for (engine::GameObject* go : {buttonBack, buttonNext, textHeader}) {
    if (auto* m = go ? go->Get<MovingUI>() : nullptr) m->MoveOut(0.25f);
  }
}

engine::GameObject* AssignmentPicker::Part(engine::GameObject& tile, const char* name) {
  return tile.FindChild(name);
}

// --- Opening and closing ----------------------------------------------------------------------

void AssignmentPicker::OnEnable() {
  ScreenComponent::OnEnable();
  // Dropped before the services check, so no pointers from an earlier opening remain even when the
  // opening stops here.
  tiles.clear();
  if (!_services.controller) return;
  // Runs before the tiles are built and the choice is shown, so both see whatever it has changed.
  OpeningRule();
  (Assignment() == Plan::kExercises ? _services.navigation->_assignDailyExercisesPopupInfo
                                    : _services.navigation->_assignDailyLessonsPopupInfo)
      .clear();
  BuildTiles();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Each tile starts unmarked and is then prepared by the picker; ShowChoice at the end has the
    // last word on tint and tick.
    Mark(*tiles[i], false);
    PrepareTile(*tiles[i], static_cast<int>(i));
  }
  SetGreyed(buttonNext, true);
  MoveInUI();
  StartRoutine(ScrollToLeft());
  ShowChoice();
}

void AssignmentPicker::OnDisable() {
  ScreenComponent::OnDisable();
  if (contentArea) {
    // The loop walks the child list itself, so it relies on Destroy leaving that list unchanged
    // during the call.
    for (const auto& child : contentArea->children()) contentArea->scene().Destroy(*child);
  }
  // The list does not own the tiles, and its pointers must not outlive them.
  tiles.clear();
}

void AssignmentPicker::BuildTiles() {
  if (!contentArea) return;
  // Tiles left from an opening whose panel never closed are taken as they are.
  for (const auto& child : contentArea->children()) {
    // Destroyed tiles can still be listed as children, so they are filtered out here.
    if (Live(*child)) tiles.push_back(child.get());
  }
  // Reused tiles keep their pictures and click handlers; filling them again would add a second
  // handler, and one tap would then toggle twice. Their layout is left to ScrollToLeft.
  if (!tiles.empty() || !holder) return;
  const std::vector<TileContent> source = Source();
  for (std::size_t i = 0; i < source.size(); ++i) {
    engine::GameObject& tile = contentArea->scene().Instantiate(*holder, contentArea);
    tile.SetName("Tile" + std::to_string(i));
    if (auto* bg = Part(tile, "Background")) {
      if (auto* image = bg->Get<engine::Image>()) image->sprite = source[i].background;
    }
    if (auto* icon = Part(tile, "Icon")) {
      if (auto* image = icon->Get<engine::Image>()) image->sprite = source[i].icon;
    }
    if (auto* name = Part(tile, "Name")) {
      if (auto* text = name->Get<engine::Text>()) text->text = source[i].name;
    }
    if (auto* button = tile.Get<engine::Button>()) {
      // Captured by value, so the tile reports its own position, which is also the index in Source
      // and in the stored choice.
      const int index = static_cast<int>(i);
      button->onClick.AddListener([this, index] { ItemClicked(index); });
    }
    // Makes the copy visible even if the template is kept inactive.
    tile.SetActive(true);
    tiles.push_back(&tile);
  }
  LayOut();
}

// Places the tiles in one row with a gap before, between and after them. Three tiles 200 wide with
// spacing 20 need 3 * 200 + 4 * 20 = 680. In a view 1000 wide the lead grows from 20 to 180, the
// tiles start at 180, 400 and 620, and 180 remains on the right. A row wider than the view keeps
// the plain spacing and scrolls.
void AssignmentPicker::LayOut() {
  engine::RectTransform* content = contentArea ? contentArea->rectTransform() : nullptr;
  if (!content || !holder || !holder->rectTransform()) return;
  const engine::Vec2 size = holder->rectTransform()->sizeDelta;
  const float count = static_cast<float>(tiles.size());
  float width = count * size.x + (count + 1) * spacing;
  // A row narrower than the view stands in its middle.
  float lead = spacing;
  // Without a viewport the scroll rect's own object is measured; without a scroll rect the row is
  // not centred.
  engine::GameObject* view =
      mScrollRect ? (mScrollRect->viewport ? mScrollRect->viewport : &mScrollRect->gameObject())
                  : nullptr;
  if (view && view->rectTransform()) {
    const float viewWidth = view->rectTransform()->size().x;
    if (width < viewWidth) {
      lead += (viewWidth - width) / 2;
      width = viewWidth;
    }
  }
  content->sizeDelta.x = width;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    engine::RectTransform* r = tiles[i]->rectTransform();
    if (!r) continue;
    // Anchor and pivot sit at the middle of the left edge, so the x below is the distance from the
    // content's left edge to the tile's.
    r->anchorMin = r->anchorMax = {0, 0.5f};
    r->pivot = {0, 0.5f};
    r->anchoredPosition = {lead + static_cast<float>(i) * (size.x + spacing), 0};
  }
}

engine::Routine AssignmentPicker::ScrollToLeft() {
  co_await engine::NextFrame();
  // Laid out again a frame after opening with the view's width as it is by then, before the scroll
  // position is set against the content's width.
  LayOut();
  if (mScrollRect) mScrollRect->SetHorizontalNormalizedPosition(0);
}

void AssignmentPicker::Update() {
  if (BackPressed()) Back();
}

// --- The choice ------------------------------------------------------------------------------

std::vector<int> AssignmentPicker::Chosen() {
  if (std::vector<int>* list = ChosenList()) return *list;
  if (int* index = ChosenIndex(); index && *index != -1) return {*index};
  return {};
}

bool AssignmentPicker::HasChoice() { return !Chosen().empty(); }

void AssignmentPicker::Mark(engine::GameObject& tile, bool selected) {
  if (auto* bg = Part(tile, "Background")) {
    if (auto* image = bg->Get<engine::Image>()) image->color = selected ? kChosenTint : kWhite;
  }
  if (auto* tick = Part(tile, "Tick")) tick->SetActive(selected);
}

// Draws all tiles and the next button from the stored choice alone, so it can be called after any
// change and no mark has to be tracked separately.
void AssignmentPicker::ShowChoice() {
  const std::vector<int> chosen = Chosen();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const bool selected =
        std::find(chosen.begin(), chosen.end(), static_cast<int>(i)) != chosen.end();
    Mark(*tiles[i], selected);
  }
  SetGreyed(buttonNext, chosen.empty());
}

// Reads the tick on screen rather than the stored choice; a tile without a tick counts as
// unmarked.
bool AssignmentPicker::Marked(int index) const {
  if (index < 0 || index >= static_cast<int>(tiles.size())) return false;
  engine::GameObject* tick = Part(*tiles[static_cast<std::size_t>(index)], "Tick");
  return tick && tick->activeSelf();
}

bool AssignmentPicker::NextGreyed() const {
  auto* image = buttonNext ? buttonNext->Get<engine::Image>() : nullptr;
  return image && image->greyed;
}

// A plan already made blocks new choices: for exercises any planned set, for lessons an assigned
// level.
bool AssignmentPicker::Locked() const {
  if (!_services.controller) return false;
  return Assignment() == Plan::kExercises ? !_services.progress->parentAssignedSetIds.empty()
                                          : !_services.progress->parentAssignedLessonLevel.empty();
}

void AssignmentPicker::ItemClicked(int index) {
  if (!_services.controller) return;
  if (Locked()) {
    OpenPopup(PreviousKey());
    return;
  }
  if (std::vector<int>* list = ChosenList()) {
    // A second tap takes the index out and leaves the others in order: taps on 2, 0, 3 and 0 end
    // as 2, 3.
    auto at = std::find(list->begin(), list->end(), index);
    if (at != list->end()) {
      list->erase(at);
    } else {
      list->push_back(index);
    }
  } else if (int* chosen = ChosenIndex()) {
    // Starting from -1, a tap on 2 stores 2 as the first choice, a tap on 4 replaces it, and
    // another tap on 4 returns to -1.
    if (*chosen == -1) {
      *chosen = index;
      FirstChoiceMade();
    } else {
      *chosen = *chosen == index ? -1 : index;
      // Changing or dropping the choice makes later screens' choices stale; a first choice goes
      // through FirstChoiceMade instead.
      if (Rule() == Choice::kOneClearingLater) ClearLaterChoices();
    }
  }
  ShowChoice();
}

void AssignmentPicker::Next() {
  if (!_services.controller) return;
  // The lock comes before the missing choice, so an existing plan is reported even when nothing is
  // selected.
  if (Locked()) {
    OpenPopup(PreviousKey());
  } else if (!HasChoice()) {
    OpenPopup(MissingKey());
  } else {
    Proceed(_services);
  }
}

void AssignmentPicker::Reassign() {
  if (!_services.controller) return;
  const Services& g = _services;
  // Emptying the plan is what lifts the lock; its done date goes with it, and the other kind of
  // plan is left alone.
  if (Assignment() == Plan::kExercises) {
    g.progress->_dailyExercisesDoneDate.clear();
    g.progress->parentAssignedSetIds.clear();
    g.progress->dailyActivitiesDoneIndex = 0;
  } else {
    g.progress->_dailyLessonsDoneDate.clear();
    g.progress->parentAssignedLessonLevel.clear();
  }
  ForgetChoices();
  ShowChoice();
  // Saved last, after the plan and the choices have been cleared.
  g.progress->SaveData();
}

// --- Hand-overs -----------------------------------------------------------------------------

engine::Routine AssignmentPicker::After(double seconds,
                                        std::function<void(const Services&)> action) {
  co_await engine::Seconds(seconds);
  // The services are checked after the wait, as they may be gone by then; the action is then
  // dropped.
  if (_services.controller) action(_services);
}

// The wait equals the slide time, so the action runs as the buttons finish leaving.
void AssignmentPicker::HandOver(std::function<void(const Services&)> action) {
  MoveOutUI();
  StartRoutine(After(0.25, std::move(action)));
}

void AssignmentPicker::OpenPopup(const std::string& key) {
  const bool exercises = Assignment() == Plan::kExercises;
  // The key is copied into the action because it runs after this call has returned.
  HandOver([key, exercises](const Services& g) {
    if (exercises) {
      g.navigation->_assignDailyExercisesPopupInfo = key;
      g.navigation->OpenAssignDailyExercisesPopupPanel();
    } else {
      g.navigation->_assignDailyLessonsPopupInfo = key;
      g.navigation->OpenAssignDailyLessonsPopupPanel();
    }
  });
}

void AssignmentPicker::Back() {
  MoveOutUI();
  // Close is the derived picker's own, so each picker decides where leaving leads.
  StartRoutine(After(0.5, [this](const Services& g) { Close(g); }));
}

}  // namespace lumora
