#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/activities/common/activity_host.h"
#include "app/backend/backend_records.h"
#include "app/core/levels.h"
#include "app/shell/shell_records.h"
#include "app/store/my_flashcards_options.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/json/json_record.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"
#include "engine/speech/text_to_speech.h"
#include "engine/speech/voice.h"

namespace lumora {

class WebSocketsManager;
class HomeManager;
class LoginManager;
class LibraryManager;
class AssignDailyActivitiesManager;
class AssignCategoryManager;
class AssignLevelsManager;
class AssignDATimeManager;
class AssignLessonsCategoryManager;
class AssignLessonsLevelsManager;
class CategoryManager;
class ObjectsManager;

// The one central controller of the app: a component of the main scene that lives as long as
// the app. Screens and activity scenes find it and read its state; it switches the shell's
// panels, launches sets and keeps progress.
class GameManager : public ActivityHost {
 public:
  // --- Play modes: independent flags, tested daily, level, single when a set ends.
  bool singleSetMode = false;
  bool libraryMode = false;
  bool _dailyExercisesMode = false;
  bool _dailyLessonsMode = false;

  // --- Set being played and level play.
  int setNumber = 0;            // set ID last opened; written only by OpenSet
  std::string gamesLevel;       // read by the animal-games level map
  std::string currentCategory;  // category key of the menu the set came from, or ""
  // The level being played in level mode: the level's own list in levelSetsInfoList (not a
  // copy), or nullptr.
  std::vector<int>* currentLibrarySets = nullptr;
  int librarySetIndex = 0;

