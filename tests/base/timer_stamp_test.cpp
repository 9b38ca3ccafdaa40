/*
 * Checks how a stamp kept in the settings as a time and a date turns into elapsed seconds. The
 * clock is set by hand, the two keys are written as strings, and SecondsSince is compared with the
 * exact difference. Missing, unreadable and future stamps each have a result of their own.
 */
#include "base/timer_stamp.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/drillmoor.h"
#include "platform/settings.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class TimerStampTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([] {});
        // A fixed start makes the expected seconds exact; only a test that steps or sets the clock
        // moves it.
        runtime->SetLocalNow(*DateTime::Make(2026, 3, 2, 10, 0, 0));
    }
    const TimerStamp stamp = TimerStamp::Dated("Test Stamp");
};

TEST_F(TimerStampTest, SecondsSinceCountDatesAndTimesOfDay) {
    struct Case {
        const char* what;
        const char* time;  // nullptr: no key
        const char* date;
        std::optional<int64_t> seconds;
    };
    // From 23:59:30 it is 30 s to midnight and 10 hours more to now, 36030 in all. The last case
    // is an hour ahead with no date, so -3600 wraps by 2^32 to 4294963696.
    const Case cases[] = {
        {"never stamped", nullptr, nullptr, std::nullopt},
        {"a minute ago", "09:59:00", "02-03-2026", 60},
        {"just now", "10:00:00", "02-03-2026", 0},
        {"before midnight", "23:59:30", "01-03-2026", 10 * 3600 + 30},
        {"a day ago", "10:00:00", "01-03-2026", 86400},
        {"a year ago", "10:00:00", "02-03-2025", 365 * 86400},
        // Saved before dates were kept: by the time of day alone, a later time of day wraps.
        {"a time only, earlier today", "09:00:00", nullptr, 3600},
        {"a time only, later in the day", "11:00:00", nullptr, 4294967296 - 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both keys go first, so a case with a null leaves its key absent instead of inheriting
        // the previous value.
        Settings::DeleteKey(stamp.timeKey);
        Settings::DeleteKey(stamp.dateKey);
        if (c.time) Settings::SetString(stamp.timeKey, c.time);
        if (c.date) Settings::SetString(stamp.dateKey, c.date);
        EXPECT_EQ(stamp.SecondsSince(), c.seconds);
    }
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TimerStampTest, AStampAheadOfTheClockCountsAsJustMadeAndMovesToNow) {
    // The time of day is earlier than now; only the date, three days on, puts the stamp in the
    // future.
    Settings::SetString(stamp.timeKey, "09:00:00");
    Settings::SetString(stamp.dateKey, "05-03-2026");
    EXPECT_EQ(stamp.SecondsSince(), 0);
    EXPECT_EQ(Settings::GetString(stamp.timeKey), "10:00:00");
    EXPECT_EQ(Settings::GetString(stamp.dateKey), "02-03-2026");
    StepSeconds(30);
    EXPECT_EQ(stamp.SecondsSince(), 30) << "the wait counts from the move on, never longer than it is";
}

TEST_F(TimerStampTest, AStampThatCannotBeReadCountsAsNoneAndSaysSo) {
    struct Case {
        const char* time;
        const char* date;
    };
    // One part is wrong in each case: words for a time, an hour of 25, a date with the year first.
    // Each must add exactly one log line.
    const Case cases[] = {
        {"ten o'clock", "02-03-2026"}, {"25:00:00", "02-03-2026"}, {"10:00:00", "2026-03-02"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.time) + " " + c.date);
        Settings::SetString(stamp.timeKey, c.time);
        Settings::SetString(stamp.dateKey, c.date);
        const size_t before = LogLines().size();
        EXPECT_EQ(stamp.SecondsSince(), std::nullopt);
        ASSERT_EQ(LogLines().size(), before + 1);
        EXPECT_TRUE(LogLines().back().starts_with("Error: Base:")) << LogLines().back();
    }
}

TEST_F(TimerStampTest, StoreStampsNowOrTheStartOfWhatIsAlreadyUnderWay) {
    // 30 s before 00:00:20 lies in the previous day, so Store has to move the date back along with
    // the time.
    runtime->SetLocalNow(*DateTime::Make(2026, 3, 3, 0, 0, 20));
    stamp.Store(30);
    EXPECT_EQ(Settings::GetString(stamp.timeKey), "23:59:50");
    EXPECT_EQ(Settings::GetString(stamp.dateKey), "02-03-2026");
    EXPECT_EQ(stamp.SecondsSince(), 30);
    stamp.Delete();
    EXPECT_FALSE(Settings::HasKey(stamp.timeKey));
    EXPECT_FALSE(Settings::HasKey(stamp.dateKey));
}

}  // namespace
}  // namespace drillmoor
