/*
 * Runs the category menus, whose differences lie in the tables at the end: key, closing call and
 * levels. The constructor sizes the per-level arrays alike, so one index means the same level in
 * each, and Describe and Bind build scene names from the level stems. Enabling a menu runs InitUi,
 * which sets labels and fill targets; Update then moves the drawn bars towards them. Level panels
 * open and close in timed routines, and sets are launched through the play session.
 */
#include "app/shell/category_menu.h"

#include <stdexcept>
#include <string_view>

#include "app/activities/common/levels.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "app/motion/moving_ui.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace lumora {

namespace {

// The parts of a level row, by name.
constexpr std::string_view kFillBar = "FillBar";
constexpr std::string_view kBackground = "Background";
constexpr std::string_view kToggle = "Toggle";
constexpr std::string_view kCount = "Count";  // the toggle's count label

// At this step a full bar takes about 100 frames, some 1.7 s at 60 frames a second, and a
// half-full one half as long.
constexpr float kFillStep = 0.01f;  // added to a drawn fill each frame, whatever its length
constexpr engine::Color kOpenLabel{0, 0, 0, 1};
constexpr engine::Color kClosedLabel{1, 1, 1, 1};

// A missing row, part or component all come back as null, so callers need a single test and
// incomplete scene rows are tolerated.
template <class T>
T* PartOf(engine::GameObject* row, std::string_view name) {
  engine::GameObject* part = row ? row->FindChild(name) : nullptr;
  return part ? part->Get<T>() : nullptr;
}

// The label is looked up under the row's toggle rather than under the row itself, hence the two
// steps.
engine::Text* CountLabel(engine::GameObject* row) {
  engine::GameObject* toggle = row ? row->FindChild(kToggle) : nullptr;
  return PartOf<engine::Text>(toggle, kCount);
}

void SetLabelColour(engine::GameObject* row, engine::Color colour) {
  if (engine::Text* label = CountLabel(row)) label->color = colour;
}

// The 0.25 s is tied to the wait in DeactivateLevelPanel, which switches the panel off after the
// same time; a longer slide here would be cut short.
void Slide(engine::GameObject* object, bool in) {
  MovingUI* moving = object ? object->Get<MovingUI>() : nullptr;
  if (!moving) return;
  if (in) {
    moving->MoveIn(0.25f);
  } else {
    moving->MoveOut(0.25f);
  }
}

// A level's counter number is its position in kLevels, so the lookup survives a reordering of the
// menu tables. An unknown key throws, and since the constructor calls this, a misspelt key shows
// up as soon as the menu is built.
std::size_t CounterOf(std::string_view levelKey) {
  for (std::size_t i = 0; i < std::size(kLevels); ++i) {
    if (kLevels[i].levelKey == levelKey) return i;
  }
  throw std::logic_error("no level " + std::string(levelKey));
}

}  // namespace

// The arrays get their full length here because Describe, InitUi and Update index them by level
// without checking.
CategoryMenu::CategoryMenu(const CategoryMenuInfo& info) : ShellMenu(info.leave), info_(info) {
  const std::size_t n = info.levels.size();
  ui.assign(n, nullptr);
  levelPanels.assign(n, nullptr);
  fillProg.assign(n, 0.0f);
  loadProg.assign(n, 0.0f);
  for (const CategoryMenuLevel& level : info.levels) counters_.push_back(CounterOf(level.levelKey));
}

