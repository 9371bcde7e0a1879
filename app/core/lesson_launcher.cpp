/*
 * Opens lesson scenes over the shell and brings the user back when they end. An opener asks
 * MayOpen, stores its category if it has one, hides the panels it came from and hands its scene
 * and closer to LoadLesson. The closer, reached through CloseLesson or a failed load, checks
 * LessonCloses, calls LeaveLesson and shows the screen to return to. The category strings are kept
 * here, while the panels, openSetScene_ and _dailyLessonsMode belong to GameManager.
 * OpenDailyLessons turns the assigned keyword into a slideshow or good-manners launch.
 */
#include "app/core/lesson_launcher.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "app/core/game_manager.h"
#include "app/core/screen_links.h"
#include "app/store/my_flashcards_options.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

namespace {
// These names are loaded as scenes, compared in LessonCategory and looked up in CloseLesson, so a
// changed spelling has to agree with the name the scene passes back.
constexpr const char* kSlideshow = "Slideshow";
constexpr const char* kGoodMannersHabits = "GoodMannersHabits";
constexpr const char* kSocialNarratives = "SocialNarratives";
constexpr const char* kArticulation = "Articulation";
constexpr const char* kSpinners = "Spinners";
constexpr const char* kAffirmations = "Affirmations";
constexpr const char* kPositiveQuotes = "PositiveQuotes";
constexpr const char* kMyFlashcards = "MyFlashcards";
}  // namespace

// --- Launch and leave ---------------------------------------------------------------------------

void LessonLauncher::LoadLesson(const std::string& scene,
                                void (LessonLauncher::*close)(const std::string&)) {
  // Lessons use the same openSetScene_ as activity sets, so either kind blocks the other through
  // SetSceneBusy. Setting it before the load also lets OpenDailyLessons see that a launch took
  // place.
  gm_.openSetScene_ = scene;
  gm_.engine().scenes().LoadAdditive(scene)->OnCompleted([this, scene, close](engine::AsyncOp& op) {
    // A failure that arrives after the lesson was closed, or after another scene took its place,
    // must not run the closer.
    if (op.succeeded() || gm_.openSetScene_ != scene) return;
    engine::Log::Info("lesson " + scene + " did not load: back to where it was opened");
    (this->*close)(scene);
  });
}

// The name test is needed for a load that failed: the scene is not loaded then, yet its closer has
// to run to bring the menu back.
bool LessonLauncher::LessonCloses(const std::string& sceneName) {
  // A second close of the same lesson finds it neither being opened nor loaded.
  return sceneName == gm_.openSetScene_ || gm_.engine().scenes().IsLoaded(sceneName);
}

void LessonLauncher::LeaveLesson(const std::string& sceneName) {
  gm_.ShowPanel(gm_.MainCamera, true);
  gm_.ShowPanel(gm_.eventSystem, true);
  gm_.engine().scenes().Unload(sceneName);
  // Clearing the name lets the next set or lesson open; closing some other loaded scene leaves the
  // current name alone.
  if (sceneName == gm_.openSetScene_) gm_.openSetScene_.clear();
}

void LessonLauncher::ReturnFromLesson(engine::GameObject* menu) {
  // Slideshow and good manners return through here, the two lessons that OpenDailyLessons can
  // start. The mode is cleared on the way out, so a lesson opened later from a menu returns to
  // that menu.
  if (gm_._dailyLessonsMode) {
    gm_._dailyLessonsMode = false;
    gm_.ShowPanel(gm_.mainCanvas, true);
    gm_.OpenLibraryPanel();
  } else {
    gm_.ShowPanel(menu, true);
  }
}

void LessonLauncher::ReturnToParentCorner() {
  gm_.ShowPanel(gm_.mainCanvas, true);
  gm_.OpenParentCornerPanel();
}

// --- The five lessons with a category string -------------------------------------------------

namespace {
// A launch is ignored while a set or lesson scene is loading or open, or when the lesson's
// scene is loaded already without having been opened here.
bool MayOpen(GameManager& gm, engine::Engine& e, const char* scene) {
  if (gm.SetSceneBusy() || e.scenes().IsLoaded(scene)) {
    engine::Log::Info(std::string("a set or lesson is open: ") + scene + " is not opened");
    return false;
  }
  return true;
}
}  // namespace

void LessonLauncher::OpenFromMenu(const char* scene, std::string& category,
                                  const std::string& chosen, engine::GameObject* menu,
                                  void (LessonLauncher::*close)(const std::string&)) {
  // Checked before anything changes, so a refused launch leaves the open lesson's category and the
  // panels as they are.
  if (!MayOpen(gm_, gm_.engine(), scene)) return;
  // The reference is to the launcher's own field for this lesson, filled before the load so that
  // LessonCategory can answer as soon as the scene asks.
  category = chosen;
  gm_.ShowPanel(gm_.eventSystem, false);
  gm_.ShowPanel(menu, false);
  LoadLesson(scene, close);
}