  // --- Progress: the done list and a done and total counter per level.
  std::vector<int> doneSetIds;
  // The counters of every level; each pair is also reachable by its own name below.
  LevelCounters levelCounters;
  int& alSpotAlphabetLowercaseTot = levelCounters.Tot("alSpotAlphabetLowercase");
  int& alSpotAlphabetLowercaseDone = levelCounters.Done("alSpotAlphabetLowercase");
  int& alSpotAlphabetUppercaseTot = levelCounters.Tot("alSpotAlphabetUppercase");
  int& alSpotAlphabetUppercaseDone = levelCounters.Done("alSpotAlphabetUppercase");
  int& alIdentifyAlphabetLowercaseTot = levelCounters.Tot("alIdentifyAlphabetLowercase");
  int& alIdentifyAlphabetLowercaseDone = levelCounters.Done("alIdentifyAlphabetLowercase");
  int& alIdentifyAlphabetUppercaseTot = levelCounters.Tot("alIdentifyAlphabetUppercase");
  int& alIdentifyAlphabetUppercaseDone = levelCounters.Done("alIdentifyAlphabetUppercase");
  int& alIdentifyWithinWordsTot = levelCounters.Tot("alIdentifyWithinWords");
  int& alIdentifyWithinWordsDone = levelCounters.Done("alIdentifyWithinWords");
  int& alAlphabetWizardTot = levelCounters.Tot("alAlphabetWizard");
  int& alAlphabetWizardDone = levelCounters.Done("alAlphabetWizard");
  int& spCopySpellingTot = levelCounters.Tot("spCopySpelling");
  int& spCopySpellingDone = levelCounters.Done("spCopySpelling");
  int& spIncrementalSpellingTot = levelCounters.Tot("spIncrementalSpelling");
  int& spIncrementalSpellingDone = levelCounters.Done("spIncrementalSpelling");
  int& spSpellWordTot = levelCounters.Tot("spSpellWord");
  int& spSpellWordDone = levelCounters.Done("spSpellWord");
  int& pmPreMathConceptsTot = levelCounters.Tot("pmPreMathConcepts");
  int& pmPreMathConceptsDone = levelCounters.Done("pmPreMathConcepts");
  int& pmColorsTot = levelCounters.Tot("pmColors");
  int& pmColorsDone = levelCounters.Done("pmColors");
  int& pmShapesTot = levelCounters.Tot("pmShapes");
  int& pmShapesDone = levelCounters.Done("pmShapes");
  int& maAdditionUsingObjectsTot = levelCounters.Tot("maAdditionUsingObjects");
  int& maAdditionUsingObjectsDone = levelCounters.Done("maAdditionUsingObjects");
  int& maSubtractionUsingObjectsTot = levelCounters.Tot("maSubtractionUsingObjects");
  int& maSubtractionUsingObjectsDone = levelCounters.Done("maSubtractionUsingObjects");
  int& maAdditionSingleDigitTot = levelCounters.Tot("maAdditionSingleDigit");
  int& maAdditionSingleDigitDone = levelCounters.Done("maAdditionSingleDigit");
  int& maSubtractionSingleDigitTot = levelCounters.Tot("maSubtractionSingleDigit");
  int& maSubtractionSingleDigitDone = levelCounters.Done("maSubtractionSingleDigit");
  int& maAdditionDoubleDigitsTot = levelCounters.Tot("maAdditionDoubleDigits");
  int& maAdditionDoubleDigitsDone = levelCounters.Done("maAdditionDoubleDigits");
  int& maSubtractionDoubleDigitsTot = levelCounters.Tot("maSubtractionDoubleDigits");
  int& maSubtractionDoubleDigitsDone = levelCounters.Done("maSubtractionDoubleDigits");
  int& inAnimalsTot = levelCounters.Tot("inAnimals");
  int& inAnimalsDone = levelCounters.Done("inAnimals");
  int& inFruitsVegetablesTot = levelCounters.Tot("inFruitsVegetables");
  int& inFruitsVegetablesDone = levelCounters.Done("inFruitsVegetables");
  int& inVehiclesTot = levelCounters.Tot("inVehicles");
  int& inVehiclesDone = levelCounters.Done("inVehicles");
  int& inFoodTot = levelCounters.Tot("inFood");
  int& inFoodDone = levelCounters.Done("inFood");
  int& inToysTot = levelCounters.Tot("inToys");
  int& inToysDone = levelCounters.Done("inToys");
  int& mmObject1Tot = levelCounters.Tot("mmObject1");
  int& mmObject1Done = levelCounters.Done("mmObject1");
  int& mmObject2Tot = levelCounters.Tot("mmObject2");
  int& mmObject2Done = levelCounters.Done("mmObject2");
  int& mmSpellingTot = levelCounters.Tot("mmSpelling");
  int& mmSpellingDone = levelCounters.Done("mmSpelling");
  int& mmPronunciationTot = levelCounters.Tot("mmPronunciation");
  int& mmPronunciationDone = levelCounters.Done("mmPronunciation");
  int& mmAlphabetTot = levelCounters.Tot("mmAlphabet");
  int& mmAlphabetDone = levelCounters.Done("mmAlphabet");
  int& mmColorShapeTot = levelCounters.Tot("mmColorShape");
  int& mmColorShapeDone = levelCounters.Done("mmColorShape");
  int& mmNumberTot = levelCounters.Tot("mmNumber");
  int& mmNumberDone = levelCounters.Done("mmNumber");
  int& mmMathTot = levelCounters.Tot("mmMath");
  int& mmMathDone = levelCounters.Done("mmMath");
  int& mtBasicTot = levelCounters.Tot("mtBasic");
  int& mtBasicDone = levelCounters.Done("mtBasic");
  int& mtAdvancedTot = levelCounters.Tot("mtAdvanced");
  int& mtAdvancedDone = levelCounters.Done("mtAdvanced");
  int& mtColorSizeTot = levelCounters.Tot("mtColorSize");
  int& mtColorSizeDone = levelCounters.Done("mtColorSize");
  int& mtShapeTot = levelCounters.Tot("mtShape");
  int& mtShapeDone = levelCounters.Done("mtShape");
  int& mtMissingHalvesTot = levelCounters.Tot("mtMissingHalves");
  int& mtMissingHalvesDone = levelCounters.Done("mtMissingHalves");
  int& bpBasicTot = levelCounters.Tot("bpBasic");
  int& bpBasicDone = levelCounters.Done("bpBasic");
  int& bpIntermediateTot = levelCounters.Tot("bpIntermediate");
  int& bpIntermediateDone = levelCounters.Done("bpIntermediate");
  int& bpAdvancedTot = levelCounters.Tot("bpAdvanced");
  int& bpAdvancedDone = levelCounters.Done("bpAdvanced");
  int& tmReadingDigitalClockTot = levelCounters.Tot("tmReadingDigitalClock");
  int& tmReadingDigitalClockDone = levelCounters.Done("tmReadingDigitalClock");
  int& tmReadingAnalogClockTot = levelCounters.Tot("tmReadingAnalogClock");
  int& tmReadingAnalogClockDone = levelCounters.Done("tmReadingAnalogClock");
  int& tmMatchingDigitalAnalogTot = levelCounters.Tot("tmMatchingDigitalAnalog");
  int& tmMatchingDigitalAnalogDone = levelCounters.Done("tmMatchingDigitalAnalog");
  int& tmTimeAfterMinutesTot = levelCounters.Tot("tmTimeAfterMinutes");
  int& tmTimeAfterMinutesDone = levelCounters.Done("tmTimeAfterMinutes");
  int& ynYesNo1Tot = levelCounters.Tot("ynYesNo1");
  int& ynYesNo1Done = levelCounters.Done("ynYesNo1");
  int& ynYesNo2Tot = levelCounters.Tot("ynYesNo2");
  int& ynYesNo2Done = levelCounters.Done("ynYesNo2");
  int& ynYesNo3Tot = levelCounters.Tot("ynYesNo3");
  int& ynYesNo3Done = levelCounters.Done("ynYesNo3");
  int& ynYesNo4Tot = levelCounters.Tot("ynYesNo4");
  int& ynYesNo4Done = levelCounters.Done("ynYesNo4");
  int& sqStep2Tot = levelCounters.Tot("sqStep2");
  int& sqStep2Done = levelCounters.Done("sqStep2");
  int& sqStep3Tot = levelCounters.Tot("sqStep3");
  int& sqStep3Done = levelCounters.Done("sqStep3");
  int totalAlphabetsSets = 0;
  int totalSpellingsSets = 0;
  int totalIdentifyNounsSets = 0;
  int totalPreMathsSets = 0;
  int totalMathsSets = 0;
  int totalMemorySets = 0;
  int totalMatchingSets = 0;
  int totalBodyPartsSets = 0;
  int totalTimeSets = 0;
  int totalYesNoSets = 0;
  int totalSequenceSets = 0;

