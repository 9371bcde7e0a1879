#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/activities/choice/identify_scenes.h"
#include "app/activities/choice/yes_no_scenes.h"
#include "app/activities/common/set_table.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/world2d/box_collider_2d.h"
#include "tests/support/test_engine.h"

namespace lumora::testing {

// The first set ID a scene class plays, from the set table.
template <class T>
int FirstSetOf() {
  return SetRangeOfScene(T::kSceneName)->first;
}

// How often a clip was played.
inline long Count(const std::vector<std::string>& clips, const std::string& clip) {
  return std::count(clips.begin(), clips.end(), clip);
}

// What a test needs of a running picture-choice scene, whatever its mechanic: its activities,
// whether the current one waits for answers, and the names of the objects that answer it.
class ChoiceProbe {
 public:
  virtual ~ChoiceProbe() = default;
  virtual const char* scene() const = 0;
  // False when the scene is not loaded.
  virtual bool loaded() = 0;
  virtual int currentActivity() = 0;
  virtual int activityCount() = 0;
  virtual std::string instruction(int index) = 0;
  // The current activity waits for answers.
  virtual bool waiting() = 0;
  // The objects whose taps win the current activity, and one whose tap is wrong.
  virtual std::vector<std::string> rightAnswers() = 0;
  virtual std::string wrongAnswer() = 0;
};

template <class T>
class Probe : public ChoiceProbe {
 public:
  explicit Probe(TestEngine& app) : app_(app) {}

  T* get() {
    engine::Scene* s = app_.scenes().Get(T::kSceneName);
    return s ? s->FindFirst<T>() : nullptr;
  }
  const char* scene() const override { return T::kSceneName; }
  bool loaded() override { return get() != nullptr; }
  int currentActivity() override { return get()->currentActivity; }
  int activityCount() override { return static_cast<int>(get()->_activities.size()); }
  std::string instruction(int index) override {
    return get()->_activities[static_cast<std::size_t>(index)].instruction;
  }
  bool waiting() override {
    T* c = get();
    if (!c) return false;
    if constexpr (requires { c->waiting(); }) {
      return c->waiting();
    } else if constexpr (kYesNo) {
      return !T::correct && c->yes->template Get<engine::BoxCollider2D>()->enabled();
    } else {
      return !T::correct && c->option1->template Get<engine::BoxCollider2D>()->enabled();
    }
  }
  const typename T::Activity& activity() {
    return get()->_activities[static_cast<std::size_t>(get()->currentActivity)];
  }
  std::vector<std::string> rightAnswers() override {
    if constexpr (kYesNo) {
      return {activity().yes ? "Yes" : "No"};
    } else {
      std::vector<std::string> names;
      for (int k = 0; k < kOptions; ++k) {
        if (activity().Answer(k)) names.push_back("Option" + std::to_string(k + 1));
      }
      return names;
    }
  }
  std::string wrongAnswer() override {
    if constexpr (kYesNo) {
      return activity().yes ? "No" : "Yes";
    } else {
      for (int k = 0; k < kOptions; ++k) {
        if (!activity().Answer(k)) return "Option" + std::to_string(k + 1);
      }
      return "";
    }
  }

 private:
  static constexpr bool kYesNo = requires { &T::YesCorrect; };
  static constexpr int kOptions = [] {
    if constexpr (requires { T::kOptions; }) {
      return T::kOptions;
    } else {
      return 3;  // level 1
    }
  }();
  TestEngine& app_;
};

// A probe of scene class T on the app, as a table of scenes makes it.
template <class T>
std::unique_ptr<ChoiceProbe> MakeProbe(TestEngine& app) {
  return std::make_unique<Probe<T>>(app);
}

// Plays a picture-choice scene by tapping its objects by name, as a child would, in the whole
// app or on the fixture host (App: TestApp or FixtureApp, whose OpenSet opens the set).
class ChoicePlay {
 public:
  template <class App>
  explicit ChoicePlay(App& app) : app_(app), open_([&app](int setId) { app.OpenSet(setId); }) {}

  // The category menu a set of the category returns to.
  static std::string MenuOf(const std::string& category) {
    return category == "yesno" ? "CategoryYesNoPanel" : "CategoryIdentifyNounsPanel";
  }
  // Opens one set from its category menu, as a single set.
  void OpenSingle(ChoiceProbe& probe, int setId) {
    probe_ = &probe;
    open_(setId);
  }
  void WaitForAnswer() {
    ASSERT_TRUE(app_.StepUntil([this] { return probe_->waiting(); }));
  }
  void Tap(const std::string& name) {
    ASSERT_TRUE(app_.Tap(std::string(probe_->scene()) + ":" + name));
  }
  // The text a tap on the object sends.
  std::string Text(const std::string& name, bool right) const {
    return std::string("_Playing:") + probe_->scene() + "_" + name + (right ? "Correct" : "Wrong");
  }
  // Taps one wrong answer, then every right one; returns the texts that should be sent. Waits
  // for the next activity to wait for answers unless this was the last one.
  std::vector<std::string> PlayActivity(bool withWrongTap) {
    std::vector<std::string> texts;
    WaitForAnswer();
    const bool last = probe_->currentActivity() + 1 == probe_->activityCount();
    if (withWrongTap) {
      const std::string wrong = probe_->wrongAnswer();
      Tap(wrong);
      texts.push_back(Text(wrong, false));
    }
    for (const std::string& right : probe_->rightAnswers()) {
      Tap(right);
      texts.push_back(Text(right, true));
    }
    if (!last) WaitForAnswer();
    return texts;
  }

 private:
  TestEngine& app_;
  std::function<void(int)> open_;
  ChoiceProbe* probe_ = nullptr;
};

// Plays an identify-level-1 scene by tapping its pictures by name, in the whole app or on the
// fixture host (App).
template <class App>
class IdentifyPlayOn : public ::testing::Test {
 protected:
  IdentifyAnimals1* Scene() {
    engine::Scene* s = app.scenes().Get("IdentifyAnimals1");
    return s ? s->FindFirst<IdentifyAnimals1>() : nullptr;
  }
  bool Waiting() {
    IdentifyAnimals1* c = Scene();
    return c && !IdentifyAnimals1::correct && c->option1->Get<engine::BoxCollider2D>()->enabled();
  }
  void WaitForAnswer() {
    ASSERT_TRUE(app.StepUntil([this] { return Waiting(); }));
  }
  int RightOption() {
    const auto& a = Scene()->_activities[static_cast<std::size_t>(Scene()->currentActivity)];
    return a.option1Ans ? 1 : a.option2Ans ? 2 : 3;
  }
  void Tap(int option) { ASSERT_TRUE(app.Tap("IdentifyAnimals1:Option" + std::to_string(option))); }
  // Taps the right picture of every activity left; returns the time of the last tap.
  double PlayToTheEnd() {
    double last = 0;
    WaitForAnswer();
    while (Scene() && Scene()->currentActivity < static_cast<int>(Scene()->_activities.size())) {
      WaitForAnswer();
      Tap(RightOption());
      last = app.now();
      app.StepUntil([this] { return !Waiting(); });
      if (Scene()->currentActivity + 1 == static_cast<int>(Scene()->_activities.size())) break;
      app.StepUntil([this] { return Waiting(); });
    }
    return last;
  }
  App app;
};

}  // namespace lumora::testing
