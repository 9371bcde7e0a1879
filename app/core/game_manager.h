/*
 * Joins the app's services into one component and gives the rest of the program a single object to
 * talk to. A call enters here or through one of the two host interfaces, is passed to the service
 * that owns the matter, and that service uses its reference to the manager to reach the others.
 * State lives in the services; the fields here are mostly references to it, so a change made on
 * either side is seen on both. The order of declarations matters, because those references are
 * bound while the object is being built.
 */
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/activities/common/lesson_host.h"
#include "app/activities/common/levels.h"
#include "app/core/account_service.h"
#include "app/core/lesson_launcher.h"
#include "app/core/media_speech.h"
#include "app/core/panel_navigation.h"
#include "app/core/play_session.h"
#include "app/core/progress.h"
#include "app/mirror/mirror_host.h"

namespace lumora {

// The one central controller of the app: a component of the main scene that lives as long as
// the app. Its state and operations belong to six services it owns (play modes and set launch,
// progress and saving, panel navigation, media and speech, account and backend, lessons); each
// name the app has always used stays here as a one-line forward into its service, a field as a
// reference to the service's own.
class GameManager : public LessonHost, public MirrorHost {
 private:
  // Friendship lets the services use the private forwards and references at the end of the class,
  // which is how one service can call an inner step of another without that step being public.
  friend class PlaySession;
  friend class Progress;
  friend class PanelNavigation;
  friend class MediaSpeech;
  friend class AccountService;
  friend class LessonLauncher;
  // Members are built in the order they are declared, so the services come first and the
  // references below bind to finished objects. While a service is being built the manager itself
  // is not complete: its constructor may keep the address, as AccountService does, but must not
  // use names declared further down.
  PlaySession play_{*this};
  Progress progress_{*this};
  PanelNavigation nav_{*this};
  MediaSpeech media_{*this};
  AccountService account_{*this};
  LessonLauncher lessons_{*this};

 public:
  // The services, each owning its share of the state; the names below refer into them.
  PlaySession& play() { return play_; }
  // Returned by reference, so what a caller changes is the manager's own service. FindServices
  // takes the addresses of these results, which stay valid for as long as the manager lives.
  Progress& progress() { return progress_; }
  PanelNavigation& navigation() { return nav_; }
  MediaSpeech& media() { return media_; }
  AccountService& account() { return account_; }
  LessonLauncher& lessons() { return lessons_; }

  // --- Play modes: independent flags, tested daily, level, single when a set ends.
  bool& singleSetMode = play_.singleSetMode;
  // A reference and not a copy: setting it here sets the flag in PlaySession, so there is nothing
  // to keep in step. Reference members also mean that one manager cannot be assigned to another.
  bool& libraryMode = play_.libraryMode;
  bool& _dailyExercisesMode = play_._dailyExercisesMode;
  bool& _dailyLessonsMode = play_._dailyLessonsMode;

  // --- Set being played and level play.
  int& setNumber = play_.setNumber;
  std::string& gamesLevel = play_.gamesLevel;
  std::string& currentCategory = play_.currentCategory;
  // A reference to the service's pointer, so assigning to it makes the service look at another
  // list, while changing through it edits the list itself. It is a raw pointer and keeps nothing
  // alive.
  std::vector<int>*& currentLibrarySets = play_.currentLibrarySets;
  int& librarySetIndex = play_.librarySetIndex;

  // --- Progress: the done list and a done and total counter per level.
  std::vector<int>& doneSetIds = progress_.doneSetIds;
  // Must stay above the named counters, since their initialisers call it. Moved below them, they
  // would be bound through a reference that is not yet set.
  LevelCounters& levelCounters = progress_.levelCounters;
  // Each named counter is bound once, when the manager is built, to the int that LevelCounters
  // returns for its key. Adding one to alSpotAlphabetLowercaseDone therefore changes what
  // Done("alSpotAlphabetLowercase") gives. The ints must keep their addresses for as long as the
  // manager lives; storage that moved when it grew would leave these references dangling.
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
  // The key is plain text that the compiler does not compare with the field's name. When a line is
  // copied for a new level, the field name, the key and the choice of Tot or Done all have to be
  // changed, or two names end up sharing one counter.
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
  // The totals of whole categories are separate ints in Progress, not sums worked out here from
  // the level counters. Describe lists them under these same names, and the Count...Done methods
  // give the matching done figures.
  int& totalAlphabetsSets = progress_.totalAlphabetsSets;
  int& totalSpellingsSets = progress_.totalSpellingsSets;
  int& totalIdentifyNounsSets = progress_.totalIdentifyNounsSets;
  int& totalPreMathsSets = progress_.totalPreMathsSets;
  int& totalMathsSets = progress_.totalMathsSets;
  int& totalMemorySets = progress_.totalMemorySets;
  int& totalMatchingSets = progress_.totalMatchingSets;
  int& totalBodyPartsSets = progress_.totalBodyPartsSets;
  int& totalTimeSets = progress_.totalTimeSets;
  int& totalYesNoSets = progress_.totalYesNoSets;
  int& totalSequenceSets = progress_.totalSequenceSets;

  // --- Daily plan.
  std::vector<int>& parentAssignedSetIds = progress_.parentAssignedSetIds;
  // The references from here to the end of the group belong to Progress like the counters above,
  // so the plan has one copy whichever name is used to change it.
  std::string& parentAssignedLessonLevel = progress_.parentAssignedLessonLevel;
  int& assignedCategoryIndex = progress_.assignedCategoryIndex;
  int& assignedLessonsCategoryIndex = progress_.assignedLessonsCategoryIndex;
  bool& categorySelected = progress_.categorySelected;
  bool& categoryLessonsSelected = progress_.categoryLessonsSelected;
  std::vector<int>& assignedLevelsIndices = progress_.assignedLevelsIndices;
  int& assignedLessonsLevelsIndex = progress_.assignedLessonsLevelsIndex;
  int& assignedTimeIndex = progress_.assignedTimeIndex;
  std::string& _dailyExercisesDoneDate = progress_._dailyExercisesDoneDate;
  std::string& _dailyLessonsDoneDate = progress_._dailyLessonsDoneDate;
  int& dailyActivitiesDoneIndex = progress_.dailyActivitiesDoneIndex;
  std::vector<std::string>& levelsSelected = progress_.levelsSelected;
  std::string& lessonsLevelSelected = progress_.lessonsLevelSelected;
  bool& addDailyActivitiesPopupOpen = progress_.addDailyActivitiesPopupOpen;

  // --- Lesson category strings: "" while their lesson is not open.
  std::string& slideshowCategory = lessons_.slideshowCategory;
  std::string& goodMannersHabitsCategory = lessons_.goodMannersHabitsCategory;
  std::string& articulationCategory = lessons_.articulationCategory;
  std::string& spinnerCategory = lessons_.spinnerCategory;
  std::string& socialNarrative = lessons_.socialNarrative;

  // --- Account.
  bool& userLoggedIn = account_.userLoggedIn;
  // The flag above and this account are two separate values. AccountService sets both after a
  // login and clears both on logout, and other code that changes one has to change the other too.
  // Test for a value before reading it, and test again after a wait in a routine, because a logout
  // can happen in between.
  std::optional<User>& currentUser = account_.currentUser;
  // Emptied on logout before the data is saved. It is separate from currentUser: a refused silent
  // login leaves these credentials as they are.
  LoginData& currentLoginData = account_.currentLoginData;

