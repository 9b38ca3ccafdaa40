// Trigger and collision calls: begin, stay and end on both sides, and leaving silently.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/physics_fixture.h"

namespace engine {
namespace {

using testing::MakeBall;
using testing::MakeCollider;
using testing::MakeGround;
using testing::RuntimeTest;

// What each object heard, by object name: "begin <other>", "stay <other>", "end <other>" for triggers,
// "hit <other>" and "part <other>" for collisions.
std::map<std::string, std::vector<std::string>> g_heard;
std::map<std::string, Vector3> g_normals;  // the normal of each object's last collision begin

// Records calls under the name of the object it sits on. Objects of the same name would share one
// list, so listeners in a scene need different names.
class Listener : public Behaviour {
  public:
    void OnTriggerBegin(Collider& other) override { Hear("begin", other); }
    void OnTriggerStay(Collider& other) override { Hear("stay", other); }
    void OnTriggerEnd(Collider& other) override { Hear("end", other); }
    // A contact is told from the listener's side: its collider is the other party. A later begin
    // overwrites the normal kept here.
    void OnCollisionBegin(Contact& contact) override {
        Hear("hit", *contact.collider);
        g_normals[Owner().name] = contact.normal;
    }
    void OnCollisionEnd(Contact& contact) override { Hear("part", *contact.collider); }

  private:
    void Hear(const char* what, const Collider& other) {
        g_heard[Owner().name].push_back(std::string(what) + " " + other.Owner().name);
    }
};

// Runs of one entry squeezed to one.
std::vector<std::string> Squeezed(const std::vector<std::string>& entries) {
    // Only neighbouring repeats are dropped: begin, stay, stay, end becomes begin, stay, end,
    // while begin, end, begin keeps all three. Tests can so compare the order of calls without
    // depending on how many steps ran.
    std::vector<std::string> out;
    for (const std::string& e : entries)
        if (out.empty() || out.back() != e) out.push_back(e);
    return out;
}

long Count(const std::vector<std::string>& entries, const std::string& entry) {
    return std::count(entries.begin(), entries.end(), entry);
}

class PhysicsContactTest : public RuntimeTest {
  protected:
    void SetUp() override {
        // The maps are globals that outlive the runtime, so entries from an earlier test would
        // otherwise be counted in this one.
        g_heard.clear();
        g_normals.clear();
    }