void CategoryMenu::Describe(engine::Fields& f) {
  auto name = [](std::string_view prefix, std::string_view stem, std::string_view suffix = {}) {
    return std::string(prefix).append(stem).append(suffix);
  };
  // The fill fields may use another stem than the rest. PreMathsConcepts yields uiPreMathsConcepts
  // and levelPreMathsConceptsPanel, but fillProgPreMathConcepts and loadProgPreMathConcepts; an
  // empty fillStem falls back to the stem.
  auto fillStem = [](const CategoryMenuLevel& level) {
    return level.fillStem.empty() ? level.stem : level.fillStem;
  };
  f.Field("buttonBack", buttonBack)
      .Field("bgSelected", bgSelected)
      .Field("bgUnselected", bgUnselected)
      .Field("setListShow", setListShow)
      .Field("setListHide", setListHide);
  const auto& levels = info_.levels;
  for (std::size_t i = 0; i < levels.size(); ++i) f.Field(name("ui", levels[i].stem), ui[i]);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    f.Field(name("level", levels[i].stem, "Panel"), levelPanels[i]);
  }
  f.Field("minValue", minValue);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    f.Field(name("fillProg", fillStem(levels[i])), fillProg[i]);
  }
  for (std::size_t i = 0; i < levels.size(); ++i) {
    f.Field(name("loadProg", fillStem(levels[i])), loadProg[i]);
  }
}

void CategoryMenu::Bind(engine::Methods& m) {
  m.Add("InitUi", [this] { InitUi(); });
  m.Add("MoveInUI", [this] { MoveInUI(); });
  m.Add("MoveOutUI", [this] { MoveOutUI(); });
  m.AddInt("OpenSet", [this](int setId) { OpenSet(setId); });
  m.AddString("OpenSetLibrary", [this](const std::string& level) { OpenSetLibrary(level); });
  m.Add("Back", [this] { Back(); });
  m.Add("CloseAllLevelPanels", [this] { CloseAllLevelPanels(); });
  // Each level adds two methods: the stem Shapes gives OpenShapesPanel and CloseShapesPanel. The
  // index is captured by value, as the loop variable is gone by the time they are called.
  for (std::size_t i = 0; i < info_.levels.size(); ++i) {
    const std::string stem(info_.levels[i].stem);
    m.Add("Open" + stem + "Panel", [this, i] { OpenLevelPanel(i); });
    m.Add("Close" + stem + "Panel", [this, i] { CloseLevelPanel(i); });
  }
}

// Labels and fill targets are refreshed before the slide-in, so counts changed while the menu was
// hidden are picked up.
void CategoryMenu::OnEnable() {
  ShellMenu::OnEnable();
  InitUi();
  MoveInUI();
}

void CategoryMenu::OnDisable() {
  ShellMenu::OnDisable();
  // Hiding the menu ends its sequences where they stand; the bars fill again from empty.
  for (float& drawn : loadProg) drawn = 0;
}

void CategoryMenu::Update() {
  for (std::size_t i = 0; i < ui.size(); ++i) {
    // The last step may pass the target slightly: a target of 0.255 ends near 0.26. A target that
    // drops while the menu is shown does not pull the bar back.
    if (loadProg[i] >= fillProg[i]) continue;
    loadProg[i] += kFillStep;
    if (auto* bar = PartOf<engine::Image>(ui[i], kFillBar)) bar->SetFillAmount(loadProg[i]);
  }
  ShellMenu::Update();
}

// With minValue 0, 3 of 12 gives 0.25. The equal case is split off to avoid dividing by zero;
// there 0 of 0 counts as full.
float CategoryMenu::Normalise(int currentValue, int maxValue) const {
  if (maxValue == minValue) return currentValue >= maxValue ? 1.0f : 0.0f;
  return static_cast<float>(currentValue - minValue) / static_cast<float>(maxValue - minValue);
}

void CategoryMenu::InitUi() {
  Progress* g = services().progress;
  if (!g) return;
  for (std::size_t i = 0; i < ui.size(); ++i) {
    engine::Text* label = CountLabel(ui[i]);
    if (!label) continue;
    // The colour follows the panel's present state, so a refresh while a list is open keeps its
    // label dark.
    const bool open = levelPanels[i] && levelPanels[i]->activeSelf();
    label->color = open ? kOpenLabel : kClosedLabel;
    label->text = std::to_string(g->levelCounters.Done(counters_[i])) + " / " +
                  std::to_string(g->levelCounters.Tot(counters_[i]));
  }
  // A loop of its own, because the one above skips rows without a count label, and those still
  // need a fill target.
  for (std::size_t i = 0; i < ui.size(); ++i) {
    fillProg[i] =
        Normalise(g->levelCounters.Done(counters_[i]), g->levelCounters.Tot(counters_[i]));
  }
}