  // --- Library screen: "Exercises" or "Lessons".
  std::string& lessonsOrExercisesSelected = nav_.lessonsOrExercisesSelected;

  // --- Video library, playlist and demonstration videos.
  bool& categoryChanged = nav_.categoryChanged;
  std::string& selectedCategory = nav_.selectedCategory;
  int& selectedObjectIndex = nav_.selectedObjectIndex;
  // An absent list and an empty list are different states here, so test for a value before
  // looping. The entries are shared pointers: an object placed in both this list and the playlist
  // stays alive until neither holds it.
  std::optional<std::vector<std::shared_ptr<ObjectModel>>>& categoryObjects = nav_.categoryObjects;
  std::optional<std::vector<std::shared_ptr<ObjectModel>>>& playlistObjects = nav_.playlistObjects;
  std::string& dmVideo = nav_.dmVideo;

  // --- Flashcards: the caregiver's selection, stored; never absent.
  std::vector<MyFlashcardsOptions>& myFlashcardsSelected = progress_.myFlashcardsSelected;

  // --- What the next popup or gate is for.
  std::string& _assignDailyExercisesPopupInfo = nav_._assignDailyExercisesPopupInfo;
  std::string& _assignDailyLessonsPopupInfo = nav_._assignDailyLessonsPopupInfo;
  std::string& parentLockInfo = nav_.parentLockInfo;
  // AccountService writes the key here and then opens the popup with the same text, so the stored
  // key and the one passed along agree.
  std::string& popupInfo = nav_.popupInfo;

  // --- Preloaded media and speech.
  std::vector<engine::SpritePtr>& alphabetAnimSprites = media_.alphabetAnimSprites;
  // The preloaded frames arrive one by one over many frames of the app, so a list read early can
  // be empty or partly filled. Frames that fail to load are skipped, so a finished list can also
  // be shorter than its animation's frame count.
  std::vector<engine::SpritePtr>& animationSprites = media_.animationSprites;
  std::vector<engine::SpritePtr>& cardFlipAnimation = media_.cardFlipAnimation;
  std::vector<engine::SpritePtr>& cheetahIdleAnimation = media_.cheetahIdleAnimation;
  std::vector<engine::SpritePtr>& clickOptionAnimation = media_.clickOptionAnimation;
  std::vector<engine::SpritePtr>& dragFromBottomAnimation = media_.dragFromBottomAnimation;
  std::vector<engine::SpritePtr>& dragObjectAnimation = media_.dragObjectAnimation;
  std::vector<engine::SpritePtr>& elephantIdleAnimation = media_.elephantIdleAnimation;
  std::vector<engine::SpritePtr>& gorillaIdleAnimation = media_.gorillaIdleAnimation;
  std::vector<engine::SpritePtr>& lineDrawAnimation = media_.lineDrawAnimation;
  std::vector<engine::SpritePtr>& owlIdleAnimation = media_.owlIdleAnimation;
  std::vector<engine::SpritePtr>& penguinWaveAnimation = media_.penguinWaveAnimation;
  std::vector<engine::SpritePtr>& penguinHappyAnimation = media_.penguinHappyAnimation;
  std::vector<engine::SpritePtr>& penguinJumpAnimation = media_.penguinJumpAnimation;
  std::vector<engine::SpritePtr>& penguinSadAnimation = media_.penguinSadAnimation;
  std::vector<engine::SpritePtr>& snakeIdleAnimation = media_.snakeIdleAnimation;
  std::vector<engine::SpritePtr>& turtleThumbsUpAnimation = media_.turtleThumbsUpAnimation;
  std::vector<engine::SpritePtr>& yakIdleAnimation = media_.yakIdleAnimation;
  // FramePreloads sets a loaded flag only when it has gone through its whole list. It stays unset
  // when the locations cannot be resolved, so code that waits for it needs another way to go on.
  bool& downloadedAnimations = media_.downloadedAnimations;
  bool& alphabetsAnimLoaded = media_.alphabetsAnimLoaded;
  // The order of the letters decides where their frames are stored. LetterFrame counts from 'a',
  // so this list has to run from a to z without gaps: 'c' then owns slots 50 to 74. A missing
  // letter would shift the frames of those after it.
  std::vector<char>& alphabets = media_.alphabets;
  int& counter = media_.counter;
  // Taken from the manager's own object in Start. ClipPlayer hands out the same pointer, so a
  // caller that asks before Start does not get the component yet.
  engine::AudioSource*& audioSource = media_.audioSource;
  engine::AudioClipPtr& activityWin = media_.activityWin;
  engine::AudioClipPtr& setWin = media_.setWin;
  engine::AudioClipPtr& wrong = media_.wrong;
  engine::AudioClipPtr& amazing = media_.amazing;
  engine::AudioClipPtr& excellent = media_.excellent;
  engine::AudioClipPtr& good = media_.good;
  engine::AudioClipPtr& nice = media_.nice;
  engine::AudioClipPtr& wellDone = media_.wellDone;
  engine::AudioClipPtr& wow = media_.wow;
  // The service owns the client, and assigning a new one destroys the old. Use UseTextToSpeech to
  // replace it, because that also binds the handlers and asks for the voices; a client put here
  // directly would have neither.
  std::unique_ptr<engine::TextToSpeech>& _gcTextToSpeech = media_._gcTextToSpeech;
  std::vector<engine::Voice>& _voices = media_._voices;
  // Can be absent, so test it before use.
  std::optional<engine::Voice>& _currentVoice = media_._currentVoice;

  // --- Layout: screen aspect divided by 16:9, computed once at start-up.
  float resolutionAdjustFactor = 1.0f;

  // --- Scene-supplied lists and sprites (never written by code).
  std::vector<StructSetsAll>& setsAll = progress_.setsAll;
  // An entry gives a name and a frame count. FramePreloads turns a name x with a count of 3 into
  // requests for the sprites x1, x2 and x3, so the name must match the sprite names without their
  // number.
  std::vector<AnimationList>& _animationList = media_._animationList;
  std::vector<LevelSetsInfo>& levelSetsInfoList = progress_.levelSetsInfoList;
  std::vector<CategoryLevelsInfo>& categoryLevelsInfoList = progress_.categoryLevelsInfoList;
  std::vector<CategoryLevelsInfo>& lessonsCategoryLevelsInfoList =
      progress_.lessonsCategoryLevelsInfoList;
  std::vector<TimeInfo>& assignTimeInfoList = progress_.assignTimeInfoList;
  std::vector<CategoryModel>& categories = nav_.categories;
  engine::SpritePtr& bgSetOpen = progress_.bgSetOpen;

