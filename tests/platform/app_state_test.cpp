/*
 * Checks that App::State keeps one value per type for the current runtime, makes it on first use
 * and drops it with that runtime. Runtimes are opened in nested scopes so that their ends can be
 * observed, and a shared log records the order in which objects and state go.
 */
#include "platform/app_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

struct Tally {
    int value = 7;
    std::vector<std::string>* goneLog = nullptr;
    ~Tally() {
        if (goneLog) goneLog->push_back("state");
    }
};
// Has the same default as Tally, so a changed Tally beside an untouched 7 here shows that the two
// types do not share storage.
struct OtherTally {
    int value = 7;
};

// Reads the state when its object goes: at the runtime's end the state must still be there.
class StateReader : public Behaviour {
  public:
    std::vector<std::string>* goneLog = nullptr;
    void OnDestroyed() override {
        // The log pointer must be set before the object goes. Reading 3 here proves the old value
        // is still alive, as a newly made one would say 7.
        goneLog->push_back("object sees " + std::to_string(App::State<Tally>().value));
    }
};

TEST(AppStateTest, OneValuePerTypeMadeOnFirstUseAndKeptForTheRuntime) {
    Runtime runtime;
    Tally& first = App::State<Tally>();
    EXPECT_EQ(first.value, 7);
    first.value = 12;
    EXPECT_EQ(&App::State<Tally>(), &first);
    EXPECT_EQ(App::State<Tally>().value, 12);
    EXPECT_EQ(App::State<OtherTally>().value, 7) << "each type has a value of its own";
}

TEST(AppStateTest, AFreshRuntimeStartsFromAFreshValue) {
    {
        Runtime runtime;
        App::State<Tally>().value = 12;
    }
    Runtime runtime;
    EXPECT_EQ(App::State<Tally>().value, 7);
}

TEST(AppStateTest, EachRuntimeHasItsOwnAndTheOuterOneKeepsItsValue) {
    Runtime outer;
    App::State<Tally>().value = 1;
    {
        Runtime inner;
        EXPECT_EQ(App::State<Tally>().value, 7);
        App::State<Tally>().value = 2;
    }
    // The end of the inner runtime makes the outer one current again, with its 1 untouched by the
    // inner 2.
    EXPECT_EQ(App::State<Tally>().value, 1);
}

TEST(AppStateTest, TheStateGoesWithItsRuntimeAfterTheObjects) {
    // Declared outside the scope because the object and the state both write to it while the
    // runtime is being destroyed.
    std::vector<std::string> gone;
    {
        Runtime runtime;
        App::State<Tally>().goneLog = &gone;
        App::State<Tally>().value = 3;
        BuildList builds;
        builds.AddScene("Scene", [&gone] {
            auto* reader = GameObject::Create("reader")->Add<StateReader>();
            reader->goneLog = &gone;
            // Keeps the reader from going with its scene, so that it lasts until the runtime ends.
            KeepAcrossScenes(&reader->Owner());
        });
        runtime.SetBuildList(std::move(builds));
        runtime.Start(0);
        runtime.Step();
        EXPECT_TRUE(gone.empty());
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"object sees 3", "state"}));
}

}  // namespace
}  // namespace engine
