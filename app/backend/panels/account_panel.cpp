/*
 * Gives the account panels their common behaviour. Awake finds the services, OnEnable and
 * OnDisable bracket the time in which the panel listens for the back key, and Update drives the
 * animation. A derived panel hands over its controls and frame list in its own Awake, after the
 * base one has filled _services. Its routines build a request, wait in Exchange and read the reply
 * only when arrived is true. Failed transfers and unreadable replies run through FailWith, which
 * shows the text and restores the button.
 */
#include "app/backend/panels/account_panel.h"

#include <cmath>
#include <string_view>

#include "app/activities/common/back_key.h"
#include "app/backend/backend_reply.h"
#include "app/core/account_service.h"
#include "app/core/progress.h"
#include "app/core/services.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene_manager.h"
#include "engine/json/json_record.h"
#include "engine/main/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace lumora {

namespace {

constexpr engine::Color kErrorColour{0.75f, 0.22f, 0.17f, 1};    // #C0392B
constexpr engine::Color kSuccessColour{0.12f, 0.52f, 0.29f, 1};  // #1E8449
constexpr float kRestTolerance = 0.00001f;
constexpr std::string_view kContent = "Card";  // the panel's content, moved for the keyboard

// Compares with six ASCII characters and needs no locale, so the bytes of a multi-byte UTF-8
// character never count as space.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

void AccountPanel::Awake() { _services = FindServices(engine()); }

void AccountPanel::OnEnable() { engine().service<BackKey>().Listen(this); }

void AccountPanel::OnDisable() {
  // The derived panels connect their fields again in OnEnable, so listeners left in place would
  // run the same operation twice after the panel is reopened.
  for (engine::InputField* field : connected_) {
    field->onSelect.RemoveAllListeners();
    field->onSubmit.RemoveAllListeners();
  }
  connected_.clear();
  engine().service<BackKey>().StopListening(this);
}

void AccountPanel::DescribeShared(engine::Fields& f) {
  f.Field("animImage", animator.animImage)
      .Field("currentFrame", animator.currentFrame)
      .Field("timer", animator.timer)
      .Field("frameRate", animator.frameRate)
      .Field("loop", animator.loop)
      .Field("isPlaying", animator.isPlaying)
      .Field("contentLift", contentLift);
}

void AccountPanel::UseControls(engine::Text* message, engine::GameObject* button,
                               engine::GameObject* link, engine::GameObject* loading) {
  message_ = message;
  button_ = button;
  link_ = link;
  loading_ = loading;
}

void AccountPanel::UseAnimation(const std::vector<engine::SpritePtr>* frames,
                                std::function<void()> close, std::function<bool()> canStart) {
  // Only the pointer is kept: frames added to the list later are seen by Update, and the list must
  // outlive the panel's use of it.
  frames_ = frames;
  close_ = std::move(close);
  canStart_ = std::move(canStart);
}

void AccountPanel::Update() {
  // Without UseAnimation there is no frame list, and the back key is not looked at either.
  if (!frames_) return;
  const bool canStart = canStart_ ? canStart_() : !frames_->empty();
  // A false result from Step ends the frame here, before the back key is asked for.
  if (!animator.Step(canStart, *frames_, engine().time().deltaTime)) return;
  if (engine().service<BackKey>().TakenBy(*this) && close_) close_();
}

bool AccountPanel::ReadUser(const std::string& replyText, User& user) {
  // The status is tested before parsing so that an error reply shows the server's own reason and
  // not the general text.
  if (BackendReply::HasStatus(replyText)) {
    FailWithReason(replyText);
    return false;
  }
  if (!engine::FromJson(replyText, user)) {
    FailWith(kUnreadableText);
    return false;
  }
  return true;
}

// Narrows a view from both ends and copies once at the end: " ann b " gives "ann b", with the
// inner space kept, and text of spaces alone gives "".
std::string AccountPanel::Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

void AccountPanel::EditingFields(const std::string&) {
  HideMessage();
  if (loading_ && loading_->activeSelf()) loading_->SetActive(false);
}

void AccountPanel::MoveContent(int step) {
  engine::GameObject* content = gameObject().FindChild(kContent);
  if (!content || !content->rectTransform()) return;
  // The position is set from the step and not added to the current one, so repeated calls do not
  // pile up. With a contentLift of 60, step 2 gives y = 120 and step 0 returns to 0.
  content->rectTransform()->anchoredPosition = {0, contentLift * static_cast<float>(step)};
}

bool AccountPanel::ContentAtRest() const {
  const engine::GameObject* content = gameObject().FindChild(kContent);
  // Content that cannot be found counts as resting; MoveContent then does nothing with it.
  if (!content || !content->rectTransform()) return true;
  const engine::Vec2 at = content->rectTransform()->anchoredPosition;
  return std::hypot(at.x, at.y) <= kRestTolerance;
}

void AccountPanel::FieldSelected(int step, bool onlyFromRest) {
  EditingFields("");
  // With onlyFromRest, content already raised to step 2 stays there when a field asks for step 1,
  // so the form does not jump while the caregiver moves between fields.
  if (!onlyFromRest || ContentAtRest()) MoveContent(step);
}

void AccountPanel::ShowReady() {
  SetShown(button_, true);
  SetShown(link_, true);
  SetShown(loading_, false);
}

void AccountPanel::ShowWaiting() {
  SetShown(button_, false);
  SetShown(link_, false);
  SetShown(loading_, true);
}

void AccountPanel::ShowMessage(const std::string& text, bool success) {
  if (!message_) return;
  message_->text = text;
  message_->color = success ? kSuccessColour : kErrorColour;
  message_->gameObject().SetActive(true);
}

void AccountPanel::HideMessage() {
  if (message_) message_->gameObject().SetActive(false);
}

void AccountPanel::FailWith(const std::string& text) {
  ShowMessage(text);
  ShowReady();
}

void AccountPanel::FailWithReason(const std::string& replyText) {
  FailWith(BackendReply::Reason(replyText).value_or(kUnreadableText));
}

// The two references are written after the wait, so they must name variables that live until then.
// The callers keep them as locals of their own routine and co_await this one.
engine::Routine AccountPanel::Exchange(engine::HttpRequest request, std::string& replyText,
                                       bool& arrived) {
  arrived = false;
  if (!_services.controller) co_return;
  auto reply = _services.account->SendRequest(std::move(request));
  co_await engine::Await(reply);
  if (!reply->succeeded()) {
    engine::Log::Debug("account panel: a request failed: " + reply->value.error);
    // The error text is compared exactly; a time-out worded differently would be shown as a
    // missing connection.
    FailWith(reply->value.error == "timed out" ? kTimeoutText : kNoConnectionText);
    co_return;
  }
  replyText = std::move(reply->value.body);
  // Says only that a body came back. It may still be an error reply, so callers examine the
  // content themselves.
  arrived = true;
}

engine::Routine AccountPanel::CreateRecord(int userId, bool saveLogin, bool& created) {
  created = false;
  std::string text;
  bool arrived = false;
  engine::HttpRequest request =
      AccountService::CreateRequest(_services.account->BackendAddress("lumora_userdata/"),
                                    AccountService::RequestType::POST, LumoraUser{0, userId, ""});
  co_await Exchange(std::move(request), text, arrived);
  if (!arrived) co_return;
  // Saved before the reply is examined, so an unreadable record does not cost the caregiver the
  // stored login.
  if (saveLogin) _services.progress->SaveData();
  LumoraUser record;
  if (BackendReply::HasStatus(text)) {
    FailWithReason(text);
  } else if (!engine::FromJson(text, record)) {
    FailWith(kUnreadableText);
  } else if (_services.account->currentUser && _services.account->currentUser->id == userId) {
    // The id was compared again because the current user can change while the request is under
    // way; the record must not land on another account.
    _services.account->currentUser->lumoraUser = record;
    created = true;
  }
}

void AccountPanel::ConnectField(engine::InputField* field,
                                std::function<void(const std::string&)> select,
                                std::function<void(const std::string&)> submit) {
  if (!field) return;
  field->onSelect.AddListener(std::move(select));
  field->onSubmit.AddListener(std::move(submit));
  // Remembered so that OnDisable can take the listeners off again.
  connected_.push_back(field);
}

std::string AccountPanel::TypedText(const engine::InputField* field) {
  return field ? field->text() : std::string();
}

void AccountPanel::ClearField(engine::InputField* field) {
  if (field) field->SetText("");
}

void AccountPanel::FocusIfEmpty(engine::InputField* field) {
  if (field && field->text().empty()) field->ActivateInputField();
}

void AccountPanel::SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace lumora