  // --- Daily plan.
  std::vector<int> parentAssignedSetIds;
  std::string parentAssignedLessonLevel;
  int assignedCategoryIndex = -1;
  int assignedLessonsCategoryIndex = -1;
  bool categorySelected = false;
  bool categoryLessonsSelected = false;
  std::vector<int> assignedLevelsIndices;
  int assignedLessonsLevelsIndex = -1;
  int assignedTimeIndex = -1;
  std::string _dailyExercisesDoneDate;  // day stamp of the day a plan set was last opened
  std::string _dailyLessonsDoneDate;
  int dailyActivitiesDoneIndex = 0;  // position of the next plan set
  std::vector<std::string> levelsSelected;
  std::string lessonsLevelSelected;
  bool addDailyActivitiesPopupOpen = false;

  // --- Lesson category strings: "" while their lesson is not open.
  std::string slideshowCategory;
  std::string goodMannersHabitsCategory;
  std::string articulationCategory;
  std::string spinnerCategory;
  std::string socialNarrative;

  // --- Account.
  bool userLoggedIn = false;
  std::optional<User> currentUser;  // absent while logged out
  LoginData currentLoginData;       // credentials of the silent login, "" when none

  // --- Library screen: "Exercises" or "Lessons".
  std::string lessonsOrExercisesSelected;

  // --- Video library, playlist and demonstration videos.
  bool categoryChanged = false;
  std::string selectedCategory;
  int selectedObjectIndex = -1;  // the object last tapped in the list; -1 = none
  // The objects are shared so that the playlist holds the same ones, by identity; the list
  // is dropped by BackToCategories.
  std::optional<std::vector<std::shared_ptr<ObjectModel>>> categoryObjects;
  std::optional<std::vector<std::shared_ptr<ObjectModel>>> playlistObjects;
  std::string dmVideo;

  // --- Flashcards: the caregiver's selection, stored; never absent.
  std::vector<MyFlashcardsOptions> myFlashcardsSelected;

  // --- What the next popup or gate is for.
  std::string _assignDailyExercisesPopupInfo;
  std::string _assignDailyLessonsPopupInfo;
  std::string parentLockInfo;
  std::string popupInfo;

  // --- Preloaded media and speech.
  std::vector<engine::SpritePtr> alphabetAnimSprites;  // 25 frame slots per letter of alphabets
  std::vector<engine::SpritePtr> animationSprites;
  std::vector<engine::SpritePtr> cardFlipAnimation;
  std::vector<engine::SpritePtr> cheetahIdleAnimation;
  std::vector<engine::SpritePtr> clickOptionAnimation;
  std::vector<engine::SpritePtr> dragFromBottomAnimation;
  std::vector<engine::SpritePtr> dragObjectAnimation;
  std::vector<engine::SpritePtr> elephantIdleAnimation;
  std::vector<engine::SpritePtr> gorillaIdleAnimation;
  std::vector<engine::SpritePtr> lineDrawAnimation;
  std::vector<engine::SpritePtr> owlIdleAnimation;
  std::vector<engine::SpritePtr> penguinWaveAnimation;
  std::vector<engine::SpritePtr> penguinHappyAnimation;
  std::vector<engine::SpritePtr> penguinJumpAnimation;
  std::vector<engine::SpritePtr> penguinSadAnimation;
  std::vector<engine::SpritePtr> snakeIdleAnimation;
  std::vector<engine::SpritePtr> turtleThumbsUpAnimation;
  std::vector<engine::SpritePtr> yakIdleAnimation;
  bool downloadedAnimations = false;
  bool alphabetsAnimLoaded = false;
  std::vector<char> alphabets;  // scene data: a to z
  int counter = 0;              // letter frames loaded
  engine::AudioSource* audioSource = nullptr;
  engine::AudioClipPtr activityWin, setWin, wrong, amazing, excellent, good, nice, wellDone, wow;
  std::unique_ptr<engine::TextToSpeech> _gcTextToSpeech;
  std::vector<engine::Voice> _voices;
  std::optional<engine::Voice> _currentVoice;

  // --- Layout: screen aspect divided by 16:9, computed once at start-up.
  float resolutionAdjustFactor = 1.0f;

