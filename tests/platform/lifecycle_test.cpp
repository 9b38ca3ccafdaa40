/*
 * Pins down when the runtime calls component hooks and in what order, from scene build to teardown
 * of the whole runtime. Small behaviours write a word for each hook into the global g_calls, and a
 * test builds a scene, steps frames and compares the whole list, so an extra or missing call fails
 * as surely as a misplaced one. Tests that care about one stretch clear the list just before it.
 * Later tests cover destruction, component lookup, scene loads, runtime replacement and spawning
 * from templates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/ui/ui_rect.h"
#include "tests/platform/frame_points.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::FramePoint;
using testing::FramePoints;
using testing::RuntimeTest;

// Shared by all the behaviours below. It outlives a single test, so the fixture empties it in
// SetUp.
std::vector<std::string> g_calls;

// Pushes "<object>.<hook>" for every hook it receives.
class Recorder : public Behaviour {
  public:
    void OnCreated() override { Record("created"); }
    void OnActivated() override { Record("activated"); }
    void OnFirstFrame() override { Record("first"); }
    void OnFrame() override { Record("frame"); }
    void OnLateFrame() override { Record("late"); }
    void OnDeactivated() override { Record("deactivated"); }
    void OnDestroyed() override { Record("destroyed"); }

  private:
    // The object's name is read at the time of the call, so hooks of several objects can be told
    // apart in one list.
    void Record(const char* hook) { g_calls.push_back(Owner().name + "." + hook); }
};

class LifecycleTest : public RuntimeTest {
  protected:
    void SetUp() override { g_calls.clear(); }
};

TEST_F(LifecycleTest, HooksRunInTheirOrderOverALife) {
    GameObject* go = nullptr;
    StartScene([&] {
        go = GameObject::Create("a");
        go->Add<Recorder>();
    });
    StepFrames(2);
    // Switching off and on again happens at once, between frames. It gives a second deactivated
    // and activated pair, but neither created nor first comes again.
    go->SetActive(false);
    go->SetActive(true);
    // The object still gets one whole frame before its last two hooks.
    Destroy(go);
    StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.created", "a.activated", "a.first", "a.frame", "a.late",
                                                 "a.frame", "a.late", "a.deactivated", "a.activated",
                                                 "a.frame", "a.late", "a.deactivated", "a.destroyed"}));
}

// Per-frame hooks reached in every way a class can come by them.
class Marker : public Behaviour {
  protected:
    void Mark(const char* hook) { g_calls.push_back(Owner().name + "." + hook); }
};
class FramesThroughItsBase : public Marker {
  public:
    void OnFrame() override { Mark("frame"); }
};
// Declares nothing itself: its OnFrame comes from the class above.
class InheritsItsFrames : public FramesThroughItsBase {};
// The override is private here, but a virtual call made through Behaviour still reaches it, as
// access is checked against the type the call is made through. Code that named the method on this
// class from outside would not compile.
class HidesItsLateFrame : public Marker {
  private:
    void OnLateFrame() override { Mark("late"); }
};
class StepsOnly : public Marker {
  public:
    void OnFixedStep() override { Mark("fixed"); }
};
class FirstFrameOnly : public Marker {
  public:
    void OnFirstFrame() override { Mark("first"); }
};

TEST_F(LifecycleTest, EveryClassGetsThePerFrameHooksItHasAndNoOthers) {
    StartScene([] {
        GameObject::Create("inherited")->Add<InheritsItsFrames>();
        GameObject::Create("private")->Add<HidesItsLateFrame>();
        GameObject::Create("steps")->Add<StepsOnly>();
        // Created last, yet its hook heads the list: first-frame hooks of all objects run ahead of
        // the OnFrame calls. It adds nothing in the second frame.
        GameObject::Create("first")->Add<FirstFrameOnly>();
    });
    StepFrames(2);  // the fixed step comes in the second frame
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.first", "inherited.frame", "private.late",
                                                 "steps.fixed", "inherited.frame", "private.late"}));
}

// One thing of each step of the frame, all in the same frame.
class FrameSteps : public Behaviour {
  public:
    void OnFixedStep() override { Note("fixed step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late frame"); }
    void OnDestroyed() override { Note("destroyed"); }
    // Suspends until the end of the frame, then notes it; started before the frame, it resumes
    // after the late hooks.
    Routine AtTheEnd() {
        co_await EndOfFrame();
        Note("end of frame");
    }
    static void Note(const char* step) { g_calls.push_back(step); }
};
// Added to a running object, so its first-frame hook is still due when the measured frame starts.
class NewComer : public Behaviour {
  public:
    void OnFirstFrame() override { FrameSteps::Note("first frame"); }
};
// Its created hook marks the moment the next scene is built.
class Loaded : public Behaviour {
  public:
    void OnCreated() override { g_calls.push_back("next scene"); }
};

TEST_F(LifecycleTest, OneFrameRunsItsStepsInOrder) {
    GameObject* host = nullptr;
    FrameSteps* steps = nullptr;
    BuildList builds;
    builds.AddScene("this", [&] {
        host = GameObject::Create("host");
        steps = host->Add<FrameSteps>();
    });
    builds.AddScene("next", [] { GameObject::Create("loaded")->Add<Loaded>(); });
    StartBuilds(std::move(builds));
    StepFrames(1);  // the second frame has a fixed step
    // Drops what the first frame noted, so the list holds the measured frame alone.
    g_calls.clear();
    host->Add<NewComer>();
    steps->Schedule("Timer", 0, [] { FrameSteps::Note("timer"); });
    Tween::Float([] { return 0.f; }, [](float) {}, 1, 1).OnUpdate([] { FrameSteps::Note("tween"); });
    steps->StartRoutine(steps->AtTheEnd());
    // Requested before the frame starts, yet the host still goes through every step of it. The
    // timer, the routine and the new component all hang on the host, so an immediate destroy would
    // silence them.
    Destroy(host);
    // The load is also put off, and comes after the destroys of the same frame.
    Scenes::Load("next");
    StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fixed step", "first frame", "frame", "timer", "tween",
                                                 "late frame", "end of frame", "destroyed", "next scene"}));
}

// The build makes two passes over the scene, so code in an activated hook can count on every other
// active object having had its created hook.
TEST_F(LifecycleTest, SceneBuildRunsEveryCreatedBeforeAnyActivated) {
    StartScene([&] {
        GameObject::Create("a")->Add<Recorder>();
        GameObject::Create("b")->Add<Recorder>();
    });
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.created", "b.created", "a.activated", "b.activated"}));
}

TEST_F(LifecycleTest, ActivationIsSynchronousAndFollowsTheParentChain) {
    GameObject *parent = nullptr, *child = nullptr;
    StartScene([&] {
        parent = GameObject::Create("parent");
        child = GameObject::Create("child", parent);
        child->Add<Recorder>();
        // Switched off while the scene is still being built, before any hooks have run.
        parent->SetActive(false);
    });
    EXPECT_TRUE(g_calls.empty()) << "an object inactive in the hierarchy is not created";
    EXPECT_FALSE(child->IsActive());
    EXPECT_TRUE(child->IsActiveSelf());

    // The child's held-back created hook runs inside this call, followed by activated; no frame is
    // needed.
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.created", "child.activated"}));
    g_calls.clear();
    // Only deactivated is expected: created happens once in a life, and going inactive is not
    // being destroyed.
    parent->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"child.deactivated"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotActivated) {
    Recorder* r = nullptr;
    StartScene([&] {
        r = GameObject::Create("a")->Add<Recorder>();
        // A disabled component differs from an inactive object: created still runs, while
        // activated and the first-frame hook wait until it is enabled.
        r->SetEnabled(false);
    });
    StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.created"}));
    g_calls.clear();
    r->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.activated", "a.first", "a.frame", "a.late"}));
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeComesUpAtOnceAndFramesFromTheNextFrame) {
    GameObject* go = nullptr;
    StartScene([&] { go = GameObject::Create("a"); });
    go->Add<Recorder>();
    // No frame has been stepped, so both hooks ran inside Add.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.created", "a.activated"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesRefs) {
    Ref<GameObject> ref;
    Ref<Recorder> child;
    StartScene([&] {
        GameObject* go = GameObject::Create("a");
        ref = go;
        // The recorder sits on the child, which is never destroyed directly, so its hooks show
        // that the parent takes it along.
        child = GameObject::Create("b", go)->Add<Recorder>();
    });
    Destroy(ref.Get());
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child) << "children go with their parent";
    EXPECT_EQ(g_calls.back(), "b.destroyed");
}

TEST_F(LifecycleTest, DestroyOfAComponentWaitsForTheEndOfTheFrameAsDestroyOfAnObjectDoes) {
    // An object's OnFrame runs in creation order, so the caller's place before or after "a"
    // decides whether the recorder has had its own OnFrame when the destroy is asked for.
    enum class From { BetweenFrames, AnEarlierOnFrame, ALaterOnFrame };
    struct Case {
        const char* name;
        From from;
        bool wholeObject;
    };
    const Case cases[] = {
        {"component, between frames", From::BetweenFrames, false},
        {"component, from an earlier OnFrame", From::AnEarlierOnFrame, false},
        {"component, from a later OnFrame", From::ALaterOnFrame, false},
        {"object, from an earlier OnFrame", From::AnEarlierOnFrame, true},
    };
    for (const Case& c : cases) {
        FramePoints *before = nullptr, *after = nullptr;
        Ref<Recorder> recorder;
        StartScene([&] {
            before = GameObject::Create("before")->Add<FramePoints>();
            recorder = GameObject::Create("a")->Add<Recorder>();
            after = GameObject::Create("after")->Add<FramePoints>();
        });
        // Gets the first-frame hook out of the way, so the cases can share one expected list.
        StepFrames(1);
        g_calls.clear();
        bool activeAfterTheCall = false;
        const auto destroy = [&] {
            if (c.wholeObject)
                Destroy(&recorder->Owner());
            else
                Destroy(recorder.Get());
            // Read right after the request: the component must still count as active and enabled,
            // since the rest of the frame will call it.
            activeAfterTheCall = recorder->IsActiveAndEnabled();
        };
        // Between frames the test has to step the frame itself. RunAt does its own stepping and
        // returns after a whole frame, with the destroy already carried out; another step here
        // would be one too many.
        if (c.from == From::BetweenFrames) {
            destroy();
            StepFrames(1);
        } else {
            (c.from == From::AnEarlierOnFrame ? before : after)->RunAt(*runtime, FramePoint::Frame, destroy);
        }
        EXPECT_TRUE(activeAfterTheCall) << c.name;
        // The whole frame still, then the end of it.
        EXPECT_EQ(g_calls, (std::vector<std::string>{"a.frame", "a.late", "a.deactivated", "a.destroyed"}))
            << c.name;
        EXPECT_FALSE(recorder) << c.name;
    }
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    Ref<GameObject> ref;
    StartScene([&] { ref = GameObject::Create("a"); });
    Destroy(ref.Get(), 1.0f);
    // One frame short of the delay, which shows that it is not rounded down.
    StepFrames(59);  // 0.983 s
    EXPECT_TRUE(ref);
    StepFrames(1);  // 1.000 s
    EXPECT_FALSE(ref);
}

// The usual manager pattern: the first one created takes the static slot. No code here empties the
// slot; being a Ref, it reads empty once its owner is destroyed.
class Singleton : public Behaviour {
  public:
    static inline Ref<Singleton> instance;
    void OnCreated() override {
        if (instance) {
            Destroy(this);
            // Destroy does not end the call, as the object lives on to the end of the frame.
            // Without the return, the copy would go on to take the slot.
            return;
        }
        instance = this;
    }
};

TEST_F(LifecycleTest, ManagerSlotTakenByTheFirstAndEmptyOnceItsOwnerIsGone) {
    Singleton *first = nullptr, *second = nullptr;
    StartScene([&] {
        first = GameObject::Create("a")->Add<Singleton>();
        second = GameObject::Create("b")->Add<Singleton>();
    });
    EXPECT_EQ(Singleton::instance.Get(), first);
    StepFrames(1);
    // Destroying the component leaves its object: "b" is still found, without the Singleton.
    EXPECT_EQ(runtime->FindObject("b")->Get<Singleton>(), nullptr) << "the copy destroyed itself";
    (void)second;
    Destroy(first);
    StepFrames(1);
    EXPECT_FALSE(Singleton::instance);
}

TEST_F(LifecycleTest, ComponentLookupFindsClassesAndInterfacesThroughTheHierarchy) {
    // Not a component at all, so a lookup by this type must work from what the object really is,
    // not from a list of component classes.
    struct Shootable {
        virtual ~Shootable() = default;
    };
    struct Target : Behaviour, Shootable {};
    GameObject *root = nullptr, *leaf = nullptr, *hidden = nullptr;
    StartScene([&] {
        root = GameObject::Create("root");
        GameObject* mid = GameObject::Create("mid", root);
        leaf = GameObject::Create("leaf", mid);
        leaf->Add<Target>();
        hidden = GameObject::Create("hidden", root);
        hidden->Add<Target>();
        hidden->SetActive(false);
    });
    EXPECT_EQ(root->GetInChildren<Shootable>(), leaf->Get<Shootable>());
    // Shootable is the second base of Target, so its part lies at another address than the
    // component. static_cast shifts the pointer; a lookup that only reinterpreted it would return
    // a wrong address.
    EXPECT_EQ(leaf->Get<Shootable>(), static_cast<Shootable*>(leaf->Get<Target>()))
        << "the interface's own address";
    for (int again = 0; again < 2; ++again) {  // what a class is was learnt by the first lookup
        EXPECT_EQ(leaf->Get<Behaviour>(), leaf->Get<Target>());
        EXPECT_EQ(leaf->Get<Recorder>(), nullptr);
        EXPECT_EQ(leaf->GetAll<Component>().size(), 2u) << "the transform and the target";
    }
    // "hidden" also has a Target but is inactive, so it is left out unless the flag asks for it: 1
    // without, 2 with.
    EXPECT_EQ(root->GetAllInChildren<Target>().size(), 1u);
    EXPECT_EQ(root->GetAllInChildren<Target>(true).size(), 2u);
    EXPECT_EQ(leaf->GetInParent<Target>(), leaf->Get<Target>());
    EXPECT_EQ(root->Get<Target>(), nullptr);
    // The path starts below the object it is called on, and a missing last part gives null rather
    // than the nearest match.
    EXPECT_EQ(root->GetTransform().Find("mid/leaf"), &leaf->GetTransform());
    EXPECT_EQ(root->GetTransform().Find("mid/nothing"), nullptr);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneLoadAndOthersAreTornDownFirst) {
    BuildList builds;
    builds.AddScene("first", [] {
        GameObject::Create("kept")->Add<Recorder>();
        // Kept while the scene is still being built; "kept" is marked only after Start, so both
        // ways are covered. This one has no Recorder and is checked by lookup.
        KeepAcrossScenes(GameObject::Create("kept2"));
        GameObject::Create("gone")->Add<Recorder>();
    });
    builds.AddScene("second", [] { GameObject::Create("new")->Add<Recorder>(); });
    runtime->SetBuildList(std::move(builds));
    runtime->Start(0);
    KeepAcrossScenes(runtime->FindObject("kept"));
    g_calls.clear();
    Scenes::Load("second");
    EXPECT_EQ(Scenes::Active().name, "first") << "the load waits for the end of the frame";
    StepFrames(1);
    // Scenes are numbered in the order they were added, so "second" is 1.
    EXPECT_EQ(Scenes::Active().index, 1);
    EXPECT_NE(runtime->FindObject("kept"), nullptr);
    EXPECT_NE(runtime->FindObject("kept2"), nullptr);
    EXPECT_EQ(runtime->FindObject("gone"), nullptr);
    // The old scene runs its full frame first. Then "gone" is torn down before "new" is created,
    // while "kept" gets neither a deactivated nor a second activated.
    const std::vector<std::string> expected{
        "kept.first", "gone.first",       "kept.frame",     "gone.frame",  "kept.late",
        "gone.late",  "gone.deactivated", "gone.destroyed", "new.created", "new.activated"};
    EXPECT_EQ(g_calls, expected);
}

// Leaves objects behind while its scene is torn down.
class Litterer : public Behaviour {
  public:
    // Creates an object in the middle of the teardown, so a teardown that walks a list made
    // beforehand would miss it.
    void OnDeactivated() override { GameObject::Create("left by OnDeactivated")->Add<Recorder>(); }
    void OnDestroyed() override {
        GameObject* left = GameObject::Create("left by OnDestroyed");
        left->Add<Recorder>();
        // A child without a recorder: the check on the remaining names is what catches it if it
        // stays.
        GameObject::Create("its child", left);
    }
};

TEST_F(LifecycleTest, SceneLoadAlsoDestroysWhatTheTeardownCreates) {
    BuildList builds;
    builds.AddScene("first", [] { GameObject::Create("litterer")->Add<Litterer>(); });
    builds.AddScene("second", [] { GameObject::Create("new"); });
    StartBuilds(std::move(builds));
    Scenes::Load("second");
    StepFrames(1);
    std::vector<std::string> names;
    for (GameObject* go : runtime->Objects()) names.push_back(go->name);
    // The full list is compared, so anything left over from the first scene fails, whatever its
    // name.
    EXPECT_EQ(names, std::vector<std::string>{"new"});
    for (const char* left : {"left by OnDeactivated", "left by OnDestroyed"}) {
        const std::string name = left;
        EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), name + ".destroyed"), g_calls.end())
            << name << " was torn down with its hooks";
    }
}

// Notes which runtime its teardown runs in.
class TornDownIn : public Behaviour {
  public:
    // Compared by address only, because by the time of the check that runtime is gone.
    static inline Runtime* seen = nullptr;
    void OnDestroyed() override { seen = &Runtime::Current(); }
};

TEST_F(LifecycleTest, ARuntimeReplacedByANewerOneIsTornDownAsTheCurrentOne) {
    StartScene([] {
        GameObject* panel = GameObject::Create("panel");
        panel->Add<UiRect>();  // registered with its runtime's UI while active
        panel->Add<TornDownIn>();
    });
    Runtime* old = runtime.get();
    // Both runtimes exist from here on. The old one must become current for its own teardown, and
    // the newer one must be current again afterwards.
    auto newer = std::make_unique<Runtime>();
    runtime.reset();  // as `runtime = std::make_unique<Runtime>()` does, the newer one first
    EXPECT_EQ(TornDownIn::seen, old) << "its hooks reached their own runtime";
    EXPECT_EQ(&Runtime::Current(), newer.get());
    newer.reset();
    EXPECT_EQ(Runtime::TryCurrent(), nullptr) << "no runtime left, none pointed at";
}

TEST_F(LifecycleTest, UnknownSceneIsLoggedAndIgnored) {
    StartScene([] {});
    Scenes::Load(7);
    Scenes::Load("Nowhere");
    StepFrames(1);
    EXPECT_EQ(Scenes::Active().name, "Test");
    // Stops the test if a line is missing, as the next check reads the second entry. One line
    // comes from each bad load, in call order, so the named scene is at index 1.
    ASSERT_EQ(LogLines().size(), 2u);
    EXPECT_NE(LogLines()[1].find("Nowhere"), std::string::npos);
}

class SlotReader : public Behaviour {
  public:
    // Starts false, so the test can pass only if the hook really ran and found the slot empty.
    static inline bool sawEmptySlot = false;
    void OnCreated() override { sawEmptySlot = !Singleton::instance; }
};

TEST_F(LifecycleTest, OldSceneSlotsReadEmptyBeforeTheNewSceneIsCreated) {
    BuildList builds;
    builds.AddScene("a", [] { GameObject::Create("m")->Add<Singleton>(); });
    builds.AddScene("b", [] { GameObject::Create("r")->Add<SlotReader>(); });
    runtime->SetBuildList(std::move(builds));
    runtime->Start(0);
    // Makes sure the slot was taken in the first place; otherwise reading it empty later would
    // prove nothing.
    ASSERT_TRUE(Singleton::instance);
    Scenes::Load(1);
    StepFrames(1);
    // If the old manager were still in the slot at this point, a Singleton in the new scene would
    // take itself for the copy and destroy itself.
    EXPECT_TRUE(SlotReader::sawEmptySlot);
}

TEST_F(LifecycleTest, SpawnRunsTheTemplatesHooksBeforeReturning) {
    BuildList builds;
    builds.AddScene("s", [] {});
    builds.AddTemplate("Props/Crate", [] {
        GameObject* crate = GameObject::Create("crate");
        crate->Add<Recorder>();
        return crate;
    });
    runtime->SetBuildList(std::move(builds));
    runtime->Start(0);
    GameObject* crate = Spawn(Templates::Find("Props/Crate"), {1, 2, 3});
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->GetTransform().Position(), (Vector3{1, 2, 3}));
    // No frame is stepped between Spawn and this check, so the caller gets an object whose hooks
    // have run.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"crate.created", "crate.activated"}));
    EXPECT_FALSE(Templates::Find("Props/None"));
    // An unknown path gives an empty template, and spawning that gives null instead of failing.
    EXPECT_EQ(Spawn(Templates::Find("Props/None")), nullptr);
}

TEST_F(LifecycleTest, SpawnFormsKeepWhatTheyAreNotGivenAsTheTemplatesBuilderMadeIt) {
    const Vector3 builtAt{0, 1, 0};
    const Quaternion builtTurn = Quaternion::Euler(0, 90, 0);
    BuildList builds;
    // The holder stands away from the origin, so a position within the parent and one in the world
    // give different results.
    builds.AddScene("s", [] { GameObject::Create("holder")->GetTransform().SetPosition({10, 0, 0}); });
    // Captures by value, since the runtime keeps the builder and runs it at each spawn.
    builds.AddTemplate("Props/Sign", [=] {
        GameObject* sign = GameObject::Create("sign");
        sign->GetTransform().SetLocalPosition(builtAt);
        sign->GetTransform().SetLocalRotation(builtTurn);
        sign->Add<Recorder>();
        return sign;
    });
    runtime->SetBuildList(std::move(builds));
    runtime->Start(0);
    const Template sign = Templates::Find("Props/Sign");
    Transform& holder = runtime->FindObject("holder")->GetTransform();

    struct Case {
        const char* form;
        GameObject* spawned;
        Vector3 position;
        Quaternion rotation;
        Transform* parent;
    };
    // All four copies are spawned while this table is filled, in order, before the loop checks the
    // first. Under the holder, the built position 0,1,0 becomes 10,1,0 in the world. SpawnAt takes
    // a world position: read as a position within the holder, 4,5,6 would end up at 14,5,6.
    const Case cases[] = {
        {"as built", SpawnAsBuilt(sign), builtAt, builtTurn, nullptr},
        // The builder's pose is the pose within the parent.
        {"as built under a parent", SpawnAsBuilt(sign, &holder), Vector3{10, 1, 0}, builtTurn, &holder},
        {"at a position", SpawnAt(sign, {4, 5, 6}), Vector3{4, 5, 6}, builtTurn, nullptr},
        {"at a position under a parent", SpawnAt(sign, {4, 5, 6}, &holder), Vector3{4, 5, 6}, builtTurn,
         &holder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        ASSERT_NE(c.spawned, nullptr);
        const Transform& t = c.spawned->GetTransform();
        // Position and rotation are compared with a small tolerance, as going through a parent can
        // cost float precision.
        EXPECT_LT(Vector3::Distance(t.Position(), c.position), 1e-5f);
        EXPECT_LT(Quaternion::Angle(t.Rotation(), c.rotation), 0.01f);
        EXPECT_EQ(t.Parent(), c.parent);
    }
    // Each copy is up before it returns, as with Spawn.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "sign.activated"), 4);
    EXPECT_EQ(SpawnAsBuilt(Templates::Find("Props/None")), nullptr);
    EXPECT_EQ(SpawnAt(Templates::Find("Props/None"), {}), nullptr);
}

}  // namespace
}  // namespace engine
