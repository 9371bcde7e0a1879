#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/activities/lines/line_matcher.h"
#include "app/mirror/web_sockets_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/physics_2d.h"
#include "tests/support/child.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

using Texts = std::vector<std::string>;

// The texts without the Draw texts a held pointer sends every frame, and the Start texts
// without their points.
inline Texts WithoutDraws(const Texts& texts) {
  Texts out;
  for (const auto& t : texts) {
    if (t.find("Draw:") != std::string::npos) continue;
    const auto start = t.find("Start:");
    out.push_back(start == std::string::npos ? t : t.substr(0, start + 5));
  }
  return out;
}

// Plays a running line scene as a child does: by drawing lines with the pointer between its
// pictures, by their names.
class LinePlay {
 public:
  // On the whole app (TestApp) or the fixture host (FixtureApp): any engine with a mirror.
  template <class App>
  LinePlay(App& app, Child& child, std::string scene)
      : app_(app), mirror_(app.mirror()), child_(child), scene_(std::move(scene)) {}

  LineMatcher* get() const {
    engine::Scene* s = app_.scenes().Get(scene_);
    return s ? s->FindFirst<LineMatcher>() : nullptr;
  }
  LineMatcher& m() const { return *get(); }
  bool waiting() const { return get() && get()->waiting(); }
  void WaitForAnswers() const {
    ASSERT_TRUE(app_.StepUntil([this] { return waiting(); })) << scene_ << " never waited";
  }
  std::string Path(const engine::GameObject* item) const { return scene_ + ":" + item->name(); }
  std::string QuestionOf(int k) const { return Path(m().Question(k)); }
  std::string AnswerOf(int k) const { return Path(m().Answer(k)); }
  // A text of this scene: "_Playing:<scene>_Line<k+1><what>".
  std::string Text(int k, const std::string& what) const {
    return "_Playing:" + scene_ + "_Line" + std::to_string(k + 1) + what;
  }

  // Draws line k from its question to its answer, or the other way.
  void Join(int k, bool fromAnswer) {
    if (fromAnswer) {
      ASSERT_TRUE(child_.Drag(AnswerOf(k), QuestionOf(k)));
    } else {
      ASSERT_TRUE(child_.Drag(QuestionOf(k), AnswerOf(k)));
    }
  }
  // Joins every line of the current activity, in both directions by turns; waits for the next
  // activity to take answers unless this was the last.
  void PlayActivity() {
    WaitForAnswers();
    const bool last = m().currentActivity + 1 == m().ActivityCount();
    for (int k = 0; k < m().lineCount(); ++k) Join(k, k % 2 == 1);
    if (!last) WaitForAnswers();
  }

  // Feeds the texts of one run to the mirroring receiver, as the other device sends them: a
  // line's start waits until the activity takes answers, as the peer's did; a frame between
  // texts.
  void Replay(const Texts& texts) {
    for (const auto& t : texts) {
      if (t.find("Start:") != std::string::npos) WaitForAnswers();
      if (!get()) return;
      mirror_.ReceivedThisMessage(t);
      app_.Frame();
    }
  }

 private:
  TestEngine& app_;
  WebSocketsManager& mirror_;
  Child& child_;
  std::string scene_;
};

}  // namespace lumora::testing