  // --- Scene-supplied lists and sprites (never written by code).
  std::vector<StructSetsAll> setsAll;
  std::vector<AnimationList> _animationList;
  std::vector<LevelSetsInfo> levelSetsInfoList;
  std::vector<CategoryLevelsInfo> categoryLevelsInfoList;
  std::vector<CategoryLevelsInfo> lessonsCategoryLevelsInfoList;
  std::vector<TimeInfo> assignTimeInfoList;
  std::vector<CategoryModel> categories;
  engine::SpritePtr bgSetOpen;

  // --- Panels of the main scene.
  engine::GameObject* splashScreenPanel = nullptr;
  engine::GameObject* categoryPanel = nullptr;
  engine::GameObject* objectsPanel = nullptr;
  engine::GameObject* howToUsePanel = nullptr;
  engine::GameObject* loginPanel = nullptr;
  engine::GameObject* forgotPasswordPanel = nullptr;
  engine::GameObject* registerPanel = nullptr;
  engine::GameObject* menuPanel = nullptr;
  engine::GameObject* levelPanel = nullptr;
  engine::GameObject* parentLockPanel = nullptr;
  engine::GameObject* homePanel = nullptr;
  engine::GameObject* libraryPanel = nullptr;
  engine::GameObject* assignDailyActivitiesPanel = nullptr;
  engine::GameObject* assignDailyExercisesPopupPanel = nullptr;
  engine::GameObject* assignDailyLessonsPopupPanel = nullptr;
  engine::GameObject* categoryAlphabetsPanel = nullptr;
  engine::GameObject* categorySpellingsPanel = nullptr;
  engine::GameObject* categoryPreMathsPanel = nullptr;
  engine::GameObject* categoryMathsPanel = nullptr;
  engine::GameObject* categoryIdentifyNounsPanel = nullptr;
  engine::GameObject* categoryMemoryPanel = nullptr;
  engine::GameObject* categoryMatchingPanel = nullptr;
  engine::GameObject* categoryBodyPartsPanel = nullptr;
  engine::GameObject* categoryTimePanel = nullptr;
  engine::GameObject* categoryYesNoPanel = nullptr;
  engine::GameObject* categorySequencePanel = nullptr;
  engine::GameObject* categorySlideShowPanel = nullptr;
  engine::GameObject* categoryGoodMannersHabitsPanel = nullptr;
  engine::GameObject* categoryArticulationPanel = nullptr;
  engine::GameObject* categorySocialNarrativesPanel = nullptr;
  engine::GameObject* categorySpinnersPanel = nullptr;
  engine::GameObject* addDailyActivitiesPopupPanel = nullptr;
  engine::GameObject* addDailyLessonsPopupPanel = nullptr;
  engine::GameObject* parentCornerPanel = nullptr;
  engine::GameObject* assignCategoryPanel = nullptr;
  engine::GameObject* assignLevelsPanel = nullptr;
  engine::GameObject* assignDATimePanel = nullptr;
  engine::GameObject* assignLessonsCategoryPanel = nullptr;
  engine::GameObject* assignLessonsLevelPanel = nullptr;
  engine::GameObject* dmListPanel = nullptr;
  engine::GameObject* dmVideoPanel = nullptr;
  engine::GameObject* servicesPanel = nullptr;
  engine::GameObject* popupPanel = nullptr;
  engine::GameObject* messagePanel = nullptr;
  engine::GameObject* MainCamera = nullptr;
  engine::GameObject* eventSystem = nullptr;
  engine::GameObject* mainCanvas = nullptr;
  engine::GameObject* loading = nullptr;
  engine::GameObject* dateFormatTest = nullptr;

  // --- Screen components, collected at start-up.
  HomeManager* _homeManager = nullptr;
  LoginManager* _loginManager = nullptr;
  LibraryManager* _libraryManager = nullptr;
  AssignDailyActivitiesManager* _assignDailyActivitiesManager = nullptr;
  AssignCategoryManager* _assignCategoryManager = nullptr;
  AssignLevelsManager* _assignLevelsManager = nullptr;
  AssignDATimeManager* _assignDaTimeManager = nullptr;
  AssignLessonsCategoryManager* _assignLessonsCategoryManager = nullptr;
  AssignLessonsLevelsManager* _assignLessonsLevelsManager = nullptr;
  CategoryManager* _categoryManager = nullptr;
  ObjectsManager* _objectsManager = nullptr;
  WebSocketsManager* _webSocketsManager = nullptr;

  // Shared by every list shuffle GameManager performs; seeded from the clock.
  static engine::Random rng;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;

  // --- What activity scenes read through ActivityHost.
  int PlayingSetNumber() const override { return setNumber; }
  bool PlayingLevel() const override { return libraryMode; }
  bool PlayingAnimalGame() const override { return animalGameOpen; }
  float ResolutionFactor() const override { return resolutionAdjustFactor; }
  const std::vector<engine::SpritePtr>* Animation(std::string_view name) const override;
  void PlayActivityDoneAudio(int activityIndex) override;
  engine::AudioSource* ClipPlayer() override { return audioSource; }

