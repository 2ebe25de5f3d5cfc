/*
 * Checks when components wake, enable, start, disable and go as objects are created, deactivated,
 * destroyed or carried through scene loads. A recording component logs each callback under its id,
 * and tests compare the whole log, so an extra call fails as surely as a missing one. Two delays
 * shape the expected results: Start waits for a frame to begin, and Destroy takes effect at a
 * frame's end, after which Ref handles read null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;

std::vector<std::string> calls;

struct Recorder : Component {
    // Read at each callback, so steps that run inside AddComponent log the default before a test
    // can set another id.
    std::string id = "r";
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override { calls.push_back(id + ".Update"); }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void FixedUpdate() override { calls.push_back(id + ".FixedUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

struct Early : Recorder {
    // Lower values go first, so this type comes before a plain Recorder, which sets none.
    static constexpr int kExecutionOrder = -100;
};

class LifecycleTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        calls.clear();
    }
};

TEST_F(LifecycleTest, StepsRunInEngineOrder) {
    struct Case {
        const char* name;
        std::function<void(World&)> act;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"created active wakes at once",
         [](World& w) { w.CreateObject("a").AddComponent<Recorder>(); },
         {"r.Awake", "r.OnEnable"}},
        {"first frame starts before its physics step",
         [](World& w) {
             w.CreateObject("a").AddComponent<Recorder>();
             w.Step(w.time().fixedDeltaTime);
         },
         {"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}},
        {"created during a frame gets its first physics step in the next",
         [](World& w) {
             // Delayed calls run between Update and LateUpdate, so the object wakes in the middle
             // of the frame, yet gets neither Start nor LateUpdate until the next one.
             w.Delay(0, [&w] { w.CreateObject("a").AddComponent<Recorder>(); });
             // A quarter step now and a whole one later make 1.25 fixed steps: one FixedUpdate, in
             // the second frame.
             w.Step(w.time().fixedDeltaTime / 4);
             calls.push_back("--");
             w.Step(w.time().fixedDeltaTime);
         },
         {"r.Awake", "r.OnEnable", "--", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}},
        {"created inactive wakes on first activation",
         [](World& w) {
             auto& o = w.CreateObject("a");
             o.SetActive(false);
             o.AddComponent<Recorder>();
             calls.push_back("--");
             o.SetActive(true);
             o.SetActive(false);
         },
         {"--", "r.Awake", "r.OnEnable", "r.OnDisable"}},
        {"disabled component wakes but does not enable",
         [](World& w) {
             auto& o = w.CreateObject("a");
             o.SetActive(false);
             // Disabled before the object is first active: Awake depends on the object alone,
             // while OnEnable, Start and the frame steps need the component enabled as well.
             o.AddComponent<Recorder>()->SetEnabled(false);
             o.SetActive(true);
             w.Step(0.02f);
         },
         {"r.Awake"}},
        {"destroy waits for the end of the frame",
         [](World& w) {
             auto& o = w.CreateObject("a");
             o.AddComponent<Recorder>();
             w.Step(0.001f);
             // The object still gets its Update and LateUpdate in the next frame and goes after
             // them.
             w.Destroy(o);
             calls.push_back("--");
             w.Step(0.001f);
         },
         {"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "--", "r.Update", "r.LateUpdate",
          "r.OnDisable", "r.OnDestroy"}},
        {"destroyed before its first frame it never starts",
         [](World& w) {
             auto& o = w.CreateObject("a");
             o.AddComponent<Recorder>();
             // It was enabled on creation, so OnDisable still comes before OnDestroy, but Start is
             // left out.
             w.Destroy(o);
             w.Step(0.001f);
         },
         {"r.Awake", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        World& w = world();
        c.act(w);
        EXPECT_EQ(calls, c.expected) << c.name;
        // The cases share one world: a leftover, even an inactive one, could add its steps to the
        // next case's log.
        for (auto* r : w.FindObjectsOfType<Recorder>(true)) w.DestroyImmediate(&r->gameObject());
    }
}

TEST_F(LifecycleTest, ExecutionOrderDecidesCreationInSceneBuild) {
    // Objects built for a scene wake after the build function has run, sorted by execution order.
    // That is why early precedes late, though created second, and why the ids are already set,
    // unlike with AddComponent in a running world.
    world().scenes().Register("S", [](Scene& s) {
        s.CreateObject("late").AddComponent<Recorder>()->id = "late";
        s.CreateObject("early").AddComponent<Early>()->id = "early";
    });
    world().scenes().LoadScene("S");
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, HandlesReadNullAfterDestroyEverywhere) {
    auto& a = world().CreateObject("a");
    auto* r = a.AddComponent<Recorder>();
    std::vector<Ref<Recorder>> list{r, r};
    // Static storage, so the handle outlives the object and the world; it must turn null by
    // itself, with no code here resetting it.
    static Ref<GameObject> staticRef;
    staticRef = &a;
    world().Destroy(a);
    EXPECT_TRUE(list[0]);  // still there until the frame ends
    world().Step(0.016f);
    EXPECT_FALSE(list[0]);
    EXPECT_FALSE(list[1]);
    EXPECT_EQ(staticRef.get(), nullptr);
    EXPECT_EQ(world().FindObjectOfType<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    auto& a = world().CreateObject("a");
    auto* r = a.AddComponent<Recorder>();
    Ref<Recorder> ref(r);
    world().Destroy(r);
    // Until the frame ends it is still there, but no query finds it.
    EXPECT_TRUE(ref);
    EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(a.GetComponents<Recorder>().empty());
    EXPECT_TRUE(a.GetComponentsInChildren<Recorder>().empty());
    EXPECT_EQ(world().FindObjectOfType<Recorder>(), nullptr);
    EXPECT_TRUE(world().FindObjectsOfType<Recorder>().empty());
    world().Step(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(world().Find("a"), &a);
}

TEST_F(LifecycleTest, ChildrenFollowParentActivity) {
    auto& parent = world().CreateObject("p");
    auto& child = world().CreateObject("c", &parent.transform());
    child.AddComponent<Recorder>()->id = "c";
    parent.SetActive(false);
    // The child's own flag stays true; its effective state is what follows the parent.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.SetActive(true);
    // The id is set after AddComponent, so the creation steps still log the default.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "c.OnDisable", "c.OnEnable"}));
    EXPECT_EQ(parent.GetComponentInChildren<Recorder>(), child.GetComponent<Recorder>());
    child.SetActive(false);
    EXPECT_EQ(parent.GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_NE(parent.GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(LifecycleTest, SceneLoadReplacesAllButPersistent) {
    world().scenes().Register("A", [](Scene& s) { s.CreateObject("fromA"); });
    world().scenes().Register("B", [](Scene& s) { s.CreateObject("fromB"); });
    world().scenes().LoadScene("A");
    auto& keeper = world().CreateObject("keeper");
    world().DontDestroyOnLoad(keeper);
    // Made while A is the active scene, so it goes with A although A's build function did not
    // create it.
    auto& moved = world().CreateObject("moved");
    world().scenes().LoadScene("B");
    EXPECT_EQ(world().Find("fromA"), nullptr);
    EXPECT_NE(world().Find("fromB"), nullptr);
    EXPECT_EQ(world().Find("keeper"), &keeper);
    (void)moved;
    EXPECT_EQ(world().Find("moved"), nullptr);
    EXPECT_EQ(world().scenes().GetActiveScene()->name(), "B");
}

TEST_F(LifecycleTest, UnloadDestroysObjectsParentedIntoTheScene) {
    world().scenes().Register("Main", [](Scene& s) { s.CreateObject("root"); });
    world().scenes().Register("Extra", [](Scene& s) { s.CreateObject("extraRoot"); });
    world().scenes().LoadScene("Main");
    world().scenes().LoadScene("Extra", LoadSceneMode::Additive);
    auto& stray = world().CreateObject("stray");  // active scene is Main
    // Parenting ties stray to Extra instead of Main: it goes when Extra is unloaded, while Main's
    // root stays.
    stray.transform().SetParent(&world().Find("extraRoot")->transform());
    Ref<GameObject> ref(&stray);
    auto op = world().scenes().UnloadSceneAsync("Extra");
    world().Step(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(ref);
    EXPECT_FALSE(world().scenes().IsLoaded("Extra"));
    EXPECT_NE(world().Find("root"), nullptr);
}

// A component that takes a child back from the scene's root as it goes.
struct Reclaimer : Component {
    Ref<Transform> stray;
    // Runs while its own object is going, so the stray joins a tree that is already being taken
    // down and must go with it. The null check covers a stray that went first.
    void OnDisable() override {
        if (Transform* t = stray.get()) t->SetParent(&transform());
    }
};

// Going roots may take other roots under them (the unload and the world's end
// then reach a root already gone with its new parent); either order of roots.
TEST_F(LifecycleTest, ARootTakenUnderAGoingRootGoesWithIt) {
    // The order of creation puts the stray root before or after the owner, so a walk over the
    // roots meets it both before and after it could have been taken away.
    for (bool strayFirst : {false, true})
        for (bool worldEnds : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "stray first " << strayFirst << ", world ends " << worldEnds);
            world().scenes().Register("Main", [strayFirst](Scene& s) {
                GameObject* stray = strayFirst ? &s.CreateObject("stray") : nullptr;
                auto* owner = s.CreateObject("owner").AddComponent<Reclaimer>();
                if (!stray) stray = &s.CreateObject("stray");
                owner->stray = &stray->transform();
            });
            world().scenes().Register("Next", [](Scene& s) { s.CreateObject("next"); });
            world().scenes().LoadScene("Main");
            world().Step(0.016f);
            Ref<GameObject> stray(world().Find("stray"));
            ASSERT_TRUE(stray);
            if (worldEnds) {
                // Ending the world by hand covers that path; SetUp then makes a fresh one, needed
                // by the next round and by the framework's own TearDown after the test.
                TearDown();
                SetUp();
                continue;
            }
            world().scenes().LoadScene("Next");
            world().Step(0.016f);
            EXPECT_FALSE(stray);
            EXPECT_NE(world().Find("next"), nullptr);
        }
}

TEST_F(LifecycleTest, BackgroundLoadHoldsAtNinetyPercent) {
    world().scenes().Register("Next", [](Scene& s) { s.CreateObject("next"); });
    auto op = world().scenes().LoadSceneAsync("Next");
    op->allowSceneActivation = false;
    EXPECT_FALSE(op->isDone());
    // Twenty frames do not move the load past 0.9, and the scene is not built: its function waits
    // until activation is allowed.
    for (int i = 0; i < 20; ++i) world().Step(0.016f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(world().Find("next"), nullptr);
    bool completed = false;
    op->completed.Add([&](AsyncOperation&) { completed = true; });
    op->allowSceneActivation = true;
    world().Step(0.016f);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_NE(world().Find("next"), nullptr);
}

struct Singleton : Component {
    // A Ref, so it reads null once the object is destroyed, even though the static itself outlives
    // worlds.
    static inline Ref<Singleton> instance;
    bool started = false;
    void Awake() override {
        if (instance) {
            // Destroy is deferred, so the duplicate exists until the frame ends; returning here
            // keeps it from replacing the instance or becoming persistent.
            world().Destroy(gameObject());
            return;
        }
        instance = this;
        world().DontDestroyOnLoad(gameObject());
    }
    void Start() override { started = true; }
};

Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await NextFrame();
    }
}

TEST_F(LifecycleTest, PersistentSingletonSurvivesLoadsAndItsDuplicateNeverStarts) {
    // Static state can carry over between tests in one process, and a live value would make the
    // first service destroy itself.
    Singleton::instance = nullptr;
    world().scenes().Register("Level", [](Scene& s) { s.CreateObject("service").AddComponent<Singleton>(); });
    world().scenes().LoadScene("Level");
    Singleton* first = Singleton::instance.get();
    int frames = 0;
    first->StartCoroutine(CountFrames(frames));
    world().Step(0.016f);
    world().scenes().LoadScene("Level");  // a second instance appears and removes itself
    // The first service left the level when it was made persistent, so the front root is the newly
    // built one.
    auto* duplicate = world().scenes().GetActiveScene()->GetRootGameObjects().front()->GetComponent<Singleton>();
    ASSERT_NE(duplicate, first);
    Ref<Singleton> dup(duplicate);
    world().Step(0.016f);
    EXPECT_FALSE(dup);
    EXPECT_EQ(Singleton::instance.get(), first);
    EXPECT_TRUE(first->started);
    // One from StartCoroutine, then one for each of the two Step calls; the load itself adds none.
    EXPECT_EQ(frames, 3);  // the persistent owner's routine kept running across the load
    Singleton::instance = nullptr;
}

TEST_F(LifecycleTest, TemplatesBuildClonesAndAnswerBeforeInstances) {
    auto& tmpl = world().templates().Register("Archer", [](GameObject& root) {
        root.AddComponent<Recorder>()->id = "archer";
        root.world().CreateObject("Bow", &root.transform());
    });
    ASSERT_NE(tmpl.GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(calls.empty());  // the prototype never wakes
    // GetComponent works on the prototype itself, but a search of the world passes it over, even
    // when inactive objects are included.
    EXPECT_EQ(world().FindObjectOfType<Recorder>(true), nullptr);
    auto& a = world().Instantiate(tmpl, Vector3{1, 2, 3}, Quaternion::Identity());
    EXPECT_EQ(a.name, "Archer (Clone)");
    EXPECT_NE(a.transform().Find("Bow"), nullptr);
    EXPECT_EQ(a.transform().position(), (Vector3{1, 2, 3}));
    // The clone's Awake already logs archer, so what the build function sets is in place before
    // the clone wakes.
    EXPECT_EQ(calls, (std::vector<std::string>{"archer.Awake", "archer.OnEnable"}));
}

}  // namespace
}  // namespace platform