  // --- Panels of the main scene.
  engine::GameObject*& splashScreenPanel = nav_.splashScreenPanel;
  // These are references to pointers: assigning one makes PanelNavigation use another object. The
  // scene supplies them through the fields in Describe, so a new panel needs its pointer in the
  // service, its reference here and its line there. Nothing here owns the objects.
  engine::GameObject*& categoryPanel = nav_.categoryPanel;
  engine::GameObject*& objectsPanel = nav_.objectsPanel;
  engine::GameObject*& howToUsePanel = nav_.howToUsePanel;
  engine::GameObject*& loginPanel = nav_.loginPanel;
  engine::GameObject*& forgotPasswordPanel = nav_.forgotPasswordPanel;
  engine::GameObject*& registerPanel = nav_.registerPanel;
  engine::GameObject*& menuPanel = nav_.menuPanel;
  engine::GameObject*& levelPanel = nav_.levelPanel;
  engine::GameObject*& parentLockPanel = nav_.parentLockPanel;
  engine::GameObject*& homePanel = nav_.homePanel;
  engine::GameObject*& libraryPanel = nav_.libraryPanel;
  engine::GameObject*& assignDailyActivitiesPanel = nav_.assignDailyActivitiesPanel;
  engine::GameObject*& assignDailyExercisesPopupPanel = nav_.assignDailyExercisesPopupPanel;
  engine::GameObject*& assignDailyLessonsPopupPanel = nav_.assignDailyLessonsPopupPanel;
  engine::GameObject*& categoryAlphabetsPanel = nav_.categoryAlphabetsPanel;
  engine::GameObject*& categorySpellingsPanel = nav_.categorySpellingsPanel;
  engine::GameObject*& categoryPreMathsPanel = nav_.categoryPreMathsPanel;
  engine::GameObject*& categoryMathsPanel = nav_.categoryMathsPanel;
  engine::GameObject*& categoryIdentifyNounsPanel = nav_.categoryIdentifyNounsPanel;
  engine::GameObject*& categoryMemoryPanel = nav_.categoryMemoryPanel;
  engine::GameObject*& categoryMatchingPanel = nav_.categoryMatchingPanel;
  engine::GameObject*& categoryBodyPartsPanel = nav_.categoryBodyPartsPanel;
  engine::GameObject*& categoryTimePanel = nav_.categoryTimePanel;
  engine::GameObject*& categoryYesNoPanel = nav_.categoryYesNoPanel;
  engine::GameObject*& categorySequencePanel = nav_.categorySequencePanel;
  engine::GameObject*& categorySlideShowPanel = nav_.categorySlideShowPanel;
  engine::GameObject*& categoryGoodMannersHabitsPanel = nav_.categoryGoodMannersHabitsPanel;
  engine::GameObject*& categoryArticulationPanel = nav_.categoryArticulationPanel;
  engine::GameObject*& categorySocialNarrativesPanel = nav_.categorySocialNarrativesPanel;
  engine::GameObject*& categorySpinnersPanel = nav_.categorySpinnersPanel;
  engine::GameObject*& addDailyActivitiesPopupPanel = nav_.addDailyActivitiesPopupPanel;
  engine::GameObject*& addDailyLessonsPopupPanel = nav_.addDailyLessonsPopupPanel;
  engine::GameObject*& parentCornerPanel = nav_.parentCornerPanel;
  engine::GameObject*& assignCategoryPanel = nav_.assignCategoryPanel;
  engine::GameObject*& assignLevelsPanel = nav_.assignLevelsPanel;
  engine::GameObject*& assignDATimePanel = nav_.assignDATimePanel;
  engine::GameObject*& assignLessonsCategoryPanel = nav_.assignLessonsCategoryPanel;
  engine::GameObject*& assignLessonsLevelPanel = nav_.assignLessonsLevelPanel;
  engine::GameObject*& dmListPanel = nav_.dmListPanel;
  engine::GameObject*& dmVideoPanel = nav_.dmVideoPanel;
  engine::GameObject*& servicesPanel = nav_.servicesPanel;
  engine::GameObject*& popupPanel = nav_.popupPanel;
  engine::GameObject*& messagePanel = nav_.messagePanel;
  // This and the following entries are not panels, but they are filled in the same way. The field
  // name in Describe has the same capital letters as the member.
  engine::GameObject*& MainCamera = nav_.MainCamera;
  engine::GameObject*& eventSystem = nav_.eventSystem;
  engine::GameObject*& mainCanvas = nav_.mainCanvas;
  engine::GameObject*& loading = nav_.loading;
  // Optional: Start writes today's stamp into its text component when both the object and the
  // component are there.
  engine::GameObject*& dateFormatTest = nav_.dateFormatTest;

  // --- Screen components, collected at start-up.
  HomeManager*& _homeManager = nav_._homeManager;
  // Unlike the panels, these pointers are not listed in Describe, so a scene cannot supply them;
  // code has to set them. Do not use them before InitManagers has run in Start.
  LoginManager*& _loginManager = nav_._loginManager;
  LibraryManager*& _libraryManager = nav_._libraryManager;
  AssignDailyActivitiesManager*& _assignDailyActivitiesManager = nav_._assignDailyActivitiesManager;
  AssignCategoryManager*& _assignCategoryManager = nav_._assignCategoryManager;
  AssignLevelsManager*& _assignLevelsManager = nav_._assignLevelsManager;
  AssignDATimeManager*& _assignDaTimeManager = nav_._assignDaTimeManager;
  AssignLessonsCategoryManager*& _assignLessonsCategoryManager = nav_._assignLessonsCategoryManager;
  AssignLessonsLevelsManager*& _assignLessonsLevelsManager = nav_._assignLessonsLevelsManager;
  CategoryManager*& _categoryManager = nav_._categoryManager;
  ObjectsManager*& _objectsManager = nav_._objectsManager;
  WebSocketsManager*& _webSocketsManager = nav_._webSocketsManager;

  // One generator for the whole program, not one per manager. Being static, it can be used by the
  // static Shuffle and by the test reset, which puts it back to a fixed seed.
  static inline engine::Random& rng = Progress::rng;

  // Describes references, so a value the engine writes to a field here lands directly in the
  // service that owns it.
  void Describe(engine::Fields& f) override;
  // Makes a few methods callable by text name. Others have to be added there before they can be
  // reached that way.
  void Bind(engine::Methods& m) override;

  // --- What activity scenes read through ActivityHost.
  int PlayingSetNumber() const override { return setNumber; }
  // Answers with libraryMode alone, so it is false in single and daily play. The mode flags are
  // independent, so a false answer does not tell which other mode is on, or whether one is on.
  bool PlayingLevel() const override { return libraryMode; }
  // Ask this before giving the set number a meaning, because an animal game's number can also be
  // the ID of an alphabet set.
  bool PlayingAnimalGame() const override { return animalGameOpen; }
  // Stays at 1 until Start has measured the screen, and is not measured again if the size changes
  // later.
  float ResolutionFactor() const override { return resolutionAdjustFactor; }
  const std::vector<engine::SpritePtr>* Animation(std::string_view name) const override {
    // Hands out a pointer to the service's own list and not a copy, so an activity that keeps it
    // sees frames that arrive later. The const keeps activities from changing the shared list.
    return media_.Animation(name);
  }
  void PlayActivityDoneAudio(int activityIndex) override {
    // Returning a void call is allowed in C++ and does nothing more than the call itself. The
    // forwards use this form whether or not there is a result, so a void method here has no value
    // to look at.
    return media_.PlayActivityDoneAudio(activityIndex);
  }
  engine::AudioSource* ClipPlayer() override { return audioSource; }

  // --- Start-up.
  void OpenSplashScreenPanel() { return nav_.OpenSplashScreenPanel(); }
  // Start calls this after the splash screen is shown and before the stored file is loaded.
  void InitManagers() { return nav_.InitManagers(); }
  void InitWebSocketsManager() { return nav_.InitWebSocketsManager(); }
  void ResolutionAdjustment();
  // Start calls this after the first load, so it works on the stored progress and not on an empty
  // done list.
  void InitSetsUi() { return progress_.InitSetsUi(); }
  void SplashScreenFinished() { return nav_.SplashScreenFinished(); }

