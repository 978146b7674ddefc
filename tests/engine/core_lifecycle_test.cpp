// Hook order, end-of-frame destruction, survivors of scene loads and held-back activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

// Collects hook calls from all Recorders in one shared list and compares it with the expected
// sequence, while the tests drive frames of 0.02 s by hand. SetUp empties the list and the RunLong
// instance, since both are global and would carry over into the next test. Tests that must look
// inside a frame call BeginFrame and EndFrame themselves instead of Frame. Scene loads, lookups
// and transforms are checked on the same fixture through the state they leave behind.
std::vector<std::string> g_events;

class Recorder : public Component {
 public:
  std::string label;
  // AddComponent passes its arguments on to this constructor, so the label is in place before
  // Awake and even the first event carries it.
  explicit Recorder(std::string l = "") : label(std::move(l)) {}
 protected:
  void Awake() override { g_events.push_back(label + ".Awake"); }
  void OnEnable() override { g_events.push_back(label + ".OnEnable"); }
  void Start() override { g_events.push_back(label + ".Start"); }
  void Update() override { g_events.push_back(label + ".Update"); }
  void LateUpdate() override { g_events.push_back(label + ".LateUpdate"); }
  void OnDisable() override { g_events.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(label + ".OnDestroy"); }
};

// The "first copy wins" pattern of the app's run-long objects.
class RunLong : public Component {
 public:
  // Goes empty when the object it points to is destroyed, so the test in Awake asks for a living
  // first copy, not merely for an earlier one.
  static inline Ref<RunLong> instance;
 protected:
  void Awake() override {
    // The return matters: without it the later copy would take over instance and mark itself to
    // survive loads, although it is about to be destroyed.
    if (instance) { Object::Destroy(gameObject()); return; }
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
  }
};

void Frame(Engine& e) { e.BeginFrame(0.02f); e.EndFrame(); }

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); RunLong::instance.reset(); }
  Engine engine;
};

TEST_F(LifecycleTest, HooksRunInDocumentedOrder) {
  Object* parent = nullptr;
  {
    // Holds Awake and OnEnable back until the block closes. Without it AddComponent would run them
    // at once, before the child exists.
    Engine::ConstructionScope scope;
    parent = Object::Create("parent");
    parent->AddComponent<Recorder>("p");
    Object::Create("child", parent)->AddComponent<Recorder>("c");
    EXPECT_TRUE(g_events.empty()) << "Awake waits until the tree is built";
  }
  // Waking goes object by object, parent first, with each component enabled before the next one
  // awakes. The frame below goes phase by phase instead: both Starts, then both Updates, then both
  // LateUpdates.
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
  g_events.clear();
  Frame(engine);
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Start", "c.Start", "p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate"}));
  g_events.clear();
  Object::Destroy(parent);
  engine.BeginFrame(0.02f);
  EXPECT_TRUE(Ref<Object>(parent)) << "destruction waits for the end of the frame";
  // Drops whatever the first half of the frame recorded, so that the list below holds the teardown
  // alone.
  g_events.clear();
  engine.EndFrame();
  // Teardown runs from the child up, so a child's OnDestroy still finds its parent there.
  EXPECT_EQ(g_events, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, DeactivationAndDelayedDestroy) {
  Object* o = Object::Create("o");
  o->AddComponent<Recorder>("r");
  Ref<Object> handle(o);
  o->SetActive(false);
  o->SetActive(true);
  // Awake runs once in a component's life, while each switch of the object repeats OnDisable or
  // OnEnable at once, without waiting for a frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnEnable"}));
  Object::Destroy(o, 0.1f);
  for (int i = 0; i < 4; ++i) Frame(engine);  // 0.08 s
  EXPECT_TRUE(handle);
  // The fifth frame brings the sum to about 0.1 s, where float rounding could fall either way. The
  // sixth makes it 0.12 s, clearly past the delay.
  Frame(engine);
  Frame(engine);
  EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    void Update() override {
      // The flag limits this to one Recorder; otherwise each Update would add another.
      if (!spawned) { spawned = true; gameObject()->AddComponent<Recorder>("late"); }
    }
    bool spawned = false;
  };
  Object::Create("s")->AddComponent<Spawner>();
  Frame(engine);
  // Awake and OnEnable run inside AddComponent even in the middle of a frame, but Start, Update
  // and LateUpdate all wait for the next one.
  EXPECT_EQ(g_events, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  g_events.clear();
  Frame(engine);
  EXPECT_EQ(g_events.front(), "late.Start");
}

TEST_F(LifecycleTest, RunLongObjectsSurviveAndLaterCopiesDestroyThemselves) {
  // Both scenes use the same builder, so loading B makes a second keeper that meets the survivor
  // from A.
  auto build = [](Scene&) { Object::Create("keeper")->AddComponent<RunLong>(); Object::Create("local"); };
  SceneManager::Register("A", build);
  SceneManager::Register("B", build);
  SceneManager::LoadScene("A");
  Frame(engine);
  RunLong* first = RunLong::instance.get();
  ASSERT_NE(first, nullptr);
  // Scenes are numbered from 0 in the order they were registered, so 1 is B.
  SceneManager::LoadScene(1);
  Frame(engine);
  Frame(engine);
  EXPECT_EQ(RunLong::instance.get(), first);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "B");
  EXPECT_EQ(Object::FindObjectsOfType<RunLong>().size(), 1u);
  EXPECT_NE(Object::FindGlobal("local"), nullptr);
}