// Both launchers ask this first, and its null test is what lets them use services().play unchecked
// afterwards.
bool CategoryMenu::MayLaunch() {
  PlaySession* g = services().play;
  return g && !g->SetSceneBusy();
}

void CategoryMenu::OpenSet(int setId) {
  if (!MayLaunch()) return;
  // The mode flag is raised before the call, so the session already sees it while opening the set.
  // OpenSetLibrary keeps the same order with libraryMode.
  services().play->singleSetMode = true;
  services().play->OpenSetSingleMode(setId, std::string(info_.categoryKey));
}

void CategoryMenu::OpenSetLibrary(const std::string& typeLevel) {
  if (!MayLaunch()) return;
  services().play->libraryMode = true;
  services().play->OpenSetLibraryMode(typeLevel, std::string(info_.categoryKey));
}

void CategoryMenu::Back() {
  // Cleared even when the menu is hidden, as this comes before the active check.
  if (PlaySession* g = services().play) g->gamesLevel.clear();
  if (!isActiveAndEnabled()) return;  // hidden: nothing to hand over
  MoveOutUI();
  CloseAllLevelPanels();
  StartRoutine(MoveToLibraryPanel());
}

// The wait equals the slide-out of a level panel, so panels closed by Back have had their time
// before the menu hands over.
engine::Routine CategoryMenu::MoveToLibraryPanel() {
  co_await engine::Seconds(0.25);
  HandOver();
}

// Matches the exact stem and gives its index: in the pre-maths menu Colors gives 1. An unknown
// stem gives -1, which callers must test before converting to an unsigned index.
int CategoryMenu::LevelByStem(std::string_view stem) const {
  for (std::size_t i = 0; i < info_.levels.size(); ++i) {
    if (info_.levels[i].stem == stem) return static_cast<int>(i);
  }
  return -1;
}

void CategoryMenu::OpenLevelPanel(std::size_t level) {
  if (level >= ui.size() || !isActiveAndEnabled()) return;
  engine::GameObject* panel = levelPanels[level];
  if (panel && panel->activeSelf()) {
    // Already open (only a replay can ask): it stays open, its list back at the start.
    if (auto* scroll = panel->Get<engine::ScrollRect>()) scroll->SetHorizontalNormalizedPosition(0);
    return;
  }
  // The wanted panel is inactive at this point, so closing the others does not touch it. Both run
  // side by side: the new panel appears after 0.1 s while the old one slides for 0.25 s.
  CloseAllLevelPanels();
  StartRoutine(ActivateLevelPanel(ui[level], panel));
}

void CategoryMenu::CloseLevelPanel(std::size_t level) {
  if (level >= ui.size() || !isActiveAndEnabled()) return;
  StartRoutine(DeactivateLevelPanel(ui[level], levelPanels[level]));
}

// The result tells whether the stem belongs to this menu, not whether a panel opened: a hidden
// menu still returns true for a known stem. CloseLevelPanel answers in the same way.
bool CategoryMenu::OpenLevelPanel(std::string_view stem) {
  const int level = LevelByStem(stem);
  if (level < 0) return false;
  OpenLevelPanel(static_cast<std::size_t>(level));
  return true;
}

bool CategoryMenu::CloseLevelPanel(std::string_view stem) {
  const int level = LevelByStem(stem);
  if (level < 0) return false;
  CloseLevelPanel(static_cast<std::size_t>(level));
  return true;
}

void CategoryMenu::CloseAllLevelPanels() {
  for (std::size_t i = 0; i < ui.size(); ++i) {
    if (levelPanels[i] && levelPanels[i]->activeSelf()) {
      StartRoutine(DeactivateLevelPanel(ui[i], levelPanels[i]));
    }
  }
}