  // --- Set launch. Returns whether a scene is being loaded for the set.
  bool OpenSet(int setId) { return play_.OpenSet(setId); }
  // Part of the host interface, like the other overrides in this class, so an activity scene can
  // call it without knowing about GameManager. A change to its signature has to be made in the
  // interface as well.
  void DeactivateCam() override { return play_.DeactivateCam(); }
  void OpenLevelMap() { return nav_.OpenLevelMap(); }
  void CloseLevelMap() { return nav_.CloseLevelMap(); }
  void OpenSetGroup() { return nav_.OpenSetGroup(); }
  bool SetSceneBusy() const override { return play_.SetSceneBusy(); }

  // --- Play modes and the return from a set.
  void OpenSetSingleMode(int setId, const std::string& typeCategory) {
    return play_.OpenSetSingleMode(setId, typeCategory);
  }
  void OpenSetLibraryMode(const std::string& typeLevel, const std::string& typeCategory) {
    return play_.OpenSetLibraryMode(typeLevel, typeCategory);
  }
  void OpenSetLibrary(const std::string& typeLevel) { return play_.OpenSetLibrary(typeLevel); }
  void OpenDailyExercises() { return play_.OpenDailyExercises(); }
  void OpenSetDailyActivitiesMode() { return play_.OpenSetDailyActivitiesMode(); }
  // A set can end in two ways, by closing or by finishing, and the scene passes its own name
  // either way. The mode methods further down come in matching Back and Finish pairs for single,
  // level and daily play.
  void CloseActivitySet(const std::string& sceneName) override {
    return play_.CloseActivitySet(sceneName);
  }
  void FinishActivitySet(const std::string& sceneName) override {
    return play_.FinishActivitySet(sceneName);
  }
  // The string views are borrowed for the length of the call. Code behind it that wants to keep
  // the text or send it later has to make its own string.
  void SendPlayingText(std::string_view className, std::string_view action) override {
    return nav_.SendPlayingText(className, action);
  }
  void SendCoordinateText(std::string_view className, std::string_view lineAction,
                          engine::Vec3 point) override {
    return nav_.SendCoordinateText(className, lineAction, point);
  }
  // Looks through the scenes on each call, so it can find a component that was not there at
  // start-up. The stored _webSocketsManager pointer is not consulted.
  WebSocketsManager* FindWebSocketsManager() override;
  std::string LessonCategory(const std::string& sceneName) const override {
    return lessons_.LessonCategory(sceneName);
  }
  // The general way out for a lesson scene: it passes its own name and does not need to know which
  // of the named closers below belongs to it.
  void CloseLesson(const std::string& sceneName) override {
    return lessons_.CloseLesson(sceneName);
  }
  // Returns a copy. Changing the result changes nothing in the app until the whole list is handed
  // back through RememberFlashcards, so a screen can edit its copy freely and drop it.
  std::vector<MyFlashcardsOptions> RememberedFlashcards() const override;
  void RememberFlashcards(const std::vector<MyFlashcardsOptions>& cards) override {
    return lessons_.RememberFlashcards(cards);
  }
  void BackFromSetSingleMode() { return play_.BackFromSetSingleMode(); }
  void FinishSetSingleMode() { return play_.FinishSetSingleMode(); }
  void BackFromLibraryMode() { return play_.BackFromLibraryMode(); }
  void FinishLibraryMode() { return play_.FinishLibraryMode(); }
  void FinishDailyActivitiesMode() { return play_.FinishDailyActivitiesMode(); }
  void BackFromDailyActivitiesMode() { return play_.BackFromDailyActivitiesMode(); }
  void CloseDailyActivities() { return play_.CloseDailyActivities(); }
  // Gives back a routine for the caller to run with StartRoutine or to await inside another
  // routine, as Start does with the preloads. The steps after a wait happen on later frames, so do
  // not count on them right after the call.
  engine::Routine MovingToDailyActivities() { return play_.MovingToDailyActivities(); }
  // The method is const, yet the object it returns can be changed: const covers the manager's own
  // members and not the scene objects they point to.
  engine::GameObject* CategoryPanelOf(const std::string& categoryKey) const {
    return nav_.CategoryPanelOf(categoryKey);
  }

  // --- Panel navigation: low-level panel switches.
  void OpenHomePanel() { return nav_.OpenHomePanel(); }
  void CloseHomePanel() { return nav_.CloseHomePanel(); }
  // Take care with the endings: OpenLibraryPanel is one of the low-level switches, while
  // OpenLibrary further down is a chain. Both compile in the same place, so the wrong one shows up
  // only on the screen.
  void OpenLibraryPanel() { return nav_.OpenLibraryPanel(); }
  void CloseLibraryPanel() { return nav_.CloseLibraryPanel(); }
  void OpenParentCornerPanel() { return nav_.OpenParentCornerPanel(); }
  void CloseParentCornerPanel() { return nav_.CloseParentCornerPanel(); }
  void OpenAssignCategoryPanel() { return nav_.OpenAssignCategoryPanel(); }
  void CloseAssignCategoryPanel() { return nav_.CloseAssignCategoryPanel(); }
  void OpenAssignLevelsPanel() { return nav_.OpenAssignLevelsPanel(); }
  void CloseAssignLevelsPanel() { return nav_.CloseAssignLevelsPanel(); }
  void OpenAssignDATimePanel() { return nav_.OpenAssignDATimePanel(); }
  void CloseAssignDATimePanel() { return nav_.CloseAssignDATimePanel(); }
  void OpenAssignLessonsCategoryPanel() { return nav_.OpenAssignLessonsCategoryPanel(); }
  void CloseAssignLessonsCategoryPanel() { return nav_.CloseAssignLessonsCategoryPanel(); }
  void OpenAssignLessonsLevelPanel() { return nav_.OpenAssignLessonsLevelPanel(); }
  void CloseAssignLessonsLevelPanel() { return nav_.CloseAssignLessonsLevelPanel(); }
  void OpenDMListPanel() { return nav_.OpenDMListPanel(); }
  void CloseDMListPanel() { return nav_.CloseDMListPanel(); }
  void OpenDMVideoPanel() { return nav_.OpenDMVideoPanel(); }
  void CloseDMVideoPanel() { return nav_.CloseDMVideoPanel(); }
  void OpenServicesPanel() { return nav_.OpenServicesPanel(); }
  void CloseServicesPanel() { return nav_.CloseServicesPanel(); }
  void OpenAssignDailyActivitiesPanel() { return nav_.OpenAssignDailyActivitiesPanel(); }
  void CloseAssignDailyActivitiesPanel() { return nav_.CloseAssignDailyActivitiesPanel(); }
  void CloseAssignDailyLessonsPanel() { return nav_.CloseAssignDailyLessonsPanel(); }
  void OpenHome() { return nav_.OpenHome(); }
  // An override among plain forwards, so it can also be called through a host interface.
  void PutAwayScreens() override { return nav_.PutAwayScreens(); }
  AssignDailyActivitiesManager* OpenPlanner() const { return nav_.OpenPlanner(); }