  // --- Start-up.
  void OpenSplashScreenPanel();
  void InitManagers();
  void InitWebSocketsManager();
  void ResolutionAdjustment();
  void InitSetsUi();
  void SplashScreenFinished();

  // --- Set launch. Returns whether a scene is being loaded for the set.
  bool OpenSet(int setId);
  void DeactivateCam() override;
  void OpenLevelMap();
  void CloseLevelMap();
  void OpenSetGroup();
  // Whether an activity or lesson scene is loading or open and not yet asked to unload.
  bool SetSceneBusy() const;

  // --- Play modes and the return from a set.
  void OpenSetSingleMode(int setId, const std::string& typeCategory);
  void OpenSetLibraryMode(const std::string& typeLevel, const std::string& typeCategory);
  void OpenSetLibrary(const std::string& typeLevel);
  void OpenDailyExercises();
  void OpenSetDailyActivitiesMode();
  void CloseActivitySet(const std::string& sceneName) override;
  void FinishActivitySet(const std::string& sceneName) override;
  std::string LessonCategory(const std::string& sceneName) const override;
  void CloseLesson(const std::string& sceneName) override;
  std::vector<MyFlashcardsOptions> RememberedFlashcards() const override {
    return myFlashcardsSelected;
  }
  void RememberFlashcards(const std::vector<MyFlashcardsOptions>& cards) override;
  void BackFromSetSingleMode();
  void FinishSetSingleMode();
  void BackFromLibraryMode();
  void FinishLibraryMode();
  void FinishDailyActivitiesMode();
  void BackFromDailyActivitiesMode();
  void CloseDailyActivities();
  engine::Routine MovingToDailyActivities();
  // The category menu panel of a category key, or nullptr.
  engine::GameObject* CategoryPanelOf(const std::string& categoryKey) const;

  // --- Panel navigation: low-level panel switches.
  void OpenHomePanel();
  void CloseHomePanel();
  void OpenLibraryPanel();
  void CloseLibraryPanel();
  void OpenParentCornerPanel();
  void CloseParentCornerPanel();
  void OpenAssignCategoryPanel();
  void CloseAssignCategoryPanel();
  void OpenAssignLevelsPanel();
  void CloseAssignLevelsPanel();
  void OpenAssignDATimePanel();
  void CloseAssignDATimePanel();
  void OpenAssignLessonsCategoryPanel();
  void CloseAssignLessonsCategoryPanel();
  void OpenAssignLessonsLevelPanel();
  void CloseAssignLessonsLevelPanel();
  void OpenDMListPanel();
  void CloseDMListPanel();
  void OpenDMVideoPanel();
  void CloseDMVideoPanel();
  void OpenServicesPanel();
  void CloseServicesPanel();
  void OpenAssignDailyActivitiesPanel();
  void CloseAssignDailyActivitiesPanel();
  void CloseAssignDailyLessonsPanel();
  void OpenHome();
  // Every screen of the shell off (home, the library, the parents' corner and the screens
  // behind it, the pickers, the category and lesson menus, the video library); the overlays
  // and the splash keep their state. A set opened next shows with nothing of the shell over
  // it, and its return shows its own category menu alone.
  void PutAwayScreens();
  // The one-screen planner that is shown, in any scene, or nullptr.
  AssignDailyActivitiesManager* OpenPlanner() const;

  // --- Panel navigation: chains.
  void OpenLibrary();
  void CloseLibrary();
  void OpenParentsCorner();
  void CloseParentsCorner();
  void OpenServices();
  void CloseServices();
  void OpenDMList();
  void CloseDMList();
  void OpenDMVideo();
  void CloseDMVideo();
  void OpenAssignDailyActivities();
  void CloseAssignDailyActivities();
  void OpenAssignCategory();
  void CloseAssignCategory();
  void OpenAssignLevels();
  void CloseAssignLevels();
  void OpenAssignDATime();
  void CloseAssignDATime();
  void OpenAssignLessonsCategory();
  void CloseAssignLessonsCategory();
  void OpenAssignLessonsLevel();
  void CloseAssignLessonsLevel();
  void OpenResources();
  void CloseResources();