    // A 2 × 2 × 2 trigger at the origin, listening.
    static BoxCollider* MakeGate() {
        BoxCollider* gate = MakeCollider<BoxCollider>("gate", Vector3::Zero());
        gate->size = {2, 2, 2};
        gate->isTrigger = true;
        gate->Owner().Add<Listener>();
        return gate;
    }
    // Collider, body and listener share one object here, unlike the cart and its wheel further
    // down.
    static Rigidbody* MakeListeningBall(Vector3 position, bool useGravity = false) {
        Rigidbody* ball = MakeBall("ball", position, useGravity);
        ball->Owner().Add<Listener>();
        return ball;
    }
};

TEST_F(PhysicsContactTest, TriggerBeginsStaysAndEndsOnBothSidesAsABodyPassesThrough) {
    Rigidbody* ball = nullptr;
    StartScene([&] {
        MakeGate();
        ball = MakeListeningBall({-4, 0, 0});
    });
    // In two seconds the ball goes from x = -4 to 6, right through the gate and out again. It
    // overlaps the gate for 3 units, which takes 0.6 s.
    ball->velocity = {5, 0, 0};
    StepSeconds(2);
    EXPECT_EQ(Squeezed(g_heard["gate"]), (std::vector<std::string>{"begin ball", "stay ball", "end ball"}));
    EXPECT_EQ(Squeezed(g_heard["ball"]), (std::vector<std::string>{"begin gate", "stay gate", "end gate"}));
    // Overlapping while its centre crosses [-1.5, 1.5] at 5 m/s: about 30 steps.
    EXPECT_NEAR(static_cast<double>(Count(g_heard["gate"], "stay ball")), 30, 3);
}

// The action receives both parties, so a case can take either of them out of the world.
struct LeaveCase {
    const char* name;
    std::function<void(BoxCollider& gate, Rigidbody& ball)> leave;
};

TEST_F(PhysicsContactTest, LeavingTheWorldEndsNoContact) {
    const LeaveCase cases[] = {
        {"ball deactivated", [](BoxCollider&, Rigidbody& ball) { ball.Owner().SetActive(false); }},
        {"ball's collider switched off",
         [](BoxCollider&, Rigidbody& ball) { ball.Owner().Get<SphereCollider>()->SetEnabled(false); }},
        {"ball destroyed", [](BoxCollider&, Rigidbody& ball) { Destroy(&ball.Owner()); }},
        {"gate deactivated", [](BoxCollider& gate, Rigidbody&) { gate.Owner().SetActive(false); }},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        // Cleared once the old runtime is gone, so calls made while it was torn down could not
        // reach the new case either.
        g_heard.clear();
        BoxCollider* gate = nullptr;
        Rigidbody* ball = nullptr;
        StartScene([&] {
            gate = MakeGate();
            // Inside the gate, with no gravity and no speed, the ball would stay for good. The
            // contact can therefore be broken only by the case's action.
            ball = MakeListeningBall({0.5f, 0, 0});
        });
        StepSeconds(0.2);
        ASSERT_EQ(Squeezed(g_heard["gate"]), (std::vector<std::string>{"begin ball", "stay ball"}));
        c.leave(*gate, *ball);
        StepSeconds(0.5);
        // The same lists as before the action: neither side hears an end, not even the one that
        // stays in the world.
        EXPECT_EQ(Squeezed(g_heard["gate"]), (std::vector<std::string>{"begin ball", "stay ball"}));
        EXPECT_EQ(Squeezed(g_heard["ball"]), (std::vector<std::string>{"begin gate", "stay gate"}));
    }
}

TEST_F(PhysicsContactTest, ComingBackBeginsAgain) {
    Rigidbody* ball = nullptr;
    StartScene([&] {
        MakeGate();
        ball = MakeListeningBall({0.5f, 0, 0});
    });
    StepSeconds(0.2);
    ball->Owner().SetActive(false);
    StepSeconds(0.2);
    // Forgets the first begin, so the one expected below has to come from the return.
    g_heard.clear();
    ball->Owner().SetActive(true);
    StepSeconds(0.2);
    EXPECT_EQ(Squeezed(g_heard["gate"]), (std::vector<std::string>{"begin ball", "stay ball"}));
}

TEST_F(PhysicsContactTest, CollisionBeginsOnLandingAndEndsOnLeavingOnBothSides) {
    Rigidbody* ball = nullptr;
    StartScene([&] {
        MakeGround()->Owner().Add<Listener>();
        ball = MakeListeningBall({0, 2, 0}, true);
    });
    StepSeconds(2);
    // Compared without squeezing: the ball hears exactly one hit, although its object carries both
    // the collider and the body.
    EXPECT_EQ(g_heard["ball"], (std::vector<std::string>{"hit ground"}));
    EXPECT_EQ(g_heard["ground"], (std::vector<std::string>{"hit ball"}));
    // Each side's normal points from the other towards it.
    EXPECT_NEAR(g_normals["ball"].y, 1, 1e-3f);
    EXPECT_NEAR(g_normals["ground"].y, -1, 1e-3f);

    // The ball rises 5 × 0.5 = 2.5 units. Here the contact ends by moving apart, which both sides
    // are told, unlike a removal from the world.
    ball->useGravity = false;
    ball->velocity = {0, 5, 0};
    StepSeconds(0.5);
    EXPECT_EQ(g_heard["ball"], (std::vector<std::string>{"hit ground", "part ground"}));
    EXPECT_EQ(g_heard["ground"], (std::vector<std::string>{"hit ball", "part ball"}));
}

TEST_F(PhysicsContactTest, CallsReachTheColliderObjectAndItsBodyObject) {
    Rigidbody* cart = nullptr;
    StartScene([&] {
        MakeGate();
        // The cart has the body and no collider, the wheel the collider and no body. Both carry a
        // listener, so it shows which of them is called.
        GameObject* cartObject = GameObject::Create("cart");
        cartObject->GetTransform().SetPosition({-4, 0, 0});
        cartObject->Add<Listener>();
        cart = cartObject->Add<Rigidbody>();
        cart->useGravity = false;
        GameObject* wheel = GameObject::Create("wheel", cartObject);
        wheel->Add<SphereCollider>();
        wheel->Add<Listener>();
    });
    cart->velocity = {5, 0, 0};
    StepSeconds(2);
    // The gate is given the collider that entered, so it hears of the wheel and not of the cart,
    // though both of those hear of the gate.
    EXPECT_EQ(Squeezed(g_heard["gate"]),
              (std::vector<std::string>{"begin wheel", "stay wheel", "end wheel"}));
    EXPECT_EQ(Squeezed(g_heard["wheel"]), (std::vector<std::string>{"begin gate", "stay gate", "end gate"}));
    EXPECT_EQ(Squeezed(g_heard["cart"]), (std::vector<std::string>{"begin gate", "stay gate", "end gate"}));
}

TEST_F(PhysicsContactTest, FixedCollidersWithoutBodiesDoNotMeet) {
    StartScene([] {
        MakeGate();
        // The post overlaps the gate from the start, but neither has a Rigidbody, and such a pair
        // is not reported.
        MakeCollider<BoxCollider>("post", Vector3::Zero())->Owner().Add<Listener>();
    });
    StepSeconds(0.5);
    // The map itself is asked, because looking up a name with [] would add an empty list and make
    // it non-empty.
    EXPECT_TRUE(g_heard.empty());
}

}  // namespace
}  // namespace engine