  // --- Panel navigation: chains.
  void OpenLibrary() override { return nav_.OpenLibrary(); }
  // OpenLibrary and CloseLibrary are the only chains that are overrides. The others can be called
  // only by code that has the GameManager itself.
  void CloseLibrary() override { return nav_.CloseLibrary(); }
  void OpenParentsCorner() { return nav_.OpenParentsCorner(); }
  void CloseParentsCorner() { return nav_.CloseParentsCorner(); }
  void OpenServices() { return nav_.OpenServices(); }
  void CloseServices() { return nav_.CloseServices(); }
  void OpenDMList() { return nav_.OpenDMList(); }
  void CloseDMList() { return nav_.CloseDMList(); }
  void OpenDMVideo() { return nav_.OpenDMVideo(); }
  void CloseDMVideo() { return nav_.CloseDMVideo(); }
  // Also bound by text name in Bind. That handler passes no arguments, so a parameter added here
  // needs a change there.
  void OpenAssignDailyActivities() { return nav_.OpenAssignDailyActivities(); }
  void CloseAssignDailyActivities() { return nav_.CloseAssignDailyActivities(); }
  void OpenAssignCategory() { return nav_.OpenAssignCategory(); }
  void CloseAssignCategory() { return nav_.CloseAssignCategory(); }
  void OpenAssignLevels() { return nav_.OpenAssignLevels(); }
  void CloseAssignLevels() { return nav_.CloseAssignLevels(); }
  void OpenAssignDATime() { return nav_.OpenAssignDATime(); }
  void CloseAssignDATime() { return nav_.CloseAssignDATime(); }
  void OpenAssignLessonsCategory() { return nav_.OpenAssignLessonsCategory(); }
  void CloseAssignLessonsCategory() { return nav_.CloseAssignLessonsCategory(); }
  void OpenAssignLessonsLevel() { return nav_.OpenAssignLessonsLevel(); }
  void CloseAssignLessonsLevel() { return nav_.CloseAssignLessonsLevel(); }
  void OpenResources() { return nav_.OpenResources(); }
  void CloseResources() { return nav_.CloseResources(); }

  // --- Category menus.
  void OpenCategoryAlphabetsPanel() { return nav_.OpenCategoryAlphabetsPanel(); }
  // A category menu has its own pair of methods and its own panel pointer. The private
  // OpenCategory and CloseCategory below take the panel and a name as arguments, so a new category
  // needs a new panel and pair but no new kind of step.
  void CloseCategoryAlphabetsPanel() { return nav_.CloseCategoryAlphabetsPanel(); }
  void OpenCategorySpellingsPanel() { return nav_.OpenCategorySpellingsPanel(); }
  void CloseCategorySpellingsPanel() { return nav_.CloseCategorySpellingsPanel(); }
  void OpenCategoryPreMathsPanel() { return nav_.OpenCategoryPreMathsPanel(); }
  void CloseCategoryPreMathsPanel() { return nav_.CloseCategoryPreMathsPanel(); }
  void OpenCategoryMathsPanel() { return nav_.OpenCategoryMathsPanel(); }
  void CloseCategoryMathsPanel() { return nav_.CloseCategoryMathsPanel(); }
  void OpenCategoryIdentifyNounsPanel() { return nav_.OpenCategoryIdentifyNounsPanel(); }
  void CloseCategoryIdentifyNounsPanel() { return nav_.CloseCategoryIdentifyNounsPanel(); }
  void OpenCategoryMemoryPanel() { return nav_.OpenCategoryMemoryPanel(); }
  void CloseCategoryMemoryPanel() { return nav_.CloseCategoryMemoryPanel(); }
  void OpenCategoryMatchingPanel() { return nav_.OpenCategoryMatchingPanel(); }
  void CloseCategoryMatchingPanel() { return nav_.CloseCategoryMatchingPanel(); }
  void OpenCategoryBodyPartsPanel() { return nav_.OpenCategoryBodyPartsPanel(); }
  void CloseCategoryBodyPartsPanel() { return nav_.CloseCategoryBodyPartsPanel(); }
  void OpenCategoryTimePanel() { return nav_.OpenCategoryTimePanel(); }
  void CloseCategoryTimePanel() { return nav_.CloseCategoryTimePanel(); }
  void OpenCategoryYesNoPanel() { return nav_.OpenCategoryYesNoPanel(); }
  void CloseCategoryYesNoPanel() { return nav_.CloseCategoryYesNoPanel(); }
  void OpenCategorySequencePanel() { return nav_.OpenCategorySequencePanel(); }
  void CloseCategorySequencePanel() { return nav_.CloseCategorySequencePanel(); }
  // Spelled with a small s in the middle, while the panel pointer is categorySlideShowPanel. A
  // search for one spelling that minds capitals misses the other.
  void OpenCategorySlideshowPanel() { return nav_.OpenCategorySlideshowPanel(); }
  void CloseCategorySlideshowPanel() { return nav_.CloseCategorySlideshowPanel(); }
  void OpenCategoryGoodMannersHabitsPanel() { return nav_.OpenCategoryGoodMannersHabitsPanel(); }
  void CloseCategoryGoodMannersHabitsPanel() { return nav_.CloseCategoryGoodMannersHabitsPanel(); }
  void OpenCategoryArticulationPanel() { return nav_.OpenCategoryArticulationPanel(); }
  void CloseCategoryArticulationPanel() { return nav_.CloseCategoryArticulationPanel(); }
  void OpenCategorySocialNarrativesPanel() { return nav_.OpenCategorySocialNarrativesPanel(); }
  void CloseCategorySocialNarrativesPanel() { return nav_.CloseCategorySocialNarrativesPanel(); }
  void OpenCategorySpinnersPanel() { return nav_.OpenCategorySpinnersPanel(); }
  // The spinner menu has two openers and one closer, so the closer is not told by its caller where
  // the menu was opened from.
  void OpenCategorySpinnersPanelFromLibrary() {
    return nav_.OpenCategorySpinnersPanelFromLibrary();
  }
  void CloseCategorySpinnersPanel() { return nav_.CloseCategorySpinnersPanel(); }
  // The second panel has a different role in the two calls: from when opening, usual when closing.
  // All the arguments are plain GameObject pointers, so the compiler does not notice when two of
  // them are swapped.
  void OpenLessonMenu(engine::GameObject* menu, engine::GameObject* from) {
    return nav_.OpenLessonMenu(menu, from);
  }
  void CloseLessonMenu(engine::GameObject* menu, engine::GameObject* usual) {
    return nav_.CloseLessonMenu(menu, usual);
  }

  // --- Video library and other switches.
  void ShowCategories() { return nav_.ShowCategories(); }
  void BackToCategories() { return nav_.BackToCategories(); }
  // This and CloseVideoLibrary can also be called by text name through Bind, so they can have
  // callers that a search for the method call does not show.
  void OpenVideoCategory(const std::string& category) { return nav_.OpenVideoCategory(category); }
  void OpenVideoLibrary() { return nav_.OpenVideoLibrary(); }
  void CloseVideoLibrary() { return nav_.CloseVideoLibrary(); }

  // --- Animal games, opened from the level map. They play in no mode, so they show no finish
  // panel, are not recorded as done (their numbers are alphabet set IDs too) and return to the
  // level map.
  bool& animalGameOpen = play_.animalGameOpen;
  // SceneForAnimalGame knows the numbers 1 to 108 and picks the first run whose last number is not
  // below the one given. For 26 it passes the run ending at 24 and takes the one ending at 27,
  // which is AnimalsBasicSet25To27. Numbers outside the range have no scene.
  void OpenAnimalGame(int number) { return play_.OpenAnimalGame(number); }
  void BackFromAnimalGame() { return play_.BackFromAnimalGame(); }
  void OpenMessagePanel() { return nav_.OpenMessagePanel(); }
  void AnnounceState(const std::string& stateName) { return nav_.AnnounceState(stateName); }

