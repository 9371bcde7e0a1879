/*
 * Boots the main scene on the headless engine and lets tests drive the app through its own menus.
 * The constructors all lead to Boot, which loads the scene, finds the controller's services and,
 * unless recording is off, swaps in a memory channel and a recording voice. The accessors then
 * read what Boot kept. OpenSet works through the same services, and the scene it asks for shows up
 * in openScene() on a later frame.
 */
#include "tests/support/test_app.h"

#include <stdexcept>

#include "app/activities/common/activity_host.h"
#include "app/activities/common/levels.h"
#include "app/app.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "app/mirror/web_sockets_manager.h"
#include "app/shell/category_menu.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/json/json_fields.h"

namespace lumora::testing {

TestApp::TestApp(engine::ScreenSize size) : TestApp(size, {}) {}

TestApp::TestApp(engine::ScreenSize size, const std::filesystem::path& dataDir)
    : TestEngine(size, dataDir) {
  Boot({});
}

TestApp::TestApp(const std::function<void(TestEngine&)>& prepare, engine::ScreenSize size)
    : TestEngine(size) {
  Boot(prepare);
}

TestApp::TestApp(AsTheProgramRuns, engine::ScreenSize size) : TestEngine(size) { Boot({}, false); }

void TestApp::Boot(const std::function<void(TestEngine&)>& prepare, bool recording) {
  if (prepare) prepare(*this);
  if (!LoadScene(kMainSceneName)) throw std::runtime_error("the main scene did not load");
  Frame();
  services_ = FindServices(engine());
  mirror_ = scenes().FindFirst<WebSocketsManager>();
  if (!services_.controller || !mirror_)
    throw std::runtime_error("the main scene lacks its controller");
  if (recording) {
    mirror_->UseChannel(std::make_unique<MemoryChannel>());
    auto voice = std::make_unique<RecordingVoice>(engine(), RecordingVoice::StandardVoices());
    // Taken before the move below empties the local pointer; voice_ stays null when recording is
    // false.
    voice_ = voice.get();
    services_.media->UseTextToSpeech(std::move(voice));
  }
  Frame();
}

const std::vector<int>& TestApp::doneList() const { return services_.progress->doneSetIds; }

// The cast to a reference throws std::bad_cast if the host is of another type, so the caller gets
// no null.
ActivityHost& TestApp::activityHost() { return dynamic_cast<ActivityHost&>(*services_.host); }

int TestApp::setNumber() const { return services_.play->setNumber; }

std::string TestApp::openScene() const {
  auto& loaded = const_cast<TestApp*>(this)->scenes();
  // The main scene is skipped, and so is a listed scene that does not count as loaded; the first
  // one left gives the name.
  for (const auto& s : loaded.scenes()) {
    if (s->name() != kMainSceneName && loaded.IsLoaded(s->name())) return s->name();
  }
  return "";
}

namespace {
// The menu openers of the categories, by category key.
struct MenuOpener {
  std::string_view category;
  void (PanelNavigation::*open)();
};
constexpr MenuOpener kMenuOpeners[] = {
    {"alphabets", &PanelNavigation::OpenCategoryAlphabetsPanel},
    {"spellings", &PanelNavigation::OpenCategorySpellingsPanel},
    {"premaths", &PanelNavigation::OpenCategoryPreMathsPanel},
    {"maths", &PanelNavigation::OpenCategoryMathsPanel},
    {"identifynouns", &PanelNavigation::OpenCategoryIdentifyNounsPanel},
    {"memory", &PanelNavigation::OpenCategoryMemoryPanel},
    {"matching", &PanelNavigation::OpenCategoryMatchingPanel},
    {"bodyparts", &PanelNavigation::OpenCategoryBodyPartsPanel},
    {"time", &PanelNavigation::OpenCategoryTimePanel},
    {"yesno", &PanelNavigation::OpenCategoryYesNoPanel},
    {"sequence", &PanelNavigation::OpenCategorySequencePanel},
};
}  // namespace

void TestApp::OpenSet(int setId, PlayMode mode) {
  // A child reaches the menus past the splash and the home screen.
  PanelNavigation& nav = *services_.navigation;
  if (nav.splashScreenPanel && nav.splashScreenPanel->activeSelf()) nav.SplashScreenFinished();
  if (PanelOn("HomePanel")) nav.CloseHomePanel();
  // Here setId is a game number, not a set ID, so this branch returns before the level lookup.
  if (mode == PlayMode::kAnimalGame) {
    nav.OpenLevelMap();
    services_.play->OpenAnimalGame(setId);
    return;
  }
  // The set leads to its level, the level to its category and the category to its menu. With
  // kLevel the set only picks the level, whose key is what the menu gets.
  const int level = LevelIndexOfSet(setId);
  if (level < 0) throw std::invalid_argument("no level holds set " + std::to_string(setId));
  const LevelRange& range = kLevels[static_cast<std::size_t>(level)];
  for (const MenuOpener& opener : kMenuOpeners) {
    if (opener.category == range.category) (nav.*opener.open)();
  }
  engine::GameObject* panel = nav.CategoryPanelOf(std::string(range.category));
  auto* menu = panel ? panel->Get<CategoryMenu>() : nullptr;
  if (!menu) throw std::runtime_error("no menu for set " + std::to_string(setId));
  if (mode == PlayMode::kSingle) {
    menu->OpenSet(setId);
  } else {
    menu->OpenSetLibrary(std::string(range.levelKey));
  }
}

void TestApp::StandInScene(const std::string& name) {
  scenes().ProvideScene(name, engine::Json::parse(R"({"objects": [{"name": "StandIn"}]})"));
}

// The text is valid JSON, so the parse here succeeds; the trouble is left for the loader, which
// meets a string where StandInScene gives a list.
void TestApp::BrokenScene(const std::string& name) {
  scenes().ProvideScene(name, engine::Json::parse(R"({"objects": "none"})"));
}

const std::vector<std::string>& TestApp::sent() { return mirror_->memoryChannel()->sent(); }

void TestApp::ClearSent() { mirror_->memoryChannel()->Clear(); }

engine::GameObject* TestApp::Panel(const std::string& name) {
  return Find(std::string(kMainSceneName) + ":Canvas/" + name);
}

// A panel that is missing, or that sits under a parent that is off, counts as off.
bool TestApp::PanelOn(const std::string& name) {
  engine::GameObject* p = Panel(name);
  return p && p->activeInHierarchy();
}

}  // namespace lumora::testing
