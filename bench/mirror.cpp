// Mirroring: receiving texts (a coordinate text of a line being drawn, an unknown text), and a
// main-scene frame with a paired device on loopback while one text is sent every frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "app/activities/common/parent_set.h"
#include "app/activities/common/set_table.h"
#include "app/activities/lines/line_matcher.h"
#include "app/core/play_session.h"
#include "app/mirror/message_receiver.h"
#include "app/mirror/web_socket_channel.h"
#include "app/mirror/web_sockets_manager.h"
#include "bench/bench_app.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/main/engine.h"

namespace {

using namespace lumora;

const std::string kToken = "a-pairing-token-for-the-bench-0123456789";

// The main scene, its log kept to warnings so that the receiver's debug lines cost no output.
struct App : bench::App {
  App() { engine::Log::SetPrintLevel(engine::LogLevel::kWarning); }
};

// A Draw text for the line scene that runs, the last class the receiver tests for prefixes:
// the whole-text lookup misses, every prefix before it is tried, the point is read and the
// line is drawn.
void BM_ReceiveDrawTextWhileALineSceneRuns(benchmark::State& state) {
  App app;
  const std::string scene = "Time4";
  const auto range = SetRangeOfScene(scene);
  if (!range) {
    state.SkipWithError("no line scene");
    return;
  }
  app.services().play->singleSetMode = true;
  app.services().play->OpenSetSingleMode(range->first, "time");
  app.FramesUntil([&] {
    engine::Scene* s = app.engine().scenes().Get(scene);
    auto* lines = s ? s->FindFirst<LineMatcher>() : nullptr;
    return lines && lines->waiting();
  });
  auto* lines = app.engine().scenes().Get(scene)->FindFirst<LineMatcher>();
  app.mirror().ReceivedThisMessage("_Playing:" + scene + "_Line3Start:-1.5,0.25");
  const std::string text = "_Playing:" + scene + "_Line3Draw:1.234567,-0.7654321";
  for (auto _ : state) app.mirror().ReceivedThisMessage(text);
  if (!lines->Drawing(2)) state.SkipWithError("the line was not drawn");
}
BENCHMARK(BM_ReceiveDrawTextWhileALineSceneRuns)->Unit(benchmark::kMicrosecond);

void BM_ReceiveUnknownText(benchmark::State& state) {
  App app;
  const std::string text = "_Playing:NoSuchClass_Option7Correct";
  for (auto _ : state) app.mirror().ReceivedThisMessage(text);
}
BENCHMARK(BM_ReceiveUnknownText)->Unit(benchmark::kMicrosecond);

void BM_MainFrameWithAPairedDevice(benchmark::State& state) {
  App app;
  auto listening = std::make_unique<WebSocketChannel>(WebSocketChannel::Role::kListen,
                                                      MirrorEndpoint{"127.0.0.1", 0}, kToken,
                                                      WebSocketChannel::Receivers{});
  const uint16_t port = listening->listeningPort();
  WebSocketChannel* listener = listening.get();
  app.mirror().UseChannel(std::move(listening));
  std::size_t received = 0;
  WebSocketChannel peer(WebSocketChannel::Role::kConnect, MirrorEndpoint{"127.0.0.1", port}, kToken,
                        {[&](const std::string&) { ++received; }, {}, {}});
  for (int i = 0; i < 5000 && !(listener->connected() && peer.connected()); ++i) {
    app.engine().Frame();
    peer.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!listener->connected()) state.SkipWithError("the devices did not pair");
  const std::string text = "_Playing:MathsAddition4_Line1Draw:1.5,-2";
  for (auto _ : state) {
    app.mirror().SendThisMessage(text);
    app.engine().Frame();
    peer.Poll();
  }
  state.counters["received"] = static_cast<double>(received);
}
BENCHMARK(BM_MainFrameWithAPairedDevice)->Unit(benchmark::kMillisecond);

}  // namespace