TEST_F(LifecycleTest, HeldBackAsyncLoadWaitsAtNinetyPercent) {
  SceneManager::Register("splash", [](Scene&) {});
  SceneManager::Register("New", [](Scene&) { Object::Create("home"); });
  auto op = SceneManager::LoadSceneAsync(1);
  // Set before any frame runs, since it is the frames that carry the load towards activation.
  op->allowSceneActivation = false;
  for (int i = 0; i < 5; ++i) Frame(engine);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  // The scene's builder has not run while activation is held back, so nothing of the new scene
  // exists yet.
  EXPECT_EQ(Object::FindGlobal("home"), nullptr);
  op->allowSceneActivation = true;
  Frame(engine);
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "New");
  EXPECT_NE(Object::FindGlobal("home"), nullptr);
}

TEST_F(LifecycleTest, FindByNameTagPathAndPrefab) {
  Prefab card{"Card", [](Object* parent) {
                Object* root = Object::Create("Card", parent);
                // The inner Create is evaluated first: CardFront is made under root, then Image
                // under CardFront.
                Object::Create("Image", Object::Create("CardFront", root))->AddComponent<Recorder>("img");
                return root;
              }};
  Object* board = Object::Create("Board");
  Object* c = Object::Instantiate(card, board);
  c->tag = "Card";
  EXPECT_EQ(g_events, (std::vector<std::string>{"img.Awake", "img.OnEnable"}));
  EXPECT_EQ(c->Find("CardFront/Image")->name, "Image");
  EXPECT_EQ(c->Find("CardFront/Missing"), nullptr);
  // FindGlobal takes a path that starts at a root object, while Find starts below the object it is
  // called on, so both reach the same child here.
  EXPECT_EQ(Object::FindGlobal("Board/Card/CardFront"), c->Find("CardFront"));
  EXPECT_EQ(Object::FindWithTag("Card"), c);
  EXPECT_EQ(c->Find("CardFront/Image")->Path(), "Board/Card/CardFront/Image");
  c->SetActive(false);
  // Only the card was switched off. Image counts as inactive because an object above it is.
  EXPECT_EQ(Object::FindGlobal("Image"), nullptr) << "inactive objects are not found";
}

TEST_F(LifecycleTest, TransformComposesThroughParents) {
  Object* parent = Object::Create("p");
  parent->localPosition = {10, 0, 0};
  parent->localScale = {2, 2, 1};
  parent->localEulerAngles = {0, 0, 90};
  Object* child = Object::Create("c", parent);
  child->localPosition = {1, 0, 0};
  // The parent's scale, rotation and position apply in that order: (1, 0, 0) doubles to (2, 0, 0),
  // turns 90 degrees to (0, 2, 0) and moves to (10, 2, 0).
  Vec3 p = child->position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  // Takes a world position, so the parent's transform has to be undone: (-10, 0, 0) from the
  // parent turns back to (0, 10, 0) and halves to a local (0, 5, 0).
  child->SetPosition({0, 0, 0});
  EXPECT_NEAR(child->position().x, 0, 1e-4);
  EXPECT_NEAR(child->position().y, 0, 1e-4);
}

}  // namespace
