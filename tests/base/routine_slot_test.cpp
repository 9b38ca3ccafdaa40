/*
 * Checks that a slot holds one routine at a time and is free again once that routine ends, is
 * replaced or stopped, or loses its active object. The worker's routines write to done only when
 * they get past their wait, so the list shows which of them ran to the end.
 */
#include "base/routine_slot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class Worker : public Behaviour {
  public:
    RoutineSlot slot;
    std::vector<std::string> done;

    Routine Work(std::string name, float seconds) {
        co_await Wait(seconds);
        done.push_back(name);
    }
    Routine Instant() {
        done.push_back("instant");
        co_return;
    }
};

class RoutineSlotTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] { worker = GameObject::Create("worker")->Add<Worker>(); });
    }
    Worker* worker = nullptr;
};

TEST_F(RoutineSlotTest, RunsUntilItsRoutineEnds) {
    worker->slot.Start(*worker, worker->Work("a", 1));
    EXPECT_TRUE(worker->slot.IsRunning());
    StepSeconds(0.9);
    EXPECT_TRUE(worker->slot.IsRunning());
    StepSeconds(0.2);
    EXPECT_FALSE(worker->slot.IsRunning());
    EXPECT_EQ(worker->done, std::vector<std::string>{"a"});

    // Instant never waits, so it is over before Start returns and the slot must not keep a
    // finished routine.
    worker->slot.Start(*worker, worker->Instant());
    EXPECT_FALSE(worker->slot.IsRunning())
        << "a routine that ends before its first wait leaves the slot free";
}

TEST_F(RoutineSlotTest, AStartReplacesTheRoutineItHolds) {
    worker->slot.Start(*worker, worker->Work("first", 1));
    StepSeconds(0.5);
    // Started at 0.5 s, the second ends at 1.5 s. The first would have ended at 1 s, so its
    // absence from done shows that it was really dropped.
    worker->slot.Start(*worker, worker->Work("second", 1));
    StepSeconds(2);
    EXPECT_EQ(worker->done, std::vector<std::string>{"second"});
    EXPECT_FALSE(worker->slot.IsRunning());
}

TEST_F(RoutineSlotTest, StopAndDeactivationFreeTheSlot) {
    worker->slot.Start(*worker, worker->Work("stopped", 1));
    worker->slot.Stop(*worker);
    EXPECT_FALSE(worker->slot.IsRunning());

    worker->slot.Start(*worker, worker->Work("hidden", 1));
    worker->Owner().SetActive(false);
    EXPECT_FALSE(worker->slot.IsRunning());
    // Longer than either wait of 1 s, so a routine that was still alive would have written its
    // name.
    StepSeconds(2);
    EXPECT_TRUE(worker->done.empty());

    worker->slot.Start(*worker, worker->Work("inactive", 1));
    EXPECT_FALSE(worker->slot.IsRunning()) << "nothing starts on an inactive object";
}

}  // namespace
}  // namespace drillmoor
