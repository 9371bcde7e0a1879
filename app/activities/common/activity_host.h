#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace lumora::engine {
class AudioSource;
}

namespace lumora {

class WebSocketsManager;

// What an activity scene needs of the app's central controller, and nothing more: the set being
// played and how, feedback and speech, the preloaded frame animations, and the ways out of the
// scene. Lesson scenes need a little more (LessonHost). GameManager implements both; tests give
// a fixture host of their own so that a family runs without the main scene.
class ActivityHost : public engine::Component {
 public:
  // The set ID (or animal game number) the scene was opened for.
  virtual int PlayingSetNumber() const = 0;
  // A level is being played set after set: a won set shows the finish panel.
  virtual bool PlayingLevel() const = 0;
  // An animal game is open: its number is not a set ID and its win is not recorded.
  virtual bool PlayingAnimalGame() const = 0;
  // Screen aspect divided by 16:9, fixed at start-up.
  virtual float ResolutionFactor() const = 0;

  // A preloaded frame animation by name ("penguinWave", "penguinJump", "cardFlip",
  // "clickOption", "dragFromBottom", "dragObject", "lineDraw", ...), shared, never copied;
  // nullptr for a name that is not one.
  virtual const std::vector<engine::SpritePtr>* Animation(std::string_view name) const = 0;
  // Frame k (0-24) of a letter's animation; nullptr for a name that is not one letter a-z or a
  // frame that did not load.
  virtual engine::SpritePtr LetterFrame(std::string_view letter, int frame) const = 0;
  // The app's list of letters (a to z), in the order the letter scenes load their clips.
  virtual const std::vector<char>& Alphabets() const = 0;

  // Feedback clips, one shot each.
  virtual void PlayWrongAudio() = 0;
  virtual void PlayActivityWinAudio() = 0;
  virtual void PlaySetWinAudio() = 0;
  // The praise of the activity just won, by its index: "nice6", "good1", "wellDone4", "wow1",
  // "amazing2", then "excellent4" for any other index.
  virtual void PlayActivityDoneAudio(int activityIndex) = 0;
  // The app's clip player, for scenes that play clips of their own.
  virtual engine::AudioSource* ClipPlayer() = 0;

  // Speech: an empty text, or no voice yet, says nothing.
  virtual void SpeechSynthesis(const std::string& content) = 0;
  virtual void StopSpeech() = 0;

  // The shell's camera gives way to the scene's.
  virtual void DeactivateCam() = 0;
  // A won set joins the done list (once), is counted for its level and saved.
  virtual void SetDone(int setId) = 0;
  // The scene is left early / ended normally: it is unloaded and the shell goes on by mode.
  virtual void CloseActivitySet(const std::string& sceneName) = 0;
  virtual void FinishActivitySet(const std::string& sceneName) = 0;

  // --- Mirroring: what the child did here goes to the peer; without a peer, nowhere.
  // "_Playing:<class>_<action>", e.g. an answer "_Playing:IdentifyFood2_Option1Correct".
  virtual void SendPlayingText(std::string_view className, std::string_view action) = 0;
  // "_Playing:<class>_<lineAction>:<x>,<y>", a line's start or drag point.
  virtual void SendCoordinateText(std::string_view className, std::string_view lineAction,
                                  engine::Vec3 point) = 0;
  // The mirroring component of the loaded scenes, looked up now; nullptr while none is loaded.
  // A scene holds it only to know whether anyone can hear it: its texts go through the calls
  // above.
  virtual WebSocketsManager* FindWebSocketsManager() = 0;
};

}  // namespace lumora