  // --- Speech, feedback sounds and preloaded animations.
  // Takes a text-to-speech client, binds the four handlers and asks for the voices.
  void UseTextToSpeech(std::unique_ptr<engine::TextToSpeech> client) {
    // The client is handed over: a unique_ptr cannot be copied, so it is moved here and once more
    // into the service. The caller's pointer is empty afterwards, and the client is from then on
    // reached through _gcTextToSpeech.
    return media_.UseTextToSpeech(std::move(client));
  }
  // The voices are asked for now and arrive on a later frame, so the list is not yet filled when
  // this returns. An index for VoiceSelected makes sense only once they have come.
  void GetVoices() { return media_.GetVoices(); }
  void FillVoicesList() { return media_.FillVoicesList(); }
  void VoiceSelected(int index) { return media_.VoiceSelected(index); }
  // Returning from this call does not mean that the speech is playing. The clip comes back through
  // SpeechArrived, which also receives the number of its request.
  void SpeechSynthesis(const std::string& content) override {
    return media_.SpeechSynthesis(content);
  }
  void StopSpeech() override { return media_.StopSpeech(); }
  void LoadAudios() { return media_.LoadAudios(); }
  void PlayActivityWinAudio() override { return media_.PlayActivityWinAudio(); }
  void PlaySetWinAudio() override { return media_.PlaySetWinAudio(); }
  void PlayWrongAudio() override { return media_.PlayWrongAudio(); }
  // The six numbered methods are plain forwards that need the GameManager. Activity scenes go
  // through PlayActivityDoneAudio, which takes the number as an argument and is part of the host
  // interface.
  void PlayActivity1DoneAudio() { return media_.PlayActivity1DoneAudio(); }
  void PlayActivity2DoneAudio() { return media_.PlayActivity2DoneAudio(); }
  void PlayActivity3DoneAudio() { return media_.PlayActivity3DoneAudio(); }
  void PlayActivity4DoneAudio() { return media_.PlayActivity4DoneAudio(); }
  void PlayActivity5DoneAudio() { return media_.PlayActivity5DoneAudio(); }
  void PlayActivity6DoneAudio() { return media_.PlayActivity6DoneAudio(); }
  void PlayButtonClickAudio() { return media_.PlayButtonClickAudio(); }
  // Start launches this once. FramePreloads appends the frames it loads, so running it again on
  // filled lists would put every frame in twice. The letter preload differs there, because it
  // assigns its slots afresh before filling them.
  engine::Routine DownloadAnimationSprites() { return media_.DownloadAnimationSprites(); }
  engine::Routine DownloadAlphabetsAnimSprites() { return media_.DownloadAlphabetsAnimSprites(); }
  void ShowLoading() { return media_.ShowLoading(); }
  void HideLoading() { return media_.HideLoading(); }
  // The counterpart of Animation that lets the caller change the list. Its signature fits
  // FramePreloads::ListOf, the function that tells the preload where the frames of a name go.
  std::vector<engine::SpritePtr>* AnimationByName(std::string_view name) {
    return media_.AnimationByName(name);
  }
  // Be ready for null. FramePreloads::LetterFrame gives it for text that is not a single letter,
  // for a frame outside 0 to 24 and for a slot that has not been loaded. "Z" and "z" give the same
  // frame.
  engine::SpritePtr LetterFrame(std::string_view letter, int frame) const override {
    return media_.LetterFrame(letter, frame);
  }
  const std::vector<char>& Alphabets() const override { return media_.Alphabets(); }

  // --- Daily plan drawing.
  void AssignDailyExercises() { return progress_.AssignDailyExercises(); }
  void AddToLevelsSelected() { return progress_.AddToLevelsSelected(); }
  void AddToParentAssignSets() { return progress_.AddToParentAssignSets(); }
  int GetRandomSetFromLevel(const std::string& levelType) {
    return progress_.GetRandomSetFromLevel(levelType);
  }
  bool SetPlays(int setId) const { return progress_.SetPlays(setId); }
  void AssignDailyLessons() { return progress_.AssignDailyLessons(); }
  // Reorders the caller's list itself, so copy it first if the old order is still needed. Being a
  // template, the body has to stay in the header, where its callers can see it.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    return Progress::Shuffle(list);
  }
  // This and NormaliseKeyword are static and use no manager state, so they can be called without a
  // manager.
  static bool IsNotWhiteSpace(char c) { return Progress::IsNotWhiteSpace(c); }
  static std::string NormaliseKeyword(const std::string& keyword) {
    return Progress::NormaliseKeyword(keyword);
  }

  // --- Lessons. An opener loads its lesson scene over the shell; the scene calls the closer
  // with its own scene name when it ends, and the closer runs once. A launch while a set or
  // lesson scene is loading or open is ignored, and a lesson scene that does not load takes
  // its closer's path at once, so the menu it came from is usable again.
  void OpenSlideshow(const std::string& category) { return lessons_.OpenSlideshow(category); }
  void CloseSlideshow(const std::string& sceneName) { return lessons_.CloseSlideshow(sceneName); }
  void OpenGoodMannersHabits(const std::string& category) {
    return lessons_.OpenGoodMannersHabits(category);
  }
  void CloseGoodMannersHabits(const std::string& sceneName) {
    return lessons_.CloseGoodMannersHabits(sceneName);
  }
  void OpenSocialNarratives(const std::string& category) {
    return lessons_.OpenSocialNarratives(category);
  }
  void CloseSocialNarratives(const std::string& sceneName) {
    return lessons_.CloseSocialNarratives(sceneName);
  }
  void OpenArticulation(const std::string& category) { return lessons_.OpenArticulation(category); }
  void CloseArticulation(const std::string& sceneName) {
    return lessons_.CloseArticulation(sceneName);
  }
  void OpenSpinners(const std::string& category) { return lessons_.OpenSpinners(category); }
  void CloseSpinners(const std::string& sceneName) { return lessons_.CloseSpinners(sceneName); }
  // Affirmations, positive quotes, flashcards and daily lessons open without a category, so they
  // have no string among the lesson category strings above. The five openers that take a category
  // are the ones with a string there.
  void OpenAffirmations() { return lessons_.OpenAffirmations(); }
  void CloseAffirmations(const std::string& sceneName) {
    return lessons_.CloseAffirmations(sceneName);
  }
  void OpenPositiveQuotes() { return lessons_.OpenPositiveQuotes(); }
  void ClosePositiveQuotes(const std::string& sceneName) {
    return lessons_.ClosePositiveQuotes(sceneName);
  }
  void OpenMyFlashcards() { return lessons_.OpenMyFlashcards(); }
  void CloseMyFlashcards(const std::string& sceneName) {
    return lessons_.CloseMyFlashcards(sceneName);
  }
  void OpenDailyLessons() { return lessons_.OpenDailyLessons(); }
  // Unlike the other lesson closers it takes no scene name, so it cannot be swapped for one of
  // them where a closer is called with the scene's name.
  void CloseDailyLessons() { return lessons_.CloseDailyLessons(); }
  engine::Routine MovingToDailyLessons() { return lessons_.MovingToDailyLessons(); }

  // --- Stored file. A save that fails is logged, tried again at the next save point and, the
  // first time in a run, told to the caregiver in the popup "NotSaved". A stored file that
  // cannot be read at start-up is kept aside, and the caregiver is told in the popup
  // "NotRead" that progress starts afresh, once for that file.
  void SaveData() { return progress_.SaveData(); }
  // Save first if there may be unsaved changes, because loading works from the stored file.
  // RecordLookup does so before it calls SyncProgress, which begins with this load.
  void LoadData() { return progress_.LoadData(); }
  // The start-up form of loading, called once by Start. Later loads use LoadData.
  void FirstLoadSave() { return progress_.FirstLoadSave(); }
  std::filesystem::path PlayerFile() { return progress_.PlayerFile(); }