void LessonLauncher::CloseToMenu(const std::string& sceneName, std::string& category,
                                 engine::GameObject* menu) {
  // A repeated close stops here, before it could clear the category or switch panels again.
  if (!LessonCloses(sceneName)) return;
  category.clear();
  LeaveLesson(sceneName);
  gm_.ShowPanel(menu, true);
}

// Differs from OpenFromMenu in hiding the library panel too; its closer goes through
// ReturnFromLesson, since the daily lesson can start it as well.
void LessonLauncher::OpenSlideshow(const std::string& category) {
  if (!MayOpen(gm_, gm_.engine(), kSlideshow)) return;
  slideshowCategory = category;
  gm_.ShowPanel(gm_.eventSystem, false);
  gm_.ShowPanel(gm_.categorySlideShowPanel, false);
  gm_.ShowPanel(gm_.libraryPanel, false);
  LoadLesson(kSlideshow, &LessonLauncher::CloseSlideshow);
}

void LessonLauncher::CloseSlideshow(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  slideshowCategory.clear();
  LeaveLesson(sceneName);
  ReturnFromLesson(gm_.categorySlideShowPanel);
}

void LessonLauncher::OpenGoodMannersHabits(const std::string& category) {
  if (!MayOpen(gm_, gm_.engine(), kGoodMannersHabits)) return;
  goodMannersHabitsCategory = category;
  gm_.ShowPanel(gm_.eventSystem, false);
  gm_.ShowPanel(gm_.categoryGoodMannersHabitsPanel, false);  // the library keeps its state
  LoadLesson(kGoodMannersHabits, &LessonLauncher::CloseGoodMannersHabits);
}

void LessonLauncher::CloseGoodMannersHabits(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  goodMannersHabitsCategory.clear();
  LeaveLesson(sceneName);
  ReturnFromLesson(gm_.categoryGoodMannersHabitsPanel);
}

void LessonLauncher::OpenSocialNarratives(const std::string& category) {
  OpenFromMenu(kSocialNarratives, socialNarrative, category, gm_.categorySocialNarrativesPanel,
               &LessonLauncher::CloseSocialNarratives);
}

void LessonLauncher::CloseSocialNarratives(const std::string& sceneName) {
  CloseToMenu(sceneName, socialNarrative, gm_.categorySocialNarrativesPanel);
}

void LessonLauncher::OpenArticulation(const std::string& category) {
  OpenFromMenu(kArticulation, articulationCategory, category, gm_.categoryArticulationPanel,
               &LessonLauncher::CloseArticulation);
}

void LessonLauncher::CloseArticulation(const std::string& sceneName) {
  CloseToMenu(sceneName, articulationCategory, gm_.categoryArticulationPanel);
}

void LessonLauncher::OpenSpinners(const std::string& category) {
  OpenFromMenu(kSpinners, spinnerCategory, category, gm_.categorySpinnersPanel,
               &LessonLauncher::CloseSpinners);
}

void LessonLauncher::CloseSpinners(const std::string& sceneName) {
  CloseToMenu(sceneName, spinnerCategory, gm_.categorySpinnersPanel);
}

// --- The parents' corner lessons ---------------------------------------------------------------

void LessonLauncher::OpenAffirmations() {
  // The parents' corner lessons hide the main canvas and the corner panel instead of a category
  // menu, and ReturnToParentCorner brings both back.
  if (!MayOpen(gm_, gm_.engine(), kAffirmations)) return;
  gm_.ShowPanel(gm_.mainCanvas, false);
  gm_.ShowPanel(gm_.eventSystem, false);
  gm_.CloseParentCornerPanel();
  LoadLesson(kAffirmations, &LessonLauncher::CloseAffirmations);
}

void LessonLauncher::CloseAffirmations(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  LeaveLesson(sceneName);
  ReturnToParentCorner();
}

void LessonLauncher::OpenPositiveQuotes() {
  if (!MayOpen(gm_, gm_.engine(), kPositiveQuotes)) return;
  gm_.ShowPanel(gm_.mainCanvas, false);
  gm_.ShowPanel(gm_.eventSystem, false);
  gm_.CloseParentCornerPanel();
  LoadLesson(kPositiveQuotes, &LessonLauncher::ClosePositiveQuotes);
}

void LessonLauncher::ClosePositiveQuotes(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  LeaveLesson(sceneName);
  ReturnToParentCorner();
}

void LessonLauncher::OpenMyFlashcards() {
  if (!MayOpen(gm_, gm_.engine(), kMyFlashcards)) return;
  // This lesson also turns the main camera off; LeaveLesson, which every closer runs, turns it on
  // again.
  gm_.ShowPanel(gm_.MainCamera, false);
  gm_.ShowPanel(gm_.mainCanvas, false);
  gm_.ShowPanel(gm_.eventSystem, false);
  gm_.CloseParentCornerPanel();
  LoadLesson(kMyFlashcards, &LessonLauncher::CloseMyFlashcards);
}

void LessonLauncher::RememberFlashcards(const std::vector<MyFlashcardsOptions>& cards) {
  // Replaces the whole selection, even with an empty list, and saves at once instead of waiting
  // for the lesson to close.
  gm_.myFlashcardsSelected = cards;
  gm_.SaveData();
}