  // --- Category menus.
  void OpenCategoryAlphabetsPanel();
  void CloseCategoryAlphabetsPanel();
  void OpenCategorySpellingsPanel();
  void CloseCategorySpellingsPanel();
  void OpenCategoryPreMathsPanel();
  void CloseCategoryPreMathsPanel();
  void OpenCategoryMathsPanel();
  void CloseCategoryMathsPanel();
  void OpenCategoryIdentifyNounsPanel();
  void CloseCategoryIdentifyNounsPanel();
  void OpenCategoryMemoryPanel();
  void CloseCategoryMemoryPanel();
  void OpenCategoryMatchingPanel();
  void CloseCategoryMatchingPanel();
  void OpenCategoryBodyPartsPanel();
  void CloseCategoryBodyPartsPanel();
  void OpenCategoryTimePanel();
  void CloseCategoryTimePanel();
  void OpenCategoryYesNoPanel();
  void CloseCategoryYesNoPanel();
  void OpenCategorySequencePanel();
  void CloseCategorySequencePanel();
  void OpenCategorySlideshowPanel();
  void CloseCategorySlideshowPanel();
  void OpenCategoryGoodMannersHabitsPanel();
  void CloseCategoryGoodMannersHabitsPanel();
  void OpenCategoryArticulationPanel();
  void CloseCategoryArticulationPanel();
  void OpenCategorySocialNarrativesPanel();
  void CloseCategorySocialNarrativesPanel();
  void OpenCategorySpinnersPanel();
  // The library's spinners tile: the menu in the library's place, and back to the library.
  void OpenCategorySpinnersPanelFromLibrary();
  void CloseCategorySpinnersPanel();
  // A lesson menu shown in place of the screen it is opened from, which it remembers.
  void OpenLessonMenu(engine::GameObject* menu, engine::GameObject* from);
  // The menu off and the screen it was opened from on; `usual` when it was not opened through
  // OpenLessonMenu.
  void CloseLessonMenu(engine::GameObject* menu, engine::GameObject* usual);

  // --- Video library and other switches.
  void ShowCategories();
  void BackToCategories();
  // A category tile of the video library: the category's list, fetched anew.
  void OpenVideoCategory(const std::string& category);
  // The video library's categories closed: home again.
  // The video library's categories, opened from the library's lessons tab.
  void OpenVideoLibrary();
  void CloseVideoLibrary();

  // --- Animal games, opened from the level map. They play in no mode, so they show no finish
  // panel, are not recorded as done (their numbers are alphabet set IDs too) and return to the
  // level map.
  bool animalGameOpen = false;  // an animal game is loading or open
  // Opens animal game 1-108 (its number becomes setNumber); a number or scene that does not
  // load opens nothing and leaves the map as it was.
  void OpenAnimalGame(int number);
  // The return from an animal game: the level map again.
  void BackFromAnimalGame();
  void OpenMessagePanel();
  // Sends "_State:<stateName>" and keeps it in the mirroring component.
  void AnnounceState(const std::string& stateName);

  // --- Speech, feedback sounds and preloaded animations.
  // Takes a text-to-speech client, binds the four handlers and asks for the voices.
  void UseTextToSpeech(std::unique_ptr<engine::TextToSpeech> client);
  void GetVoices();
  void FillVoicesList();
  void VoiceSelected(int index);
  // Speaks a text with the chosen voice; an empty text or no voice says nothing.
  void SpeechSynthesis(const std::string& content) override;
  void StopSpeech() override;
  void LoadAudios();
  void PlayActivityWinAudio() override;
  void PlaySetWinAudio() override;
  void PlayWrongAudio() override;
  void PlayActivity1DoneAudio();
  void PlayActivity2DoneAudio();
  void PlayActivity3DoneAudio();
  void PlayActivity4DoneAudio();
  void PlayActivity5DoneAudio();
  void PlayActivity6DoneAudio();
  void PlayButtonClickAudio() {}
  engine::Routine DownloadAnimationSprites();
  engine::Routine DownloadAlphabetsAnimSprites();
  void ShowLoading();
  void HideLoading();
  // A preloaded frame list by animation name, or nullptr.
  std::vector<engine::SpritePtr>* AnimationByName(std::string_view name);
  // The frame slot of a letter ("a" to "z", ASCII case ignored) and frame 0-24; nullptr for
  // any other name, an empty slot or a letter preload not yet run.
  engine::SpritePtr LetterFrame(std::string_view letter, int frame) const override;
  const std::vector<char>& Alphabets() const override { return alphabets; }

