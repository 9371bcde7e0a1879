// GameManager: the lesson openers and closers, and the daily lesson.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "app/core/game_manager.h"
#include "app/shell/library_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace lumora {

namespace {
// Opens lesson scenes on top of the menu and restores the menu when they close. An opener asks
// MayOpen, stores its category if it has one, hides panels and hands its own closer to LoadLesson;
// the closer checks LessonCloses, calls LeaveLesson and shows the place the lesson came from.
// openSetScene_ names the scene being opened and ties the two halves together. These names are
// used to load the scenes, to find a category and to pick a closer, so a lesson must have one
// spelling throughout.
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

void GameManager::LoadLesson(const std::string& scene,
                             void (GameManager::*close)(const std::string&)) {
  // Set before the load starts, because the completion handler and LessonCloses both recognise the
  // current lesson by this name.
  openSetScene_ = scene;
  engine().scenes().LoadAdditive(scene)->OnCompleted([this, scene, close](engine::AsyncOp& op) {
    // A lesson closed while it was still loading has already cleared the name, so its late failure
    // must not run the closer again and bring back panels over whatever is shown by then. On a
    // real failure the name still matches, which lets the closer pass LessonCloses although no
    // scene is loaded.
    if (op.succeeded() || openSetScene_ != scene) return;
    engine::Log::Info("lesson " + scene + " did not load: back to where it was opened");
    (this->*close)(scene);
  });
}

// Accepts a lesson that is still loading, by its name, as well as one that is loaded. Closers call
// it before changing anything, so a repeated close does not show menus a second time.
bool GameManager::LessonCloses(const std::string& sceneName) {
  // A second close of the same lesson finds it neither being opened nor loaded.
  return sceneName == openSetScene_ || engine().scenes().IsLoaded(sceneName);
}

// Undoes what lessons have in common. The camera is shown for all of them although only the
// flashcards hide it, so closers need not know who did.
void GameManager::LeaveLesson(const std::string& sceneName) {
  ShowPanel(MainCamera, true);
  ShowPanel(eventSystem, true);
  engine().scenes().Unload(sceneName);
  // The name is cleared only if it belongs to the scene being left; closing some other loaded
  // scene must not erase the mark of a lesson that is still opening.
  if (sceneName == openSetScene_) openSetScene_.clear();
}

// The daily mode is used up by the first return: a lesson opened from the daily plan goes back to
// the library, and the next one opened by hand goes back to its own menu.
void GameManager::ReturnFromLesson(engine::GameObject* menu) {
  if (_dailyLessonsMode) {
    _dailyLessonsMode = false;
    ShowPanel(mainCanvas, true);
    OpenLibraryPanel();
  } else {
    ShowPanel(menu, true);
  }
}

// Counterpart of the parents' corner openers, which hide the main canvas and close the corner
// panel; both have to come back.
void GameManager::ReturnToParentCorner() {
  ShowPanel(mainCanvas, true);
  OpenParentCornerPanel();
}

// --- The five lessons with a category string -------------------------------------------------

namespace {
// A launch is ignored while a set or lesson scene is loading or open, or when the lesson's
// scene is loaded already without having been opened here.
bool MayOpen(GameManager& gm, engine::Engine& e, const char* scene) {
  // The two tests cover different cases: the first any set or lesson under way, the second this
  // one scene loaded by some other route. Openers ask before they touch a panel or a category, so
  // a refused launch leaves the screen as it was.
  if (gm.SetSceneBusy() || e.scenes().IsLoaded(scene)) {
    engine::Log::Info(std::string("a set or lesson is open: ") + scene + " is not opened");
    return false;
  }
  return true;
}
}  // namespace

void GameManager::OpenSlideshow(const std::string& category) {
  if (!MayOpen(*this, engine(), kSlideshow)) return;
  // Stored before the load begins, so the category is ready when the scene asks for it through
  // LessonCategory.
  slideshowCategory = category;
  ShowPanel(eventSystem, false);
  ShowPanel(categorySlideShowPanel, false);
  ShowPanel(libraryPanel, false);
  LoadLesson(kSlideshow, &GameManager::CloseSlideshow);
}

void GameManager::CloseSlideshow(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  slideshowCategory.clear();
  LeaveLesson(sceneName);
  ReturnFromLesson(categorySlideShowPanel);
}

void GameManager::OpenGoodMannersHabits(const std::string& category) {
  if (!MayOpen(*this, engine(), kGoodMannersHabits)) return;
  goodMannersHabitsCategory = category;
  ShowPanel(eventSystem, false);
  ShowPanel(categoryGoodMannersHabitsPanel, false);  // the library keeps its state
  LoadLesson(kGoodMannersHabits, &GameManager::CloseGoodMannersHabits);
}

void GameManager::CloseGoodMannersHabits(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  goodMannersHabitsCategory.clear();
  LeaveLesson(sceneName);
  ReturnFromLesson(categoryGoodMannersHabitsPanel);
}

void GameManager::OpenSocialNarratives(const std::string& category) {
  if (!MayOpen(*this, engine(), kSocialNarratives)) return;
  socialNarrative = category;
  ShowPanel(eventSystem, false);
  ShowPanel(categorySocialNarrativesPanel, false);
  LoadLesson(kSocialNarratives, &GameManager::CloseSocialNarratives);
}

void GameManager::CloseSocialNarratives(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  socialNarrative.clear();
  LeaveLesson(sceneName);
  // Shows its menu directly instead of calling ReturnFromLesson, since kDailyLessons starts only
  // slideshows and good manners lessons. Articulation and spinners do the same; adding one of the
  // three to the daily table would need the daily return here as well.
  ShowPanel(categorySocialNarrativesPanel, true);
}

void GameManager::OpenArticulation(const std::string& category) {
  if (!MayOpen(*this, engine(), kArticulation)) return;
  articulationCategory = category;
  ShowPanel(eventSystem, false);
  ShowPanel(categoryArticulationPanel, false);
  LoadLesson(kArticulation, &GameManager::CloseArticulation);
}

void GameManager::CloseArticulation(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  articulationCategory.clear();
  LeaveLesson(sceneName);
  ShowPanel(categoryArticulationPanel, true);
}

void GameManager::OpenSpinners(const std::string& category) {
  if (!MayOpen(*this, engine(), kSpinners)) return;
  spinnerCategory = category;
  ShowPanel(eventSystem, false);
  ShowPanel(categorySpinnersPanel, false);
  LoadLesson(kSpinners, &GameManager::CloseSpinners);
}

void GameManager::CloseSpinners(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  spinnerCategory.clear();
  LeaveLesson(sceneName);
  ShowPanel(categorySpinnersPanel, true);
}

// --- The parents' corner lessons ---------------------------------------------------------------

void GameManager::OpenAffirmations() {
  if (!MayOpen(*this, engine(), kAffirmations)) return;
  ShowPanel(mainCanvas, false);
  ShowPanel(eventSystem, false);
  CloseParentCornerPanel();
  LoadLesson(kAffirmations, &GameManager::CloseAffirmations);
}

void GameManager::CloseAffirmations(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  LeaveLesson(sceneName);
  ReturnToParentCorner();
}

void GameManager::OpenPositiveQuotes() {
  if (!MayOpen(*this, engine(), kPositiveQuotes)) return;
  ShowPanel(mainCanvas, false);
  ShowPanel(eventSystem, false);
  CloseParentCornerPanel();
  LoadLesson(kPositiveQuotes, &GameManager::ClosePositiveQuotes);
}

void GameManager::ClosePositiveQuotes(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  LeaveLesson(sceneName);
  ReturnToParentCorner();
}

void GameManager::OpenMyFlashcards() {
  if (!MayOpen(*this, engine(), kMyFlashcards)) return;
  // The other openers leave the main camera on. It needs no line in the closer, because
  // LeaveLesson shows it again.
  ShowPanel(MainCamera, false);
  ShowPanel(mainCanvas, false);
  ShowPanel(eventSystem, false);
  CloseParentCornerPanel();
  LoadLesson(kMyFlashcards, &GameManager::CloseMyFlashcards);
}

// Saved at once, so the choice does not depend on how the lesson is closed later.
void GameManager::RememberFlashcards(const std::vector<MyFlashcardsOptions>& cards) {
  myFlashcardsSelected = cards;
  SaveData();
}

void GameManager::CloseMyFlashcards(const std::string& sceneName) {
  if (!LessonCloses(sceneName)) return;
  LeaveLesson(sceneName);
  ReturnToParentCorner();
}

// --- What lesson scenes reach through ActivityHost --------------------------------------------

std::string GameManager::LessonCategory(const std::string& sceneName) const {
  // Answers for the five lessons that take a category; any other scene name gets an empty string.
  // The closers clear these fields, so the answer holds only while the lesson is open.
  if (sceneName == kSlideshow) return slideshowCategory;
  if (sceneName == kGoodMannersHabits) return goodMannersHabitsCategory;
  if (sceneName == kSocialNarratives) return socialNarrative;
  if (sceneName == kArticulation) return articulationCategory;
  if (sceneName == kSpinners) return spinnerCategory;
  return {};
}

void GameManager::CloseLesson(const std::string& sceneName) {
  using Closer = void (GameManager::*)(const std::string&);
  // Lets a scene close itself by name alone. A lesson without a row here only produces the warning
  // below and stays open, so a new lesson needs its row as well as its opener and closer.
  static const std::pair<const char*, Closer> kClosers[] = {
      {kSlideshow, &GameManager::CloseSlideshow},
      {kGoodMannersHabits, &GameManager::CloseGoodMannersHabits},
      {kSocialNarratives, &GameManager::CloseSocialNarratives},
      {kArticulation, &GameManager::CloseArticulation},
      {kSpinners, &GameManager::CloseSpinners},
      {kAffirmations, &GameManager::CloseAffirmations},
      {kPositiveQuotes, &GameManager::ClosePositiveQuotes},
      {kMyFlashcards, &GameManager::CloseMyFlashcards},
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
// One row links a keyword from the caregiver's plan to the opener and the category it stands for.
struct DailyLesson {
  std::string_view keyword;
  bool slideshow;  // else good manners and habits
  std::string_view category;
};

// Keywords must be written without whitespace, because the lookup strips it from the plan's
// keyword only. Categories are listed in full since they cannot be derived: "ssbodyparts" opens
// "bodyParts" with a capital, and "gmlevel2" opens "gmhlevel2".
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

void GameManager::OpenDailyLessons() {
  ShowPanel(mainCanvas, true);
  std::string keyword;
  // Only whitespace is removed and case is kept: "ss animals" finds its row, "SSanimals" does not.
  // An empty plan gives an empty keyword, which matches no row.
  std::copy_if(parentAssignedLessonLevel.begin(), parentAssignedLessonLevel.end(),
               std::back_inserter(keyword), IsNotWhiteSpace);
  const auto* lesson = std::find_if(std::begin(kDailyLessons), std::end(kDailyLessons),
                                    [&](const DailyLesson& l) { return l.keyword == keyword; });
  if (lesson == std::end(kDailyLessons)) {
    engine::Log::Info("no daily lesson has the keyword '" + keyword + "'");
    // Nothing opens: the library's buttons come back, so the library stays usable.
    if (_libraryManager) _libraryManager->MoveInUI();
    return;
  }
  // The mode is set only for a lesson that will open: a later close must not take it.
  if (SetSceneBusy()) return;
  // Set before the opener runs, because a load that fails sends control through the closer, and
  // ReturnFromLesson reads the mode to choose between library and category menu.
  _dailyLessonsMode = true;
  if (lesson->slideshow) {
    OpenSlideshow(std::string(lesson->category));
  } else {
    OpenGoodMannersHabits(std::string(lesson->category));
  }
  // Covers the opener's own refusal, when the scene is already loaded by another route: LoadLesson
  // never ran, so the name is still empty. A mode left on would send the next lesson opened by
  // hand back to the library.
  if (openSetScene_.empty()) _dailyLessonsMode = false;  // it did not open after all
}

void GameManager::CloseDailyLessons() { OpenLibraryPanel(); }

engine::Routine GameManager::MovingToDailyLessons() { co_await engine::Seconds(0.5); }

}  // namespace lumora