  // --- Backend client. Requests go to the backendUrl setting and are awaited in routines on
  // the main thread; the HTTP client keeps TLS verified, times every request out and never
  // logs a body. No line of this client logs an e-mail address or a password.
  // The method of a request; the member's name is the HTTP method.
  using RequestType = AccountService::RequestType;
  // Without a body the request has none, which is different from passing an empty string. This
  // overload takes finished text; records go to the template below, which turns them into JSON
  // first.
  static engine::HttpRequest CreateRequest(const std::string& path, RequestType type,
                                           std::optional<std::string> body = std::nullopt) {
    return AccountService::CreateRequest(path, type, body);
  }
  // The constraint limits this overload to described record types, so a plain string goes to the
  // one above and is sent as it is, not turned into JSON again.
  template <engine::DescribedRecord T>
  static engine::HttpRequest CreateRequest(const std::string& path, RequestType type,
                                           const T& data) {
    return AccountService::CreateRequest(path, type, data);
  }
  static void AttachHeader(engine::HttpRequest& request, const std::string& key,
                           const std::string& value) {
    // Changes the caller's request in place, so it has to be called before the request is given to
    // SendRequest. A copy made earlier does not get the header.
    return AccountService::AttachHeader(request, key, value);
  }
  // The slash between base and path is added when the base lacks one, so pass the path without a
  // leading slash: a base ending in "api" and the path "login_client/" give "api/login_client/",
  // while "/login_client/" would put two slashes in.
  std::string BackendAddress(std::string_view path) { return account_.BackendAddress(path); }
  // Returns at once with a handle that has no reply yet. Await it in a routine, then check
  // succeeded() before reading the body; on failure the reason is in value.error.
  engine::AsyncPtr<engine::HttpResponse> SendRequest(engine::HttpRequest request) {
    return account_.SendRequest(request);
  }
  // The routine behind this makes its own copies of both strings, so temporaries may be passed.
  // There is no result to check: a successful login shows later in userLoggedIn and currentUser.
  void LoginRequest(const std::string& email, const std::string& password) {
    return account_.LoginRequest(email, password);
  }
  void LumoraUserGetRequest(int userId) { return account_.LumoraUserGetRequest(userId); }
  // Takes the id of the app record, while LumoraUserGetRequest above takes the id of the account.
  // Both are plain ints, so the compiler cannot tell them apart: for account 7 with record 42, the
  // lookup is given 7 and this is given 42.
  void SyncProgress(int id) { return account_.SyncProgress(id); }
  // Replaces the list on the server with exactly this text. The reply has no effect on local
  // state, so a failed upload is only noted in the log, and the local list remains for a later
  // upload.
  void LumoraUserPatchDoneProgressRequest(int id, const std::string& doneSetIds) {
    return account_.LumoraUserPatchDoneProgressRequest(id, doneSetIds);
  }
  // Takes the account's id, not the record's, and does not touch the app record.
  // LumoraAccountDeleteRequest is the full deletion: it removes the record first and comes to this
  // step only when that has succeeded.
  void CorvantaAccountDeleteRequest(int corvantaUserId) {
    return account_.CorvantaAccountDeleteRequest(corvantaUserId);
  }
  // Call this before the interactive login sends its own request. It raises the counter, say from
  // 0 to 1, and a silent login that started at 0 then drops its reply. Called later, it leaves a
  // gap in which the old reply can still set currentUser.
  void BeginInteractiveLogin() { return account_.BeginInteractiveLogin(); }

  // --- Overlay panels and popups: the panel on, its backdrop fading in over 0.5 s and its
  // card sliding in over 0.25 s; closing slides and fades out and switches it off 0.5 s later.
  void OpenOverlay(engine::GameObject* panel) { return nav_.OpenOverlay(panel); }
  // The callback belongs to a later moment than this call, after the closing animation, so
  // whatever it captures must still exist then. The default is an empty function, meaning that
  // nothing follows the closing.
  void CloseOverlay(engine::GameObject* panel, std::function<void()> whenClosed = {}) {
    return nav_.CloseOverlay(panel, std::move(whenClosed));
  }
  // OpenMenu, CloseMenu, CloseLogin and MenuLoginLogout are the overrides in this group and can be
  // reached through a host interface. OpenLogin is not one of them.
  void OpenMenu() override { return nav_.OpenMenu(); }
  void CloseMenu() override { return nav_.CloseMenu(); }
  void OpenLogin() { return nav_.OpenLogin(); }
  void CloseLogin() override { return nav_.CloseLogin(); }
  void OpenRegister() { return nav_.OpenRegister(); }
  void CloseRegister() { return nav_.CloseRegister(); }
  void OpenForgotPassword() { return nav_.OpenForgotPassword(); }
  void CloseForgotPassword() { return nav_.CloseForgotPassword(); }
  void OpenHowToUseThisApp() { return nav_.OpenHowToUseThisApp(); }
  void CloseHowToUseThisApp() { return nav_.CloseHowToUseThisApp(); }
  void OpenParentLock() { return nav_.OpenParentLock(); }
  void CloseParentLock() { return nav_.CloseParentLock(); }
  // The text is a key that says which message is meant, such as "AccountDeleted", "NotSaved" or
  // "NotRead", and not the words to show. Closing takes a key as well.
  void OpenPopupPanel(const std::string& panelInfo) { return nav_.OpenPopupPanel(panelInfo); }
  void ClosePopupPanel(const std::string& panelInfo) { return nav_.ClosePopupPanel(panelInfo); }
  void OpenAddDailyActivitiesPopupPanel() { return nav_.OpenAddDailyActivitiesPopupPanel(); }
  void CloseAddDailyActivitiesPopupPanel() { return nav_.CloseAddDailyActivitiesPopupPanel(); }
  void OpenAddDailyLessonsPopupPanel() { return nav_.OpenAddDailyLessonsPopupPanel(); }
  void CloseAddDailyLessonsPopupPanel() { return nav_.CloseAddDailyLessonsPopupPanel(); }
  void OpenAssignDailyExercisesPopupPanel() { return nav_.OpenAssignDailyExercisesPopupPanel(); }
  // Take care with the name: the opener just above says Exercises and this closer says Activities,
  // while the lessons popup uses the same word in both. There is no closer with Exercises in its
  // name.
  void CloseAssignDailyActivitiesPopupPanel(const std::string& panelInfo) {
    return nav_.CloseAssignDailyActivitiesPopupPanel(panelInfo);
  }
  void OpenAssignDailyLessonsPopupPanel() { return nav_.OpenAssignDailyLessonsPopupPanel(); }
  void CloseAssignDailyLessonsPopupPanel(const std::string& panelInfo) {
    return nav_.CloseAssignDailyLessonsPopupPanel(panelInfo);
  }
  void LoginToRegister() { return nav_.LoginToRegister(); }
  void RegisterToLogin() { return nav_.RegisterToLogin(); }
  void MenuRefresh() { return nav_.MenuRefresh(); }
  // Does the opposite of the present state, so code that wants only a logout must first check that
  // currentUser is set. DeleteClient does this, because after a logout the same call would open
  // the login panel.
  void MenuLoginLogout() override { return account_.MenuLoginLogout(); }
  void ActionAssignDailyActivitiesPopupPanel(const std::string& panelInfo) {
    return nav_.ActionAssignDailyActivitiesPopupPanel(panelInfo);
  }
  void ActionAssignDailyLessonsPopupPanel(const std::string& panelInfo) {
    return nav_.ActionAssignDailyLessonsPopupPanel(panelInfo);
  }
  // Takes no argument to say what has been unlocked. That is kept in parentLockInfo, which has to
  // be set by the time the lock is passed.
  void ParentalLockPassed() { return nav_.ParentalLockPassed(); }
  void OpenWebsite(const std::string& url) { return nav_.OpenWebsite(url); }
  // Returns before anything is deleted. The steps run as a routine that stops without deleting the
  // account if the record cannot be removed or the user has changed, and a caller gets no result;
  // success shows as a logout followed by a popup.
  void LumoraAccountDeleteRequest() { return account_.LumoraAccountDeleteRequest(); }

