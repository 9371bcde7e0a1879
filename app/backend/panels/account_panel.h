#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/backend/backend_records.h"
#include "app/core/services.h"
#include "app/shell/panel_animator.h"
#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/net/http_request.h"

namespace lumora::engine {
class Image;
class InputField;
class Text;
}  // namespace lumora::engine

namespace lumora {

// What the login, registration and password-reset panels share: the animal's idle
// animation (and the back key, taken only once it plays and only when the panel is topmost),
// the lift of the panel's content above an on-screen keyboard, the message label, the ready
// and waiting states, and the exchange with the backend. A transfer that fails (no
// connection, time-out, refused address) or a reply that cannot be read shows a message and
// brings the panel's button back, so the caregiver can try again.
class AccountPanel : public engine::Component {
 public:
  PanelAnimator animator;  // the frame animation's state
  float contentLift = 60;  // canvas units the content rises per keyboard step

  // The messages of the panels beyond the server's own reasons.
  static constexpr const char* kNoConnectionText =
      "We could not reach the server. Please check your connection and try again.";
  static constexpr const char* kTimeoutText =
      "The server is taking too long to answer. Please try again in a moment.";
  static constexpr const char* kUnreadableText =
      "Something went wrong on our side. Please try again.";

  // Clears isPlaying; while the panel's start condition holds, the next frame sets it again.
  void StopPlaying() { animator.isPlaying = false; }
  // Hides the message label and, when it is shown, the loading indicator.
  void EditingFields(const std::string& text);

  // Text without surrounding white space.
  static std::string Trim(std::string_view text);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // animImage, then the animator's fields, in order: the shared part of a panel's Describe.
  void DescribeShared(engine::Fields& f);
  // The panel's own controls, named once by the derived panel (link may be nullptr).
  void UseControls(engine::Text* message, engine::GameObject* button, engine::GameObject* link,
                   engine::GameObject* loading);
  // The panel's animal: its frame list, when the animation may start (by default once the
  // list holds a frame) and how the panel closes on the back key.
  void UseAnimation(const std::vector<engine::SpritePtr>* frames, std::function<void()> close,
                    std::function<bool()> canStart = {});
  // Each frame: the animation, then the back key once the animation plays.
  void Update() override;

  // The content (the panel's first child) at keyboard step 0, 1 or 2 above its rest.
  void MoveContent(int step);
  bool ContentAtRest() const;
  // A field was selected: the message and the loading indicator go, and the content moves
  // to the step (with onlyFromRest, only when it is at rest).
  void FieldSelected(int step, bool onlyFromRest);
  // Gives a field the focus when it is still empty.
  static void FocusIfEmpty(engine::InputField* field);

  // Ready: button and link shown, loading hidden. Waiting: the other way round.
  void ShowReady();
  void ShowWaiting();
  void ShowMessage(const std::string& text, bool success = false);
  void HideMessage();
  // A message and the ready state.
  void FailWith(const std::string& text);
  // The server's reason for an error reply, or a general text when it gives none.
  void FailWithReason(const std::string& replyText);
  // Reads an account reply (login, registration): an error reply shows its reason, an
  // unreadable one a general text; false then.
  bool ReadUser(const std::string& replyText, User& user);

  // Sends a request through the controller and waits for it. arrived tells whether a reply
  // came back; when none did, the panel already shows why and is ready again.
  engine::Routine Exchange(engine::HttpRequest request, std::string& replyText, bool& arrived);
  // Creates the account's app record (an empty done list) and keeps it in the current user;
  // saveLogin writes the stored file as soon as the reply arrives. created tells whether the
  // record came back; otherwise the panel shows why and is ready again.
  engine::Routine CreateRecord(int userId, bool saveLogin, bool& created);

  // Connects a field's selection and submission events to two of the panel's operations,
  // until the panel goes off.
  template <class Panel>
  void Connect(engine::InputField* field, void (Panel::*select)(const std::string&),
               void (Panel::*submit)(const std::string&)) {
    auto* self = static_cast<Panel*>(this);
    ConnectField(
        field, [self, select](const std::string& t) { (self->*select)(t); },
        [self, submit](const std::string& t) { (self->*submit)(t); });
  }
  // A field's text; "" without a field.
  static std::string TypedText(const engine::InputField* field);
  static void ClearField(engine::InputField* field);
  static void SetShown(engine::GameObject* object, bool shown);

  Services _services;  // the controller's services

 private:
  engine::Text* message_ = nullptr;
  engine::GameObject* button_ = nullptr;
  engine::GameObject* link_ = nullptr;
  engine::GameObject* loading_ = nullptr;
  const std::vector<engine::SpritePtr>* frames_ = nullptr;
  std::function<void()> close_;
  std::function<bool()> canStart_;
  std::vector<engine::InputField*> connected_;

  void ConnectField(engine::InputField* field, std::function<void(const std::string&)> select,
                    std::function<void(const std::string&)> submit);
};

}  // namespace lumora
