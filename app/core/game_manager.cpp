/*
 * Starts the app's central component and gives the engine the names it can reach on it. Describe
 * lists the fields and Bind the methods; Awake sets what needs no other object, and Start then
 * brings up speech, panels, stored progress, sounds and layout in a fixed order before it launches
 * the two sprite preloads. FindServices is the way in for other code: it finds the manager in the
 * loaded scenes and hands out pointers to it and its services.
 */
#include "app/core/game_manager.h"

#include "app/core/day_stamp.h"
#include "app/core/services.h"
#include "app/mirror/web_sockets_manager.h"
#include "app/store/my_flashcards_options.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/core/test_hooks.h"
#include "engine/main/engine.h"
#include "engine/ui/text.h"

namespace lumora {

// The names are text and are not tied to the members by the compiler, so renaming a member leaves
// its field name unchanged. The per-level totals take their names from kLevels, so a new row there
// gets its field without a change here.
void GameManager::Describe(engine::Fields& f) {
  for (std::size_t i = 0; i < kLevels.size(); ++i) f.Field(kLevels[i].totName, TotCounter(i));
  f.Field("totalAlphabetsSets", totalAlphabetsSets)
      .Field("totalSpellingsSets", totalSpellingsSets)
      .Field("totalIdentifyNounsSets", totalIdentifyNounsSets)
      .Field("totalPreMathsSets", totalPreMathsSets)
      .Field("totalMathsSets", totalMathsSets)
      .Field("totalMemorySets", totalMemorySets)
      .Field("totalMatchingSets", totalMatchingSets)
      .Field("totalBodyPartsSets", totalBodyPartsSets)
      .Field("totalTimeSets", totalTimeSets)
      .Field("totalYesNoSets", totalYesNoSets)
      .Field("totalSequenceSets", totalSequenceSets);
  f.Field("setsAll", setsAll)
      .Field("_animationList", _animationList)
      .Field("levelSetsInfoList", levelSetsInfoList)
      .Field("categoryLevelsInfoList", categoryLevelsInfoList)
      .Field("lessonsCategoryLevelsInfoList", lessonsCategoryLevelsInfoList)
      .Field("assignTimeInfoList", assignTimeInfoList)
      .Field("categories", categories)
      .Field("bgSetOpen", bgSetOpen)
      .Field("alphabets", alphabets);
  f.Field("splashScreenPanel", splashScreenPanel)
      .Field("categoryPanel", categoryPanel)
      .Field("objectsPanel", objectsPanel)
      .Field("howToUsePanel", howToUsePanel)
      .Field("loginPanel", loginPanel)
      .Field("forgotPasswordPanel", forgotPasswordPanel)
      .Field("registerPanel", registerPanel)
      .Field("menuPanel", menuPanel)
      .Field("levelPanel", levelPanel)
      .Field("parentLockPanel", parentLockPanel)
      .Field("homePanel", homePanel)
      .Field("libraryPanel", libraryPanel)
      .Field("assignDailyActivitiesPanel", assignDailyActivitiesPanel)
      .Field("assignDailyExercisesPopupPanel", assignDailyExercisesPopupPanel)
      .Field("assignDailyLessonsPopupPanel", assignDailyLessonsPopupPanel)
      .Field("categoryAlphabetsPanel", categoryAlphabetsPanel)
      .Field("categorySpellingsPanel", categorySpellingsPanel)
      .Field("categoryPreMathsPanel", categoryPreMathsPanel)
      .Field("categoryMathsPanel", categoryMathsPanel)
      .Field("categoryIdentifyNounsPanel", categoryIdentifyNounsPanel)
      .Field("categoryMemoryPanel", categoryMemoryPanel)
      .Field("categoryMatchingPanel", categoryMatchingPanel)
      .Field("categoryBodyPartsPanel", categoryBodyPartsPanel)
      .Field("categoryTimePanel", categoryTimePanel)
      .Field("categoryYesNoPanel", categoryYesNoPanel)
      .Field("categorySequencePanel", categorySequencePanel)
      .Field("categorySlideShowPanel", categorySlideShowPanel)
      .Field("categoryGoodMannersHabitsPanel", categoryGoodMannersHabitsPanel)
      .Field("categoryArticulationPanel", categoryArticulationPanel)
      .Field("categorySocialNarrativesPanel", categorySocialNarrativesPanel)
      .Field("categorySpinnersPanel", categorySpinnersPanel)
      .Field("addDailyActivitiesPopupPanel", addDailyActivitiesPopupPanel)
      .Field("addDailyLessonsPopupPanel", addDailyLessonsPopupPanel)
      .Field("parentCornerPanel", parentCornerPanel)
      .Field("assignCategoryPanel", assignCategoryPanel)
      .Field("assignLevelsPanel", assignLevelsPanel)
      .Field("assignDATimePanel", assignDATimePanel)
      .Field("assignLessonsCategoryPanel", assignLessonsCategoryPanel)
      .Field("assignLessonsLevelPanel", assignLessonsLevelPanel)
      .Field("dmListPanel", dmListPanel)
      .Field("dmVideoPanel", dmVideoPanel)
      .Field("servicesPanel", servicesPanel)
      .Field("popupPanel", popupPanel)
      .Field("messagePanel", messagePanel)
      .Field("MainCamera", MainCamera)
      .Field("eventSystem", eventSystem)
      .Field("mainCanvas", mainCanvas)
      .Field("loading", loading)
      .Field("dateFormatTest", dateFormatTest);
}

// These methods can be called by their text names, so a change to a name or parameter type has to
// be made here too. The handlers capture this and must not be run after the manager is gone.
void GameManager::Bind(engine::Methods& m) {
  m.AddInt("OpenAnimalGame", [this](int number) { OpenAnimalGame(number); });
  m.AddString("OpenVideoCategory", [this](const std::string& c) { OpenVideoCategory(c); });
  m.Add("CloseVideoLibrary", [this] { CloseVideoLibrary(); });
  m.Add("OpenAssignDailyActivities", [this] { OpenAssignDailyActivities(); });
}

void GameManager::Awake() {
  // The device must not dim or lock while a child plays.
  engine().keepAwake = true;
  // The hook captures nothing, since rng is static, so it stays valid after this manager is
  // destroyed. The fixed seed makes random draws repeat from one test to the next.
  engine::TestHooks::RegisterReset([] { rng.Seed(12345); });
}

void GameManager::Start() {
  // 1. The voice: four handlers, then the voices of "en-US" (they arrive on a later frame).
  UseTextToSpeech(engine::TextToSpeech::Create(engine()));
  // 2-4.
  audioSource = Get<engine::AudioSource>();
  OpenSplashScreenPanel();
  // Runs before the stored file is loaded, so the screen components are collected by the time
  // progress arrives.
  InitManagers();
  // 5. The stored file, the silent login and the level counters.
  FirstLoadSave();
  // 6-10.
  LoadAudios();
  ResolutionAdjustment();
  // Comes after FirstLoadSave, so the sets are set up with the stored progress already loaded.
  InitSetsUi();
  // Both the object and its text component are optional; a scene without them just shows no date.
  if (dateFormatTest) {
    if (auto* label = dateFormatTest->Get<engine::Text>()) label->text = TodayStamp();
  }
  // 11. The two preloads, side by side from here on.
  StartRoutine(DownloadAnimationSprites());
  // Neither preload waits for the other, and Start returns while both are still running, so code
  // that needs the sprites must cope with their absence.
  StartRoutine(DownloadAlphabetsAnimSprites());
}

WebSocketsManager* GameManager::FindWebSocketsManager() {
  // Searched anew on each call instead of being taken from _webSocketsManager.
  return engine().scenes().FindFirst<WebSocketsManager>();
}

std::vector<MyFlashcardsOptions> GameManager::RememberedFlashcards() const {
  return myFlashcardsSelected;
}

void GameManager::ResolutionAdjustment() {
  // The sides are turned into floats before dividing. At 1920 x 1080 the factor is about 1, at
  // 1024 x 768 it is 1.3333 / 1.7778 = 0.75; whole-number division would give 1 for both ratios.
  // The height must not be 0.
  const engine::ScreenSize s = engine().screenSize();
  resolutionAdjustFactor =
      (static_cast<float>(s.width) / static_cast<float>(s.height)) / 1.7777778f;
}

// Without a manager in the scenes the result is an empty Services, so callers have to test it. The
// list is filled by position, so its order must follow the declaration of Services; the manager
// itself takes the first two places.
Services FindServices(engine::Engine& engine) {
  GameManager* g = engine.scenes().FindFirst<GameManager>(true);
  if (!g) return {};
  return {g,
          g,
          &g->play(),
          &g->progress(),
          &g->navigation(),
          &g->media(),
          &g->account(),
          &g->lessons()};
}

}  // namespace lumora
