// Mirroring: receiving texts (a coordinate text of a line being drawn, an unknown text), and a
// main-scene frame with a paired device on loopback while one text is sent every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/core/parent_set.h"
#include "app/mirror/message_receiver.h"
#include "app/mirror/web_socket_channel.h"
#include "app/mirror/web_sockets_manager.h"
#include "bench/headless_app.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace {

using namespace lumora;

const std::string kToken = "a-pairing-token-for-the-bench-0123456789";

// The main scene, its log kept to warnings so that the receiver's debug lines cost no output.
struct App : bench::App {
  App() {
    engine::Log::SetPrintLevel(engine::LogLevel::kWarning);
    mirror = engine->scenes().FindFirst<WebSocketsManager>();
  }
  WebSocketsManager* mirror = nullptr;
};

// Twenty-two classes of four line prefixes each, none of them running: the receiver's worst
// case for a coordinate text.
void AddLineClasses() {
  static bool added = false;
  if (added) return;
  added = true;
  for (int c = 0; c < 22; ++c) {
    MessageReceiver::CoordinateGroup group{"BenchLines" + std::to_string(c), {}};
    for (int line = 1; line <= 4; ++line) {
      for (const char* action : {"Start", "Draw"}) {
        group.prefixes.push_back({"Line" + std::to_string(line) + action,
                                  [](ParentSet&, engine::Vec2) {}});
      }
    }
    MessageReceiver::Instance().AddCoordinateGroup(std::move(group));
  }
}

void BM_ReceiveCoordinateText(benchmark::State& state) {
  App app;
  AddLineClasses();
  const std::string text = "_Playing:BenchLines21_Line4Draw:1.234567,-7.654321";
  for (auto _ : state) app.mirror->ReceivedThisMessage(text);
}
BENCHMARK(BM_ReceiveCoordinateText)->Unit(benchmark::kMicrosecond);

void BM_ReceiveUnknownText(benchmark::State& state) {
  App app;
  AddLineClasses();
  const std::string text = "_Playing:NoSuchClass_Option7Correct";
  for (auto _ : state) app.mirror->ReceivedThisMessage(text);
}
BENCHMARK(BM_ReceiveUnknownText)->Unit(benchmark::kMicrosecond);

void BM_MainFrameWithAPairedDevice(benchmark::State& state) {
  App app;
  auto listening = std::make_unique<WebSocketChannel>(
      WebSocketChannel::Role::kListen, MirrorEndpoint{"127.0.0.1", 0}, kToken,
      WebSocketChannel::Receivers{});
  const uint16_t port = listening->listeningPort();
  WebSocketChannel* listener = listening.get();
  app.mirror->UseChannel(std::move(listening));
  std::size_t received = 0;
  WebSocketChannel peer(WebSocketChannel::Role::kConnect, MirrorEndpoint{"127.0.0.1", port}, kToken,
                        {[&](const std::string&) { ++received; }, {}, {}});
  for (int i = 0; i < 5000 && !(listener->connected() && peer.connected()); ++i) {
    app.engine->Frame();
    peer.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!listener->connected()) state.SkipWithError("the devices did not pair");
  const std::string text = "_Playing:MathsAddition4_Line1Draw:1.5,-2";
  for (auto _ : state) {
    app.mirror->SendThisMessage(text);
    app.engine->Frame();
    peer.Poll();
  }
  state.counters["received"] = static_cast<double>(received);
}
BENCHMARK(BM_MainFrameWithAPairedDevice)->Unit(benchmark::kMillisecond);

}  // namespace
