/*
 * Checks a clock that is set to a date at some game time and afterwards asked for the date at
 * other game times. Now takes the game time as an argument, so the tests need no scene and can ask
 * for moments in any order. A reading is the date last set, shifted by the game time since that
 * Set.
 */
#include "platform/device_clock.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/text_format.h"

namespace engine {
namespace {

// Game times are passed in microseconds.
constexpr int64_t kSecond = 1'000'000;

DateTime At(int year, int month, int day, int hour, int minute, int second) {
    const auto time = DateTime::Make(year, month, day, hour, minute, second);
    EXPECT_TRUE(time.has_value());
    return time.value_or(DateTime());
}

class DeviceClockTest : public testing::Test {
  protected:
    DeviceClock clock_;
};

TEST_F(DeviceClockTest, AdvancesWithUnscaledGameTime) {
    clock_.Set(At(2025, 3, 1, 9, 15, 2), 10 * kSecond);
    EXPECT_EQ(clock_.Now(10 * kSecond), At(2025, 3, 1, 9, 15, 2));
    // 24 - 10 = 14 s after the Set, so 09:15:02 becomes 09:15:16.
    EXPECT_EQ(clock_.Now(24 * kSecond), At(2025, 3, 1, 9, 15, 16));
    EXPECT_EQ(clock_.Now(10 * kSecond + 1), At(2025, 3, 1, 9, 15, 2).AddMicros(1));
    // A game time before the Set counts backwards and is not held at the set time.
    EXPECT_EQ(clock_.Now(9 * kSecond), At(2025, 3, 1, 9, 15, 1));
    // Reading does not move it: the same game time shows the same time.
    EXPECT_EQ(clock_.Now(24 * kSecond), clock_.Now(24 * kSecond));
}

TEST_F(DeviceClockTest, PlayThroughMidnightChangesTheDate) {
    clock_.Set(At(2024, 2, 28, 23, 59, 50), 0);
    EXPECT_EQ(Format::Date(clock_.Now(9 * kSecond)), "28-02-2024");
    EXPECT_EQ(Format::TimeOfDay(clock_.Now(15 * kSecond)), "00:00:05");
    EXPECT_EQ(Format::Date(clock_.Now(15 * kSecond)), "29-02-2024");
    // Ten seconds reach midnight and a full day more ends 29 February.
    EXPECT_EQ(Format::Date(clock_.Now((10 + 86'400) * kSecond)), "01-03-2024");
}

TEST_F(DeviceClockTest, SetAgainStartsFromTheNewTime) {
    clock_.Set(At(2025, 3, 1, 9, 0, 0), 0);
    clock_.Set(At(2030, 7, 4, 18, 30, 0), 100 * kSecond);
    EXPECT_EQ(clock_.Now(100 * kSecond), At(2030, 7, 4, 18, 30, 0));
    // Only the 60 s since the second Set count.
    EXPECT_EQ(clock_.Now(160 * kSecond), At(2030, 7, 4, 18, 31, 0));
    // Setting it back in time is allowed too: the device owner can change the clock.
    clock_.Set(At(2020, 1, 1, 0, 0, 0), 200 * kSecond);
    EXPECT_EQ(clock_.Now(201 * kSecond), At(2020, 1, 1, 0, 0, 1));
}

TEST(DeviceClockDefault, StartsAtThisMachinesLocalTimeAtGameTimeZero) {
    // The machine's time keeps moving, so the clock's start is checked to lie between two readings
    // taken around its construction.
    const DateTime before = DateTime::MachineLocalNow();
    const DeviceClock clock;
    const DateTime after = DateTime::MachineLocalNow();
    EXPECT_LE(before, clock.Now(0));
    EXPECT_LE(clock.Now(0), after);
    EXPECT_EQ(clock.Now(90 * kSecond).MicrosSince(clock.Now(0)), 90 * kSecond);
}

}  // namespace
}  // namespace engine
