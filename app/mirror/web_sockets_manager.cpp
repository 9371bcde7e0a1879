/*
 * Joins the scene's components to a mirror channel. Texts given to SendThisMessage, directly or
 * through SendToWebSocket, go out through channel_, and what a network channel receives comes back
 * through the callbacks set in Awake. channel_ starts as a DroppingChannel, and Awake replaces it
 * when the settings yield a network channel. An engine pump polls that channel through a raw
 * pointer, so the pump has to be removed before the channel is replaced or destroyed.
 */
#include "app/mirror/web_sockets_manager.h"

#include "app/activities/common/controller_registry.h"
#include "app/mirror/message_receiver.h"
#include "app/mirror/web_socket_channel.h"
#include "app/shell/category_menu.h"
#include "app/shell/library_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"
#include "engine/settings/settings.h"

namespace lumora {

namespace {

// Index i here, in categoryMenuObjects and in kMenuOn means the same menu: at 3,
// _categoryMathsManagerObject goes with CategoryMathsManager. Changing the order of one table
// alone would make Awake look for the wrong component on an object.
constexpr const char* kMenuObjectFields[WebSocketsManager::kMenus] = {
    "_categoryAlphabetsManagerObject",     "_categorySpellingsManagerObject",
    "_categoryPreMathsManagerObject",      "_categoryMathsManagerObject",
    "_categoryIdentifyNounsManagerObject", "_categoryMatchingManagerObject",
    "_categoryBodyPartsManagerObject",     "_categoryMemoryManagerObject",
    "_categoryTimeManagerObject",          "_categoryYesNoManagerObject",
    "_categorySequenceManagerObject"};

// The menu component each menu object carries, in the order of the fields above.
template <class Menu>
CategoryMenu* MenuOn(const engine::GameObject& go) {
  return go.Get<Menu>();
}
// Each entry looks up its own component type but returns the common base, so Awake can fill
// categoryMenus in one loop.
constexpr CategoryMenu* (*kMenuOn[WebSocketsManager::kMenus])(const engine::GameObject&) = {
    &MenuOn<CategoryAlphabetsManager>,     &MenuOn<CategorySpellingsManager>,
    &MenuOn<CategoryPreMathsManager>,      &MenuOn<CategoryMathsManager>,
    &MenuOn<CategoryIdentifyNounsManager>, &MenuOn<CategoryMatchingManager>,
    &MenuOn<CategoryBodyPartsManager>,     &MenuOn<CategoryMemoryManager>,
    &MenuOn<CategoryTimeManager>,          &MenuOn<CategoryYesNoManager>,
    &MenuOn<CategorySequenceManager>};

}  // namespace

WebSocketsManager::WebSocketsManager() : channel_(std::make_unique<DroppingChannel>()) {
  // The registry is given the address of a member, so the destructor has to withdraw it before the
  // member is gone.
  ControllerRegistry::Track(&parentComponent);
}

WebSocketsManager::~WebSocketsManager() {
  // Needed here too for the case that OnDestroy has not run; after it, StopPump finds no pump and
  // does nothing.
  StopPump();
  ControllerRegistry::Untrack(&parentComponent);
}

void WebSocketsManager::Describe(engine::Fields& f) {
  f.Field("_gameManagerObject", _gameManagerObject);
  f.Field("_libraryManagerObject", _libraryManagerObject);
  for (int i = 0; i < kMenus; ++i) {
    f.Field(kMenuObjectFields[i], categoryMenuObjects[static_cast<std::size_t>(i)]);
  }
  f.Field("currentMessage", currentMessage);
}

void WebSocketsManager::Bind(engine::Methods& m) {
  m.AddString("SendThisMessage", [this](const std::string& t) { SendThisMessage(t); });
  m.AddString("ReceivedThisMessage", [this](const std::string& t) { ReceivedThisMessage(t); });
  m.AddString("ReceiveWhiteboardSessionID",
              [this](const std::string& t) { ReceiveWhiteboardSessionID(t); });
  m.AddString("MyFunction", [this](const std::string& t) { MyFunction(t); });
  m.Add("ResetCurrentMessage", [this] { ResetCurrentMessage(); });
}

void WebSocketsManager::Awake() {
  // An object that is not set, here or among the menus below, leaves a null pointer rather than
  // stopping Awake.
  _gameManager = _gameManagerObject ? _gameManagerObject->Get<MirrorHost>() : nullptr;
  _libraryManager = _libraryManagerObject ? _libraryManagerObject->Get<LibraryManager>() : nullptr;
  for (std::size_t i = 0; i < kMenus; ++i) {
    categoryMenus[i] = categoryMenuObjects[i] ? kMenuOn[i](*categoryMenuObjects[i]) : nullptr;
  }
  // The callbacks are matched by position: text, whiteboard session id, value. They capture this
  // component, so the channel must not call them after it is gone.
  auto network = WebSocketChannel::FromSettings(
      engine().service<engine::Settings>(),
      {[this](const std::string& t) { ReceivedThisMessage(t); },
       [this](const std::string& v) { ReceiveWhiteboardSessionID(v); },
       [this](const std::string& v) { MyFunction(v); }});
  if (network) UseChannel(std::move(network));
}

void WebSocketsManager::OnDestroy() {
  StopPump();
  // Replacing the channel rather than resetting it leaves SendWebSocketMessage something to call
  // after OnDestroy.
  channel_ = std::make_unique<DroppingChannel>();  // a network channel closes with 1000
}

void WebSocketsManager::UseChannel(std::unique_ptr<MirrorChannel> channel) {
  // Must come before the assignment, which destroys the old channel while its pump would still
  // point at it.
  StopPump();
  channel_ = std::move(channel);
  // Other kinds of channel get no pump, and pumpId_ stays 0 for them.
  if (auto* network = webSocketChannel()) {
    pumpId_ = engine().AddPump([network] { network->Poll(); });
  }
}

// Null when the current channel is of another kind. The channel still belongs to channel_, so the
// pointer is good only until UseChannel or OnDestroy replaces it.
WebSocketChannel* WebSocketsManager::webSocketChannel() {
  return dynamic_cast<WebSocketChannel*>(channel_.get());
}

void WebSocketsManager::StopPump() {
  // An id of 0 stands for no pump, and setting it back makes repeated calls harmless.
  if (pumpId_ != 0) {
    engine().RemovePump(pumpId_);
    pumpId_ = 0;
  }
}

void WebSocketsManager::SendThisMessage(const std::string& toSendMessage) {
  SendWebSocketMessage(toSendMessage);
}

void WebSocketsManager::SendWebSocketMessage(const std::string& thisMessage) {
  channel_->Send(thisMessage);
}

void WebSocketsManager::ReceivedThisMessage(const std::string& gotMessage) {
  // The component goes along with the text, so the shared receiver knows which manager the text
  // came through.
  MessageReceiver::Instance().Receive(*this, gotMessage);
}

void WebSocketsManager::ReceiveWhiteboardSessionID(const std::string& whiteboardSessionID) {
  // The id is only logged and not kept.
  engine::Log::Debug("whiteboard session: " + whiteboardSessionID);
}

void WebSocketsManager::MyFunction(const std::string& receivedValue) {
  engine::Log::Debug("value: " + receivedValue);
}

void SendToWebSocket::Bind(engine::Methods& m) {
  m.AddString("SendThisMessage", [this](const std::string& t) { SendThisMessage(t); });
}

void SendToWebSocket::Start() {
  // Looked up once, at Start. When no manager is found, SendThisMessage drops its texts without a
  // further message.
  _webSocketsManager = engine().scenes().FindFirst<WebSocketsManager>();
  engine::Log::Debug(_webSocketsManager ? "SendToWebSocket: mirroring component found"
                                        : "SendToWebSocket: no mirroring component");
}

void SendToWebSocket::SendThisMessage(const std::string& toSendMessage) {
  if (_webSocketsManager) _webSocketsManager->SendThisMessage(toSendMessage);
}

}  // namespace lumora