// The row changes its look at once and the panel follows 0.1 s later.
engine::Routine CategoryMenu::ActivateLevelPanel(engine::GameObject* levelUi,
                                                 engine::GameObject* levelPanel) {
  if (auto* toggle = PartOf<engine::Image>(levelUi, kToggle)) toggle->sprite = setListShow;
  SetLabelColour(levelUi, kOpenLabel);
  // Disabled before the wait, so a second tap on the toggle cannot start another opening.
  // DeactivateLevelPanel enables it again.
  if (auto* toggle = PartOf<engine::Button>(levelUi, kToggle)) toggle->interactable = false;
  if (auto* background = PartOf<engine::Image>(levelUi, kBackground)) {
    background->sprite = bgSelected;
  }
  if (auto* scroll = levelPanel ? levelPanel->Get<engine::ScrollRect>() : nullptr) {
    scroll->SetHorizontalNormalizedPosition(0);
  }
  co_await engine::Seconds(0.1);
  // Activated before the slide, so the movement is visible.
  if (levelPanel) levelPanel->SetActive(true);
  Slide(levelPanel, true);
}

// Undoes ActivateLevelPanel in stages: the background changes at once, while the toggle, its
// sprite and the label wait until the panel has gone.
engine::Routine CategoryMenu::DeactivateLevelPanel(engine::GameObject* levelUi,
                                                   engine::GameObject* levelPanel) {
  if (auto* background = PartOf<engine::Image>(levelUi, kBackground)) {
    background->sprite = bgUnselected;
  }
  Slide(levelPanel, false);
  // Switching the panel off any sooner would hide the slide. The toggle stays disabled meanwhile,
  // so the list cannot be reopened from it halfway out.
  co_await engine::Seconds(0.25);
  if (levelPanel) levelPanel->SetActive(false);
  if (auto* toggle = PartOf<engine::Button>(levelUi, kToggle)) toggle->interactable = true;
  if (auto* toggle = PartOf<engine::Image>(levelUi, kToggle)) toggle->sprite = setListHide;
  SetLabelColour(levelUi, kClosedLabel);
}

// --- The eleven menus -----------------------------------------------------------------------

