/*
 * Exercises Event and EventList through listeners that write what they receive into one shared
 * log. SetUp builds three listeners with ids 1 to 3, and a call appends id * 100 + value, so one
 * vector comparison shows who was called, in what order and with which value. Owners are destroyed
 * through the runtime, so the tests that do this step a frame before raising or firing again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/event.h"
#include "platform/runtime.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

class Listener : public Behaviour {
  public:
    std::vector<int>* log = nullptr;
    int id = 0;
    Event<int>* source = nullptr;
    void OnValue(int v) { log->push_back(id * 100 + v); }
    // Logs before it leaves, so the call that removes the handler still shows in the log.
    void OnValueAndLeave(int v) {
        OnValue(v);
        source->Remove(this, &Listener::OnValueAndLeave);
    }
};

class EventTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            for (int i = 1; i <= 3; ++i) {
                Listener* l = GameObject::Create("l")->Add<Listener>();
                l->log = &log;
                l->id = i;
                l->source = &event;
                listeners.push_back(l);
            }
        });
    }
    Event<int> event;
    std::vector<int> log;
    std::vector<Listener*> listeners;
};

TEST_F(EventTest, RaiseCallsHandlersInOrderAddedAndRemoveIsByIdentity) {
    event.Add(listeners[0], &Listener::OnValue);
    event += Bind(listeners[1], &Listener::OnValue);
    event.Add(listeners[2], &Listener::OnValue);
    // This Bind is a new object; it matches the entry added above by its listener and method.
    event -= Bind(listeners[1], &Listener::OnValue);
    event.Remove(listeners[2], &Listener::OnValueAndLeave);  // another method: not removed
    event.Raise(7);
    EXPECT_EQ(log, (std::vector<int>{107, 307}));
}

TEST_F(EventTest, RaiseUsesASnapshot) {
    event.Add(listeners[0], &Listener::OnValueAndLeave);
    event.Add(listeners[1], &Listener::OnValue);
    // Listener 1 removes itself during this raise, yet listener 2 is still reached: 101, 201. The
    // next raise finds listener 2 alone: 202.
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(log, (std::vector<int>{101, 201, 202}));
}

TEST_F(EventTest, DestroyedOwnersAreSkipped) {
    event.Add(listeners[0], &Listener::OnValue);
    event.Add(listeners[1], &Listener::OnValue);
    Destroy(listeners[0]);
    StepFrames(1);
    event.Raise(5);
    EXPECT_EQ(log, (std::vector<int>{205}));
}

TEST_F(EventTest, EmptyEventAndEventListDoNothing) {
    event.Raise(1);
    EventList list;
    list.Fire();
    EXPECT_TRUE(log.empty());
}

TEST_F(EventTest, EventListFiresInOrderAndSkipsDestroyedTargets) {
    EventList list;
    list.Add([this] { log.push_back(1); });
    // The one entry with an owner, so it alone drops out of the second round.
    list.Add(listeners[0], [this] { log.push_back(2); });
    list.Add([this] { log.push_back(3); });
    list.Fire();
    Destroy(listeners[0]);
    StepFrames(1);
    list.Fire();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 1, 3}));
}

}  // namespace
}  // namespace engine
