#include "minigames/lock_puzzle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/input_manager.h"
#include "scenes/world_builder.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

constexpr Vector2 kTapPoint{540, 800};
const Vector3 kDown{0, -1, 0};

// Two rings facing the camera, their marks up at rest; half a turn brings a mark down.
class LockPuzzleTest : public engine::testing::RuntimeTest {
  protected:
    LockPuzzle& Start(const std::function<void(LockPuzzle&)>& configure = {}) {
        StartScene([this, configure] {
            GameObject::Create("InputManager")->Add<InputManager>();
            lock_ = Prop("lock", {}).Add<LockPuzzle>();
            lock_->lockBody = &Prop("body", {});
            for (int i = 0; i < 2; ++i) {
                GameObject& ring = Prop("ring" + std::to_string(i), {});
                ring.GetTransform().SetEulerAngles({-90, 0, 0});
                lock_->lockParts.push_back(&ring);
            }
            lock_->EndEvents.Add([this] { ++opened; });
            if (configure) configure(*lock_);
        });
        StepFrames(1);
        return *lock_;
    }
    float Product(int part) const {
        return Vector3::Dot(lock_->lockParts[static_cast<size_t>(part)]->GetTransform().Forward(), kDown);
    }
    // Spins on until the current part's mark is down.
    void SpinToDown() {
        for (int frame = 0; frame < 600 && Product(lock_->lockPartIndex) < 0.95f; ++frame) StepFrames(1);
    }

    LockPuzzle* lock_ = nullptr;
    int opened = 0;
};

TEST_F(LockPuzzleTest, APartTakesSevenAndAFifthSecondsForATurn) {
    Start();
    EXPECT_NEAR(Product(0), -1, 1e-3);
    StepSeconds(3.6);
    EXPECT_NEAR(Product(0), 1, 1e-3);
    StepSeconds(3.6);
    EXPECT_NEAR(Product(0), -1, 1e-3);
    EXPECT_NEAR(Product(1), -1, 1e-5);  // only the current part spins
}

TEST_F(LockPuzzleTest, AProductEqualToTheRangeIsBadAndJustAboveIsGood) {
    LockPuzzle& lock = Start([](LockPuzzle& l) { l.shakeDuration = 0.2f; });
    StepSeconds(3);
    lock.unlockRange = Product(0);
    Tap(kTapPoint);
    EXPECT_EQ(lock.lockPartIndex, 0);
    EXPECT_FALSE(lock.IsSpinning());  // the lock shakes
    StepSeconds(0.25);
    EXPECT_TRUE(lock.IsSpinning());
    lock.unlockRange = Product(0) - 1e-4f;
    StepFrames(1);
    lock.unlockRange = Product(0) - 1e-4f;
    Tap(kTapPoint);
    StepSeconds(0.3);
    EXPECT_EQ(lock.lockPartIndex, 1);
    // The set part is back at rest and stays there while the next one spins.
    EXPECT_NEAR(Product(0), -1, 1e-4);
    StepSeconds(1);
    EXPECT_NEAR(Product(0), -1, 1e-4);
    EXPECT_GT(Product(1), -0.99f);
}

TEST_F(LockPuzzleTest, TapsWhileNoPartSpinsAreNotJudgedSoNoPartCountsTwice) {
    LockPuzzle& lock = Start();
    SpinToDown();
    Tap(kTapPoint);
    Tap(kTapPoint);  // in the turn-back
    StepSeconds(0.3);
    EXPECT_EQ(lock.lockPartIndex, 1);
    Tap(kTapPoint);  // too early: the shake
    Tap(kTapPoint);  // in the shake
    StepSeconds(1.1);
    EXPECT_EQ(lock.lockPartIndex, 1);
    SpinToDown();
    Tap(kTapPoint);
    StepSeconds(0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(lock.lockPartIndex, 2);
    Tap(kTapPoint);  // the lock is open
    StepSeconds(0.3);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(lock.lockPartIndex, 2);
}

TEST_F(LockPuzzleTest, StartingASpinStopsTheOneRunning) {
    LockPuzzle& lock = Start();
    lock.StartRotatingLock(*lock.lockParts[1]);
    StepSeconds(1);
    EXPECT_NEAR(Product(0), -1, 1e-3);
    EXPECT_GT(Product(1), -0.9f);
}

}  // namespace
}  // namespace drillmoor