  // --- Daily plan drawing.
  void AssignDailyExercises();
  void AddToLevelsSelected();
  void AddToParentAssignSets();
  int GetRandomSetFromLevel(const std::string& levelType);
  // Whether a set can be played: a scene plays its ID and that scene is there to load.
  // Plans are drawn from such sets only.
  bool SetPlays(int setId) const;
  void AssignDailyLessons();
  // Shuffles a list in place with the class-wide generator (Fisher-Yates from the end).
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n > 1) {
      const std::size_t j = static_cast<std::size_t>(rng.Range(static_cast<int>(n)));
      --n;
      std::swap(list[j], list[n]);
    }
  }
  // Not white space: the test used when keywords are normalised.
  static bool IsNotWhiteSpace(char c);
  // A keyword lower-cased (ASCII) with its white space removed.
  static std::string NormaliseKeyword(const std::string& keyword);

  // --- Lessons. An opener loads its lesson scene over the shell; the scene calls the closer
  // with its own scene name when it ends, and the closer runs once. A launch while a set or
  // lesson scene is loading or open is ignored, and a lesson scene that does not load takes
  // its closer's path at once, so the menu it came from is usable again.
  void OpenSlideshow(const std::string& category);
  void CloseSlideshow(const std::string& sceneName);
  void OpenGoodMannersHabits(const std::string& category);
  void CloseGoodMannersHabits(const std::string& sceneName);
  void OpenSocialNarratives(const std::string& category);
  void CloseSocialNarratives(const std::string& sceneName);
  void OpenArticulation(const std::string& category);
  void CloseArticulation(const std::string& sceneName);
  void OpenSpinners(const std::string& category);
  void CloseSpinners(const std::string& sceneName);
  void OpenAffirmations();
  void CloseAffirmations(const std::string& sceneName);
  void OpenPositiveQuotes();
  void ClosePositiveQuotes(const std::string& sceneName);
  void OpenMyFlashcards();
  void CloseMyFlashcards(const std::string& sceneName);
  // The assigned daily lesson: its keyword (white space removed, case kept) picks a
  // slideshow or good-manners level; any other keyword opens nothing.
  void OpenDailyLessons();
  void CloseDailyLessons();
  engine::Routine MovingToDailyLessons();

  // --- Stored file. A save that fails is logged, tried again at the next save point and, the
  // first time in a run, told to the caregiver in the popup "NotSaved". A stored file that
  // cannot be read at start-up is kept aside, and the caregiver is told in the popup
  // "NotRead" that progress starts afresh, once for that file.
  void SaveData();
  void LoadData();
  void FirstLoadSave();
  // The stored file's path in the data folder.
  std::filesystem::path PlayerFile();

  // --- Backend client. Requests go to the backendUrl setting and are awaited in routines on
  // the main thread; the HTTP client keeps TLS verified, times every request out and never
  // logs a body. No line of this client logs an e-mail address or a password.
  // The method of a request; the member's name is the HTTP method.
  enum class RequestType { GET = 0, POST = 1, PUT = 2, PATCH = 3 };
  // An unsent request for the full address `path` with the JSON content header and, when
  // given, the body text.
  static engine::HttpRequest CreateRequest(const std::string& path, RequestType type,
                                           std::optional<std::string> body = std::nullopt);
  // The same with a record's JSON (fields by name, in declaration order) as the body.
  template <engine::DescribedRecord T>
  static engine::HttpRequest CreateRequest(const std::string& path, RequestType type,
                                           const T& data) {
    // Text that is not valid UTF-8 is sent with replacement characters, never thrown on.
    return CreateRequest(
        path, type,
        engine::ToJsonValue(data).dump(-1, ' ', false, engine::Json::error_handler_t::replace));
  }
  // Sets one more header on a request.
  static void AttachHeader(engine::HttpRequest& request, const std::string& key,
                           const std::string& value);
  // The backend base address followed by a path of the endpoint table.
  std::string BackendAddress(std::string_view path);
  // Sends a request; the reply arrives on a later frame (a failed transfer: not succeeded).
  engine::AsyncPtr<engine::HttpResponse> SendRequest(engine::HttpRequest request);
  // The silent login with stored credentials; its replies arrive in later frames.
  void LoginRequest(const std::string& email, const std::string& password);
  // Looks up the app record of an account after the silent login; a record found is
  // synchronised.
  void LumoraUserGetRequest(int userId);
  // Reconciles the done list with the server's copy of record `id`: an empty local list takes
  // the server's, then the local list is uploaded whole.
  void SyncProgress(int id);
  // Uploads the done list text to record `id`; the reply is not read.
  void LumoraUserPatchDoneProgressRequest(int id, const std::string& doneSetIds);
  // Deletes the account itself; on success logs out and shows "AccountDeleted".
  void CorvantaAccountDeleteRequest(int corvantaUserId);
  // An interactive login or registration has begun: replies to a silent login still in
  // flight are dropped from here on.
  void BeginInteractiveLogin() { ++loginGeneration_; }

  // --- Overlay panels and popups: the panel on, its backdrop fading in over 0.5 s and its
  // card sliding in over 0.25 s; closing slides and fades out and switches it off 0.5 s later.
  void OpenOverlay(engine::GameObject* panel);
  void CloseOverlay(engine::GameObject* panel, std::function<void()> whenClosed = {});
  void OpenMenu();
  void CloseMenu();
  void OpenLogin();
  void CloseLogin();
  void OpenRegister();
  void CloseRegister();
  void OpenForgotPassword();
  void CloseForgotPassword();
  void OpenHowToUseThisApp();
  void CloseHowToUseThisApp();
  void OpenParentLock();
  void CloseParentLock();
  void OpenPopupPanel(const std::string& panelInfo);
  void ClosePopupPanel(const std::string& panelInfo);
  void OpenAddDailyActivitiesPopupPanel();
  void CloseAddDailyActivitiesPopupPanel();
  void OpenAddDailyLessonsPopupPanel();
  void CloseAddDailyLessonsPopupPanel();
  void OpenAssignDailyExercisesPopupPanel();
  void CloseAssignDailyActivitiesPopupPanel(const std::string& panelInfo);
  void OpenAssignDailyLessonsPopupPanel();
  void CloseAssignDailyLessonsPopupPanel(const std::string& panelInfo);
  void LoginToRegister();
  void RegisterToLogin();
  void MenuRefresh();
  void MenuLoginLogout();
  void ActionAssignDailyActivitiesPopupPanel(const std::string& panelInfo);
  void ActionAssignDailyLessonsPopupPanel(const std::string& panelInfo);
  void ParentalLockPassed();
  // Opens an address in the system browser.
  void OpenWebsite(const std::string& url);
  // The account deletion after the gate (its requests come with the backend client).
  void LumoraAccountDeleteRequest();

  // --- Progress and level counters.
  void SetDone(int setId) override;
  void AddSetsCountToLevels(int setId);
  void MarkDoneSets();
  void GetDoneSetsCountForLevels();
  int CountAlphabetsDone() const;
  int CountSpellingsDone() const;
  int CountPreMathsDone() const;
  int CountMathsDone() const;
  int CountIdentifyNounsDone() const;
  int CountMemoryDone() const;
  int CountMatchingDone() const;
  int CountBodyPartsDone() const;
  int CountTimeDone() const;
  int CountYesNoDone() const;
  int CountSequenceDone() const;
  // The Done and Tot counters of a level by index into kLevels.
  int& DoneCounter(std::size_t levelIndex) { return levelCounters.Done(levelIndex); }
  int& TotCounter(std::size_t levelIndex) { return levelCounters.Tot(levelIndex); }
  int DoneCounter(std::size_t levelIndex) const { return levelCounters.Done(levelIndex); }
  int TotCounter(std::size_t levelIndex) const { return levelCounters.Tot(levelIndex); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  // The sum of the Done counters of a category's levels.
  int CountCategoryDone(std::string_view category) const;
  void ShowPanel(engine::GameObject* panel, bool on);
  void SwapPanels(engine::GameObject* off, engine::GameObject* on);
  // The return steps shared by leaving and finishing a set: camera, canvas, event system.
  void ShowShell();
  // A level's list by key: the last matching entry, or nullptr.
  std::vector<int>* LevelSets(const std::string& typeLevel);
  // Sends a mirroring text, if the component is there.
  void Send(const std::string& text);
  // The shared pattern of the exercise category menus.
  void OpenCategory(engine::GameObject* panel, const std::string& name);
  void CloseCategory(engine::GameObject* panel, const std::string& name);
  engine::Routine AssignDailyActivitiesPanelLater();
  engine::Routine MessagePanelOff();
  engine::Routine OverlayOff(engine::GameObject* panel, std::function<void()> whenClosed);
  // The daily popups' picker steps, by key: the picker's MoveInUI, then (confirming a
  // "Previous..." key) its Reassign.
  void PickerStep(const std::string& panelInfo, bool reassign);
  void PlayOneShot(const engine::AudioClipPtr& clip);
  void SpeechArrived(int request, const engine::AudioClipPtr& clip);
  void SlideHomeMenuButtonIn();
  engine::Routine SilentLogin(std::string email, std::string password);
  engine::Routine RecordLookup(int userId);
  engine::Routine UploadDoneList(int id, std::string doneSetIds);
  engine::Routine DeleteAccountSteps();
  engine::Routine DeleteClient(int accountId);

  // The scene of the set being opened or played, until it is asked to unload.
  std::string openSetScene_;
  // Each open lesson menu with the screen it was opened from.
  std::vector<std::pair<engine::GameObject*, engine::GameObject*>> lessonMenuFrom_;
  // Counts interactive logins; a silent login's replies count only while it is unchanged.
  int loginGeneration_ = 0;
  // Whether this run has told that progress cannot be saved.
  bool saveFailureTold_ = false;
  // Whether the last LoadData met a stored file it could not read that no earlier read had
  // kept aside as it is.
  bool storedFileUnreadable_ = false;
  // Shows the information popup with the key once the shell is in front (no set or lesson
  // open, no splash) and no other information popup is up.
  engine::Routine TellCaregiver(std::string key);
  // Loads a lesson scene as the one open scene; when it does not load, close runs.
  void LoadLesson(const std::string& scene, void (GameManager::*close)(const std::string&));
  // Whether a lesson closer acts: its scene is the one being opened, or it is loaded.
  bool LessonCloses(const std::string& sceneName);
  // The steps every closer begins with: camera and event system on, the scene unloaded.
  void LeaveLesson(const std::string& sceneName);
  // Back to the lesson's menu, or in the daily lesson to the library (leaving the mode).
  void ReturnFromLesson(engine::GameObject* menu);
  // Back to the parents' corner with the main canvas on.
  void ReturnToParentCorner();
};

}  // namespace lumora
