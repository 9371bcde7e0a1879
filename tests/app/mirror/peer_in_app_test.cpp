#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/activities/common/activity_base.h"
#include "app/activities/common/set_table.h"
#include "app/activities/lines/line_matcher.h"
#include "app/mirror/message_grammar.h"
#include "app/mirror/web_socket_channel.h"
#include "app/mirror/web_sockets_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/box_collider_2d.h"
#include "tests/app/mirror/replay_checks.h"
#include "tests/support/child.h"
#include "tests/support/peer_process.h"
#include "tests/support/test_app.h"

namespace lumora {
namespace {

using testing::Child;
using testing::Hex;
using testing::TestApp;

// Received texts that come over the network channel from a separate process, in the whole app,
// where the other device opens the set by its set text.
class ReplayInApp : public ::testing::Test {
 protected:
  void SetUp() override { Child(app).ReachHome(); }

  ActivityBase* Running(const std::string& scene) {
    engine::Scene* s = app.scenes().Get(scene);
    return s ? s->FindFirst<ActivityBase>() : nullptr;
  }
  // The text of a line action with a point.
  static std::string PointText(const std::string& scene, const std::string& action,
                               engine::Vec3 p) {
    return testing::PointText(scene, action, p);
  }
  bool ColliderOn(const std::string& scene, const std::string& object) {
    return testing::ColliderOn(app, scene, object);
  }

  TestApp app;
};

// The other device is a separate process on python3-websockets: it pairs, opens Matching2 by
// its set text and draws the second line with Start, Draw and End; the line matches here.
TEST_F(ReplayInApp, APeerProcessDrawsALineThatMatchesOnThisDevice) {
  ASSERT_STRNE(LUMORA_WS_PYTHON, "") << "no python3 that imports websockets was found";
  const std::string token = "a-pairing-token-of-forty-characters-0123";
  WebSocketsManager& mirror = app.mirror();
  auto listening = std::make_unique<WebSocketChannel>(
      WebSocketChannel::Role::kListen, MirrorEndpoint{"127.0.0.1", 0}, token,
      WebSocketChannel::Receivers{
          [&mirror](const std::string& t) { mirror.ReceivedThisMessage(t); }, {}, {}});
  const auto port = listening->listeningPort();
  mirror.UseChannel(std::move(listening));
  testing::PeerProcess peer({LUMORA_WS_PYTHON, LUMORA_MIRROR_PEER, "connect", std::to_string(port)},
                            {"LUMORA_TEST_MIRROR_TOKEN=" + token});
  const auto frame = [this] { app.Frame(); };
  ASSERT_TRUE(peer.WaitFor("OPEN", frame));

  const std::string scene = "Matching2";
  peer.WriteLine("SEND " + Hex(mirror::SetIdText(SetRangeOfScene(scene)->first)));
  ASSERT_TRUE(app.RunUntil([&] {
    ActivityBase* running = Running(scene);
    return running && running->waiting();
  }));
  auto& lines = dynamic_cast<LineMatcher&>(*Running(scene));
  const auto from = lines.Question(1)->transform().position();
  const auto to = lines.Answer(1)->transform().position();
  for (const std::string& text :
       {PointText(scene, "Line2Start", from), PointText(scene, "Line2Draw", (from + to) * 0.5f),
        PointText(scene, "Line2Draw", to), mirror::PlayingText(scene, "Line2End")}) {
    peer.WriteLine("SEND " + Hex(text));
  }
  ASSERT_TRUE(app.RunUntil([&] { return lines.Finished(1); })) << "the line never matched";
  EXPECT_FALSE(lines.Finished(0));
  EXPECT_FALSE(ColliderOn(scene, lines.Answer(1)->name()));
  peer.WriteLine("QUIT");
}

}  // namespace
}  // namespace lumora