  // --- Progress and level counters.
  void SetDone(int setId) override { return progress_.SetDone(setId); }
  // Takes a set ID, not a level index, though both are ints. The counters below are the ones that
  // go by index.
  void AddSetsCountToLevels(int setId) { return progress_.AddSetsCountToLevels(setId); }
  void MarkDoneSets() { return progress_.MarkDoneSets(); }
  void GetDoneSetsCountForLevels() { return progress_.GetDoneSetsCountForLevels(); }
  // These eleven counts match the eleven category totals above one for one. A new category needs
  // both, and a total without its count leaves a screen with nothing to compare it to.
  int CountAlphabetsDone() const { return progress_.CountAlphabetsDone(); }
  int CountSpellingsDone() const { return progress_.CountSpellingsDone(); }
  int CountPreMathsDone() const { return progress_.CountPreMathsDone(); }
  int CountMathsDone() const { return progress_.CountMathsDone(); }
  int CountIdentifyNounsDone() const { return progress_.CountIdentifyNounsDone(); }
  int CountMemoryDone() const { return progress_.CountMemoryDone(); }
  int CountMatchingDone() const { return progress_.CountMatchingDone(); }
  int CountBodyPartsDone() const { return progress_.CountBodyPartsDone(); }
  int CountTimeDone() const { return progress_.CountTimeDone(); }
  int CountYesNoDone() const { return progress_.CountYesNoDone(); }
  int CountSequenceDone() const { return progress_.CountSequenceDone(); }
  // The Done and Tot counters of a level by index into kLevels.
  int& DoneCounter(std::size_t levelIndex) { return levelCounters.Done(levelIndex); }
  // Gives a reference, so the caller can change the counter; Describe uses this to offer the
  // totals as fields. The index must be below kLevels.size(), and it follows the order of kLevels,
  // so reordering that table changes what a fixed index means.
  int& TotCounter(std::size_t levelIndex) { return levelCounters.Tot(levelIndex); }
  // The const versions return a plain copy, so code with a const manager can read the counters but
  // not change them.
  int DoneCounter(std::size_t levelIndex) const { return levelCounters.Done(levelIndex); }
  int TotCounter(std::size_t levelIndex) const { return levelCounters.Tot(levelIndex); }

 protected:
  // Protected, so outside code cannot run the start-up a second time. That matters because the
  // preloads and the stored file's first load are meant to happen once.
  void Awake() override;
  void Start() override;

 private:
  // The general form of the public counts, taking the category as text. It is private, so other
  // code uses the named methods, where a misspelled category would not compile.
  int CountCategoryDone(std::string_view category) const {
    return progress_.CountCategoryDone(category);
  }
  // From here on the forwards are inner steps of the services, kept private so that screens do not
  // call them halfway through a sequence. The services reach them as friends.
  void ShowPanel(engine::GameObject* panel, bool on) { return nav_.ShowPanel(panel, on); }
  void SwapPanels(engine::GameObject* off, engine::GameObject* on) {
    return nav_.SwapPanels(off, on);
  }
  void ShowShell() { return play_.ShowShell(); }
  // Returns a pointer to a list of sets, the same type that currentLibrarySets holds. The caller
  // does not own it and must not delete it.
  std::vector<int>* LevelSets(const std::string& typeLevel) { return play_.LevelSets(typeLevel); }
  void Send(const std::string& text) { return nav_.Send(text); }
  void OpenCategory(engine::GameObject* panel, const std::string& name) {
    return nav_.OpenCategory(panel, name);
  }
  void CloseCategory(engine::GameObject* panel, const std::string& name) {
    return nav_.CloseCategory(panel, name);
  }
  engine::Routine AssignDailyActivitiesPanelLater() {
    return nav_.AssignDailyActivitiesPanelLater();
  }
  engine::Routine MessagePanelOff() { return nav_.MessagePanelOff(); }
  // The callback is taken by value and moved on, so the routine has its own copy to run later and
  // does not depend on the caller's. The panel is a raw pointer and is not kept alive by the wait.
  engine::Routine OverlayOff(engine::GameObject* panel, std::function<void()> whenClosed) {
    return nav_.OverlayOff(panel, std::move(whenClosed));
  }
  void PickerStep(const std::string& panelInfo, bool reassign) {
    return nav_.PickerStep(panelInfo, reassign);
  }
  void PlayOneShot(const engine::AudioClipPtr& clip) { return media_.PlayOneShot(clip); }
  // The request number comes with the clip because speech arrives later than it was asked for, and
  // another request may have been made by then.
  void SpeechArrived(int request, const engine::AudioClipPtr& clip) {
    return media_.SpeechArrived(request, clip);
  }
  void SlideHomeMenuButtonIn() { return nav_.SlideHomeMenuButtonIn(); }
  engine::Routine SilentLogin(std::string email, std::string password) {
    // Both strings are moved along, so passing through here makes no further copy of the password.
    return account_.SilentLogin(std::move(email), std::move(password));
  }
  engine::Routine RecordLookup(int userId) { return account_.RecordLookup(userId); }
  engine::Routine UploadDoneList(int id, std::string doneSetIds) {
    return account_.UploadDoneList(id, std::move(doneSetIds));
  }
  engine::Routine DeleteAccountSteps() { return account_.DeleteAccountSteps(); }
  // Awaited by DeleteAccountSteps as its last step, and also started by itself through
  // CorvantaAccountDeleteRequest. It must therefore check the current user itself and cannot rely
  // on checks made earlier by one of its callers.
  engine::Routine DeleteClient(int accountId) { return account_.DeleteClient(accountId); }

  std::string& openSetScene_ = play_.openSetScene_;
  // Pairs of scene objects held as raw pointers, so an entry does not keep its objects alive.
  std::vector<std::pair<engine::GameObject*, engine::GameObject*>>& lessonMenuFrom_ =
      nav_.lessonMenuFrom_;
  // The same int that BeginInteractiveLogin raises, not a snapshot. A routine that wants to notice
  // a change has to copy it before waiting.
  int& loginGeneration_ = account_.loginGeneration_;
  bool& saveFailureTold_ = progress_.saveFailureTold_;
  bool& storedFileUnreadable_ = progress_.storedFileUnreadable_;
  // The key is taken by value, because the routine can go on after the caller's string is gone.
  engine::Routine TellCaregiver(std::string key) { return progress_.TellCaregiver(std::move(key)); }
  bool LessonCloses(const std::string& sceneName) { return lessons_.LessonCloses(sceneName); }
  void LeaveLesson(const std::string& sceneName) { return lessons_.LeaveLesson(sceneName); }
  void ReturnFromLesson(engine::GameObject* menu) { return lessons_.ReturnFromLesson(menu); }
  void ReturnToParentCorner() { return lessons_.ReturnToParentCorner(); }
};

}  // namespace lumora