namespace {

// Each entry holds the stem for scene field and method names, the key searched in kLevels, and an
// optional stem for the fill fields. Changing a stem renames those fields and methods, so scene
// data must change with it.
constexpr CategoryMenuLevel kAlphabetsLevels[] = {
    {"SpotAlphabetUppercase", "alSpotAlphabetUppercase", {}},
    {"SpotAlphabetLowercase", "alSpotAlphabetLowercase", {}},
    {"IdentifyAlphabetUppercase", "alIdentifyAlphabetUppercase", {}},
    {"IdentifyAlphabetLowercase", "alIdentifyAlphabetLowercase", {}},
    {"IdentifyWithinWords", "alIdentifyWithinWords", {}},
    {"AlphabetWizard", "alAlphabetWizard", {}},
};
constexpr CategoryMenuLevel kSpellingsLevels[] = {
    {"CopySpelling", "spCopySpelling", {}},
    {"IncrementalSpelling", "spIncrementalSpelling", {}},
    {"SpellWord", "spSpellWord", {}},
};
constexpr CategoryMenuLevel kPreMathsLevels[] = {
    {"PreMathsConcepts", "pmPreMathConcepts", "PreMathConcepts"},
    {"Colors", "pmColors", {}},
    {"Shapes", "pmShapes", {}},
};
constexpr CategoryMenuLevel kMathsLevels[] = {
    {"AdditionUsingObjects", "maAdditionUsingObjects", {}},
    {"SubtractionUsingObjects", "maSubtractionUsingObjects", {}},
    {"AdditionSingleDigit", "maAdditionSingleDigit", {}},
    {"SubtractionSingleDigit", "maSubtractionSingleDigit", {}},
    {"AdditionDoubleDigits", "maAdditionDoubleDigits", {}},
    {"SubtractionDoubleDigits", "maSubtractionDoubleDigits", {}},
};
// Stem and key are independent: Animals names the field uiAnimals, while inIdentifyAnimals finds
// the counter.
constexpr CategoryMenuLevel kIdentifyNounsLevels[] = {
    {"Animals", "inIdentifyAnimals", {}},   {"FruitsVegetables", "inIdentifyFruitsVegetables", {}},
    {"Vehicles", "inIdentifyVehicles", {}}, {"Food", "inIdentifyFood", {}},
    {"Toys", "inIdentifyToys", {}},
};
constexpr CategoryMenuLevel kMemoryLevels[] = {
    {"Object1", "mmObject1", {}},   {"Object2", "mmObject2", {}},
    {"Spelling", "mmSpelling", {}}, {"Pronunciation", "mmPronunciation", {}},
    {"Alphabet", "mmAlphabet", {}}, {"ColorShape", "mmColorShape", {}},
    {"Number", "mmNumber", {}},     {"Math", "mmMath", {}},
};
constexpr CategoryMenuLevel kMatchingLevels[] = {
    {"MatchingBasic", "mtBasic", {}},
    {"MatchingAdvanced", "mtAdvanced", {}},
    {"MatchingColorSize", "mtColorSize", {}},
    {"MatchingShape", "mtShape", {}},
    {"MatchingMissingHalves", "mtMissingHalves", {}},
};
constexpr CategoryMenuLevel kBodyPartsLevels[] = {
    {"BodyPartsBasic", "bpBasic", {}},
    {"BodyPartsIntermediate", "bpIntermediate", {}},
    {"BodyPartsAdvanced", "bpAdvanced", {}},
};
constexpr CategoryMenuLevel kTimeLevels[] = {
    {"ReadingDigitalClock", "tmReadingDigitalClock", {}},
    {"ReadingAnalogClock", "tmReadingAnalogClock", {}},
    {"MatchingDigitalAnalog", "tmMatchingDigitalAnalog", {}},
    {"TimeAfterMinutes", "tmTimeAfterMinutes", {}},
};
constexpr CategoryMenuLevel kYesNoLevels[] = {
    {"YesNo1", "ynYesNo1", {}},
    {"YesNo2", "ynYesNo2", {}},
    {"YesNo3", "ynYesNo3", {}},
    {"YesNo4", "ynYesNo4", {}},
};
constexpr CategoryMenuLevel kSequenceLevels[] = {
    {"Step2", "sqStep2", {}},
    {"Step3", "sqStep3", {}},
};

// The order must follow CategoryMenuId, whose value is the index. It differs from the order of
// categoryMenuObjects in WebSocketsManager: memory has index 5 here but 7 there, so an index must
// not be carried from one to the other.
const CategoryMenuInfo kMenus[] = {
    {"alphabets", &PanelNavigation::CloseCategoryAlphabetsPanel, kAlphabetsLevels},
    {"spellings", &PanelNavigation::CloseCategorySpellingsPanel, kSpellingsLevels},
    {"premaths", &PanelNavigation::CloseCategoryPreMathsPanel, kPreMathsLevels},
    {"maths", &PanelNavigation::CloseCategoryMathsPanel, kMathsLevels},
    {"identifynouns", &PanelNavigation::CloseCategoryIdentifyNounsPanel, kIdentifyNounsLevels},
    {"memory", &PanelNavigation::CloseCategoryMemoryPanel, kMemoryLevels},
    {"matching", &PanelNavigation::CloseCategoryMatchingPanel, kMatchingLevels},
    {"bodyparts", &PanelNavigation::CloseCategoryBodyPartsPanel, kBodyPartsLevels},
    {"time", &PanelNavigation::CloseCategoryTimePanel, kTimeLevels},
    {"yesno", &PanelNavigation::CloseCategoryYesNoPanel, kYesNoLevels},
    {"sequence", &PanelNavigation::CloseCategorySequencePanel, kSequenceLevels},
};

}  // namespace

// There is no range check, so id must have an entry in kMenus. The reference points to static data
// and stays valid while the program runs.
const CategoryMenuInfo& CategoryMenuInfoOf(CategoryMenuId id) {
  return kMenus[static_cast<std::size_t>(id)];
}

}  // namespace lumora