void LessonLauncher::CloseMyFlashcards(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  LeaveLesson(sceneName);
  ReturnToParentCorner();
}

// --- What lesson scenes reach through LessonHost ----------------------------------------------

std::string LessonLauncher::LessonCategory(const std::string& sceneName) const {
  // Any other scene gives "", among them the three parents' corner lessons, which take no
  // category. A closed lesson gives "" too, as its closer clears the string.
  if (sceneName == kSlideshow) return slideshowCategory;
  if (sceneName == kGoodMannersHabits) return goodMannersHabitsCategory;
  if (sceneName == kSocialNarratives) return socialNarrative;
  if (sceneName == kArticulation) return articulationCategory;
  if (sceneName == kSpinners) return spinnerCategory;
  return {};
}

void LessonLauncher::CloseLesson(const std::string& sceneName) {
  using Closer = void (LessonLauncher::*)(const std::string&);
  // A new lesson scene needs a row here: without one, CloseLesson logs a warning and the lesson
  // stays open.
  static const std::pair<const char*, Closer> kClosers[] = {
      {kSlideshow, &LessonLauncher::CloseSlideshow},
      {kGoodMannersHabits, &LessonLauncher::CloseGoodMannersHabits},
      {kSocialNarratives, &LessonLauncher::CloseSocialNarratives},
      {kArticulation, &LessonLauncher::CloseArticulation},
      {kSpinners, &LessonLauncher::CloseSpinners},
      {kAffirmations, &LessonLauncher::CloseAffirmations},
      {kPositiveQuotes, &LessonLauncher::ClosePositiveQuotes},
      {kMyFlashcards, &LessonLauncher::CloseMyFlashcards},
  };
  for (const auto& [name, close] : kClosers) {
    if (sceneName == name) {
      (this->*close)(sceneName);
      return;
    }
  }
  engine::Log::Warning("no lesson is called " + sceneName);
}

// --- The daily lesson --------------------------------------------------------------------------

namespace {
struct DailyLesson {
  std::string_view keyword;
  bool slideshow;  // else good manners and habits
  std::string_view category;
};

// The category is not simply the keyword without its prefix: "ssbodyparts" gives "bodyParts", with
// a capital, and "gmlevel2" gives "gmhlevel2".
constexpr DailyLesson kDailyLessons[] = {
    {"ssactions", true, "actions"},       {"ssanimals", true, "animals"},
    {"ssbodyparts", true, "bodyParts"},   {"ssdays", true, "days"},
    {"ssemotions", true, "emotions"},     {"ssfood", true, "food"},
    {"ssfruits", true, "fruits"},         {"sshome", true, "home"},
    {"ssmonths", true, "months"},         {"ssplanets", true, "planets"},
    {"ssrelations", true, "relations"},   {"sstoys", true, "toys"},
    {"ssvegetables", true, "vegetables"}, {"ssvehicles", true, "vehicles"},
    {"gmlevel1", false, "gmhlevel1"},     {"gmlevel2", false, "gmhlevel2"},
    {"gmlevel3", false, "gmhlevel3"},     {"gmlevel4", false, "gmhlevel4"},
};
}  // namespace

void LessonLauncher::OpenDailyLessons() {
  gm_.ShowPanel(gm_.mainCanvas, true);
  std::string keyword;
  // An assigned "ss animals" becomes "ssanimals" and opens the slideshow with "animals", while
  // "SSanimals" finds no row. An empty text finds none either.
  std::copy_if(gm_.parentAssignedLessonLevel.begin(), gm_.parentAssignedLessonLevel.end(),
               std::back_inserter(keyword), gm_.IsNotWhiteSpace);
  const auto* lesson = std::find_if(std::begin(kDailyLessons), std::end(kDailyLessons),
                                    [&](const DailyLesson& l) { return l.keyword == keyword; });
  if (lesson == std::end(kDailyLessons)) {
    engine::Log::Info("no daily lesson has the keyword '" + keyword + "'");
    // Nothing opens: the library's buttons come back, so the library stays usable.
    ScreenLinks::MoveInUI(gm_._libraryManager);
    return;
  }
  // The mode is set only for a lesson that will open: a later close must not take it.
  if (gm_.SetSceneBusy()) return;
  // Set before the opener runs, because the closer reads it in ReturnFromLesson, and a failed load
  // can reach that closer too.
  gm_._dailyLessonsMode = true;
  if (lesson->slideshow) {
    OpenSlideshow(std::string(lesson->category));
  } else {
    OpenGoodMannersHabits(std::string(lesson->category));
  }
  // MayOpen can still refuse when the scene is loaded without having been opened here. LoadLesson
  // is not reached then, so openSetScene_ is still empty and the mode is taken back; left on, it
  // would send the next slideshow opened from its menu to the library.
  if (gm_.openSetScene_.empty()) gm_._dailyLessonsMode = false;  // it did not open after all
}

void LessonLauncher::CloseDailyLessons() { gm_.OpenLibraryPanel(); }

engine::Routine LessonLauncher::MovingToDailyLessons() { co_await engine::Seconds(0.5); }

}  // namespace lumora
