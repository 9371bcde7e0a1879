#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/mirror/mirror_channel.h"
#include "app/mirror/mirror_host.h"
#include "engine/core/component.h"

namespace lumora {

class CategoryMenu;
class LibraryManager;
class ParentSet;
class WebSocketChannel;

// The mirroring component of the main scene, the one way out for mirroring texts and the one
// way in: it hands each text to the channel, replays each received text (MessageReceiver), and
// keeps the last state text announced and the last text received. The channel is the one the
// settings ask for, or one that drops every text while mirroring is off.
class WebSocketsManager : public engine::Component {
 public:
  static constexpr int kMenus = 11;

  WebSocketsManager();
  ~WebSocketsManager() override;

  // --- Scene data: the objects that carry the screens texts steer.
  engine::GameObject* _gameManagerObject = nullptr;
  engine::GameObject* _libraryManagerObject = nullptr;
  // _categoryAlphabetsManagerObject ... _categorySequenceManagerObject, in the order
  // Alphabets, Spellings, PreMaths, Maths, IdentifyNouns, Matching, BodyParts, Memory, Time,
  // YesNo, Sequence.
  std::array<engine::GameObject*, kMenus> categoryMenuObjects{};

  // --- Taken from those objects when the component wakes (empty where one lacks it). The
  // controller is reached only through what the mirror needs of it.
  MirrorHost* _gameManager = nullptr;
  LibraryManager* _libraryManager = nullptr;
  std::array<CategoryMenu*, kMenus> categoryMenus{};

  // The controller of the running set, refreshed by every received "_InSet:" text; cleared
  // when that controller goes.
  ParentSet* parentComponent = nullptr;
  // The last text received.
  std::string currentMessage;
  // The last "_State:" text announced.
  std::string _state;

  void Describe(engine::Fields& f) override;
  void Bind(engine::Methods& m) override;
  void Awake() override;
  void OnDestroy() override;

  // Sends one mirroring text; returns at once, never fails for its caller.
  void SendThisMessage(const std::string& toSendMessage);
  // Replays one text from the other device.
  void ReceivedThisMessage(const std::string& gotMessage);
  // The two host calls: written to the log only.
  void ReceiveWhiteboardSessionID(const std::string& whiteboardSessionID);
  void MyFunction(const std::string& receivedValue);
  void ResetCurrentMessage() { currentMessage.clear(); }

  // Replaces the channel (tests keep the texts in a MemoryChannel).
  void UseChannel(std::unique_ptr<MirrorChannel> channel);
  MirrorChannel& channel() { return *channel_; }
  // The in-memory channel when one is in use (tests read it).
  MemoryChannel* memoryChannel() { return dynamic_cast<MemoryChannel*>(channel_.get()); }
  // The network channel when mirroring is on.
  WebSocketChannel* webSocketChannel();

 private:
  void SendWebSocketMessage(const std::string& thisMessage);
  void StopPump();

  std::unique_ptr<MirrorChannel> channel_;
  int pumpId_ = 0;
};

// A scene's own way to send mirroring texts from its controls.
class SendToWebSocket : public engine::Component {
 public:
  WebSocketsManager* _webSocketsManager = nullptr;

  void Bind(engine::Methods& m) override;
  void Start() override;
  void SendThisMessage(const std::string& toSendMessage);
};

// The record a channel serving several devices would address one with.
struct WebSocketCustomMessage {
  int targetClientId = 0;
  std::string content;
};

}  // namespace lumora
