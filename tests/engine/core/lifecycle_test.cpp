/*
 * Drives the engine frame by frame and checks when its effects appear. Component hooks write to a
 * shared log, which is compared after each activation, frame or destruction. Scene loads, unloads
 * and pointer events are only requested at first and take effect in a later Frame call, so the
 * tests look both before and after it. Copying of objects, transform and layout arithmetic and
 * random draws are checked directly on their results.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/support/fixture_components.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

// Writes each hook it receives into a shared log, tagged with its name.
class Hooks : public Component {
 public:
  // Hooks fire while the component is being added, so the log and tag come from here.
  static inline std::vector<std::string>* nextLog = nullptr;
  static inline std::string nextTag;
  // Copied when the component is made, so a later AddHooks does not redirect or rename earlier
  // ones.
  std::vector<std::string>* log = nextLog;
  std::string tag = nextTag;
  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void Update() override { Write("Update"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }

 private:
  void Write(const char* hook) {
    if (log) log->push_back(tag + "." + hook);
  }
};

// The statics must be set before Add, because Awake and OnEnable run inside it.
Hooks& AddHooks(GameObject& go, std::vector<std::string>& log, std::string tag) {
  Hooks::nextLog = &log;
  Hooks::nextTag = std::move(tag);
  return go.Add<Hooks>();
}

TEST(Lifecycle, HooksRunInOrderAndOnEnableOnlyOnOffToOn) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  GameObject& parent = s.CreateObject("P");
  GameObject& child = s.CreateObject("C", &parent);
  AddHooks(child, log, "c");
  // No frame has run yet: Awake and OnEnable come with Add, Start and Update wait for the next
  // frame.
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  t.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
  log.clear();

  child.SetActive(true);  // on to on: nothing
  parent.SetActive(false);
  child.SetActive(false);
  t.Frame();
  parent.SetActive(true);  // the child stays off: nothing
  child.SetActive(true);
  // Five switches leave two entries: the child goes off with its parent, and comes on only once
  // both it and the parent are active.
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
  log.clear();

  // Destroying the parent takes the child along, and an active component is disabled before it is
  // destroyed.
  s.Destroy(parent);
  t.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST(Lifecycle, AnObjectBuiltInactiveWakesOnItsFirstActivation) {
  std::vector<std::string> log;  // outlives the engine, whose teardown still logs
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  GameObject& go = s.CreateObject("A");
  go.SetActive(false);
  AddHooks(go, log, "a");
  t.Frame();
  // A frame passes without even Awake, since the object was inactive when the component was added.
  EXPECT_TRUE(log.empty());
  go.SetActive(true);
  t.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST(Lifecycle, SceneLoadCompletesOnALaterFrameAndUnloadAtTheEndOfTheFrame) {
  testing::TestEngine t;
  auto op = t.scenes().LoadAdditive("EngineFixture");
  EXPECT_FALSE(op->done());
  EXPECT_FALSE(t.scenes().IsLoaded("EngineFixture"));
  t.Frame();
  EXPECT_TRUE(op->succeeded());
  EXPECT_TRUE(t.scenes().IsLoaded("EngineFixture"));
  EXPECT_FALSE(t.scenes().LoadAdditive("EngineFixture")->succeeded());  // loaded already

  t.scenes().Unload("EngineFixture");
  EXPECT_FALSE(t.scenes().IsLoaded("EngineFixture"));
  // Between Unload and the end of the frame the scene no longer counts as loaded, yet Get still
  // finds it, so pointers to it hold until then.
  EXPECT_TRUE(t.scenes().Get("EngineFixture"));
  t.Frame();
  EXPECT_FALSE(t.scenes().Get("EngineFixture"));
  t.scenes().Unload("EngineFixture");  // not loaded: nothing
  t.Frame();

  // Unloaded and loaded again in one frame: the old copy goes first, the new one comes next.
  ASSERT_TRUE(t.LoadScene("EngineFixture"));
  Scene* old = t.scenes().Get("EngineFixture");
  t.scenes().Unload("EngineFixture");
  // The load is asked for while the old copy still exists; it succeeds because the unload is
  // carried out first, leaving one scene.
  auto again = t.scenes().LoadAdditive("EngineFixture");
  t.Frame();
  EXPECT_TRUE(again->succeeded());
  EXPECT_NE(t.scenes().Get("EngineFixture"), nullptr);
  EXPECT_EQ(t.scenes().scenes().size(), 1u);
  (void)old;
}

TEST(Lifecycle, FindFirstSearchesTheLoadedScenesForActiveComponents) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("EngineFixture"));
  testing::FixtureAll* first = t.scenes().FindFirst<testing::FixtureAll>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->gameObject().Path(), "Root/Holder");
  t.Find("Root/Holder")->SetActive(false);
  // With Holder inactive the search goes on to the next active match; passing true takes inactive
  // objects in as well.
  EXPECT_EQ(t.scenes().FindFirst<testing::FixtureAll>()->gameObject().Path(), "Root/CardA");
  EXPECT_EQ(t.scenes().FindFirst<testing::FixtureAll>(true)->gameObject().Path(), "Root/Holder");
}

TEST(Instantiate, CopiesFieldsAndPointsInnerReferencesAtTheCopy) {
  testing::TestEngine t;
  ASSERT_TRUE(t.LoadScene("EngineFixture"));
  GameObject* card = t.Find("Root/CardA");
  GameObject* root = t.Find("Root");
  GameObject& copy = card->scene().Instantiate(*card, root);
  EXPECT_EQ(copy.parent(), root);
  // The copy is added as the last child of the parent it was given.
  EXPECT_EQ(root->Child(root->childCount() - 1), &copy);
  const auto* c = copy.Get<testing::FixtureAll>();
  // References to the card itself or to its child must lead to the copy's own objects, or changing
  // the copy would change the original.
  EXPECT_EQ(c->self, &copy);
  EXPECT_EQ(c->child, copy.Find("Face"));
  EXPECT_EQ(copy.Find("Face")->Get<testing::FixtureAll>()->label, "face A");

  GameObject* holder = t.Find("Root/Holder");
  GameObject& holderCopy = holder->scene().Instantiate(*holder, nullptr);
  const auto* h = holderCopy.Get<testing::FixtureAll>();
  EXPECT_EQ(h->other, t.Find("Root/Target"));  // outside the copy: unchanged
  EXPECT_EQ(h->records[0].name, "r1");
  EXPECT_EQ(h->clicked.bindings().size(), 2u);
}

TEST(Transforms, WorldValuesFollowTheParentChain) {
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  GameObject& parent = s.CreateObject("P");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalScale({2, 2, 1});
  parent.transform().SetLocalEulerAngles({0, 0, 90});
  GameObject& child = s.CreateObject("C", &parent);
  child.transform().SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2)
  // and moves by (10, 0) to (10, 2).
  const Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  child.transform().SetPosition({0, 0, 0});
  // The way back: the origin is (-10, 0) from the parent, turned back by 90 degrees it is (0, 10),
  // and halved it is (0, 5).
  EXPECT_NEAR(child.transform().localPosition().y, 5, 1e-5);
  EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-3);
}

TEST(Transforms, RectLayoutFollowsAnchorsAndPivot) {
  testing::TestEngine t;
  Scene& s = t.scenes().CreateScene("S");
  GameObject& canvas = s.CreateObject("Canvas");
  canvas.AddRectTransform().MakeRoot({1920, 1080});
  GameObject& corner = s.CreateObject("Corner", &canvas);
  RectTransform& r = corner.AddRectTransform();
  r.anchorMin = r.anchorMax = {0, 1};  // top left
  r.pivot = {0, 1};
  r.anchoredPosition = {20, -30};
  r.sizeDelta = {200, 100};
  // The root's centre is the origin, so its top left is (-960, 540). With the pivot there too, the
  // anchored offset adds straight on, giving (-940, 510).
  EXPECT_EQ(corner.transform().position(), (Vec3{-960 + 20, 540 - 30, 0}));
  GameObject& fill = s.CreateObject("Fill", &corner);
  RectTransform& f = fill.AddRectTransform();
  f.anchorMin = {0, 0};
  f.anchorMax = {1, 1};
  f.sizeDelta = {-20, -20};
  // Anchors at opposite corners take the parent's 200 x 100, and sizeDelta adds to that: 200 - 20
  // by 100 - 20.
  EXPECT_EQ(f.size(), (Vec2{180, 80}));
  // The position is the middle of the 200 x 100 parent, 100 right of its top left and 50 down:
  // (-840, 460).
  EXPECT_EQ(fill.transform().position(), (Vec3{-960 + 20 + 100, 540 - 30 - 50, 0}));
}

TEST(Input, APressAndAReleaseQueuedTogetherTakeTwoFrames) {
  testing::TestEngine t;
  Input& in = t.engine().input();
  t.PointerDown({100, 200});
  t.PointerUp({150, 250});
  // Only the press is taken in this frame; the release waits, so a quick tap is not lost to code
  // that looks once a frame.
  t.Frame();
  EXPECT_TRUE(in.pointerWentDown());
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_FALSE(in.pointerWentUp());
  EXPECT_EQ(in.touchPhase(), TouchPhase::kBegan);
  t.Frame();
  EXPECT_TRUE(in.pointerWentUp());
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_EQ(in.pointerPosition(), (Vec2{150, 250}));
  t.Frame();
  EXPECT_FALSE(in.pointerWentUp());
  EXPECT_EQ(in.touchPhase(), TouchPhase::kNone);
}

TEST(Input, MovesWhileHeldAreSeenAsMoved) {
  testing::TestEngine t;
  Input& in = t.engine().input();
  t.PointerDown({0, 0});
  t.Frame();
  t.PointerMove({10, 0});
  t.PointerMove({20, 0});
  t.Frame();
  // Unlike a press and a release, both moves are taken in one frame, and the last position stands.
  EXPECT_EQ(in.touchPhase(), TouchPhase::kMoved);
  EXPECT_EQ(in.pointerPosition(), (Vec2{20, 0}));
  t.Frame();
  EXPECT_EQ(in.touchPhase(), TouchPhase::kStationary);
  t.PressBack();
  t.Frame();
  EXPECT_TRUE(in.backWentDown());
}

TEST(RandomDraws, StayInRangeAndRepeatForASeed) {
  Random a(7), b(7);
  std::vector<int> counts(3, 0);
  for (int i = 0; i < 3000; ++i) {
    const int v = a.Range(3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    ++counts[static_cast<std::size_t>(v)];
    EXPECT_EQ(v, b.Range(3));
  }
  // Each value is expected about 1000 times in 3000 draws; 850 leaves room for chance, and the
  // fixed seed repeats the same draws in each run.
  for (int c : counts) EXPECT_GT(c, 850);
  // An empty range gives 0.
  EXPECT_EQ(a.Range(0), 0);
}

// A generator made without a seed takes it from the clock: two made apart draw apart.
TEST(RandomDraws, UnseededGeneratorsMadeApartDrawApart) {
  Random a;
  const auto made = std::chrono::steady_clock::now();
  // Waits for the clock to tick, so the second generator cannot be made at the same reading as the
  // first.
  while (std::chrono::steady_clock::now() == made) {
  }
  Random b;
  std::vector<int> first, second;
  for (int i = 0; i < 8; ++i) {
    // The range is wide so that eight equal pairs by mere chance are all but impossible.
    first.push_back(a.Range(1 << 30));
    second.push_back(b.Range(1 << 30));
  }
  EXPECT_NE(first, second);
}

}  // namespace
}  // namespace lumora::engine
