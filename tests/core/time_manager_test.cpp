/*
 * Checks arithmetic on saved time and date strings, the day count since the last daily reward, and
 * the reminders scheduled when the app starts. Differences between strings are unsigned and wrap
 * when the second value is earlier, while the daily reward count is signed. The fixture pins the
 * runtime's local clock, which the tests move by hand, and reads permission requests and scheduled
 * reminders from the notification journal. Unreadable strings are followed through the log.
 */
#include "core/time_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/journal.h"
#include "platform/settings.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class TimeManagerTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([] {});
        // The reminder test expects dates counted from this moment, so changing it changes the
        // expected lines there.
        SetNow(2024, 3, 1, 10, 0, 0);
    }
    void SetNow(int year, int month, int day, int hour, int minute, int second) {
        // The result of Make is dereferenced directly, so the arguments have to form a real date
        // and time.
        runtime->SetLocalNow(*DateTime::Make(year, month, day, hour, minute, second));
    }
    std::vector<std::string> NotificationLines() const { return Journal("notification"); }
};

TEST_F(TimeManagerTest, TimeDifferenceCountsSecondsOfTheDayAndWrapsWhenTheSecondIsEarlier) {
    struct Case {
        const char* first;
        const char* second;
        uint32_t seconds;
    };
    // Each time becomes seconds since midnight and the subtraction is unsigned. From 23:59:55 to
    // 00:00:05 is 5 - 86395 = -86390, which wraps to 4294967296 - 86390 = 4294880906.
    const Case cases[] = {
        {"10:00:00", "10:00:15", 15},
        {"12:30:00", "12:30:00", 0},
        {"23:59:55", "00:00:05", 4'294'880'906u},
        {"23:59:59", "00:00:00", 4'294'880'897u},  // the smallest wrapped value
        {"08:00:00", "24:00:00", 57'600},          // the end-of-day constant is past 23:59:59
        {"7:5:9", "07:05:10", 1},                  // fields are numbers, not fixed-width digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeManager::GetTimeDifference(c.first, c.second), c.seconds)
            << c.first << " -> " << c.second;
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TimeManagerTest, DatedTimeDifferenceAddsWholeDaysAcrossMidnight) {
    struct Case {
        const char* firstTime;
        const char* secondTime;
        const char* firstDate;
        const char* secondDate;
        uint32_t seconds;
    };
    // The wrap of the time part cancels out once the days are added. In the first case 3600 -
    // 82800 is -79200, and one day of 86400 brings it to 7200.
    const Case cases[] = {
        {"23:00:00", "01:00:00", "01-03-2024", "02-03-2024", 7'200},
        {"10:00:00", "10:00:15", "01-03-2024", "01-03-2024", 15},
        {"12:00:00", "12:00:00", "01-03-2024", "04-03-2024", 259'200},
        // A second date before the first: 86400 x (2^32 - 1) is -86400 modulo 2^32.
        {"10:00:00", "10:00:00", "02-03-2024", "01-03-2024", 4'294'880'896u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeManager::GetTimeDifferenceInSecs(c.firstTime, c.secondTime, c.firstDate, c.secondDate),
                  c.seconds)
            << c.firstTime << " " << c.firstDate << " -> " << c.secondTime << " " << c.secondDate;
}

TEST_F(TimeManagerTest, DateDifferenceUsesTheGamesOwnDayCount) {
    struct Case {
        const char* first;
        const char* second;
        uint32_t days;
    };
    // Dates are written day, month, year. From 28 February to 1 March is two days in 2024, which
    // has a 29th, and one in 2023. A second date one day earlier gives -1, which wraps to
    // 4294967295.
    const Case cases[] = {
        {"28-02-2024", "01-03-2024", 2},
        {"28-02-2023", "01-03-2023", 1},
        {"31-12-2023", "01-01-2024", 1},
        {"01-01-2023", "01-01-2024", 365},
        {"01-01-2024", "01-01-2025", 366},
        {"02-01-2024", "01-01-2024", 4'294'967'295u},
        {"1-3-2024", "01-03-2024", 0},
        // Past 2099 the count leaves the calendar (every fourth year has a 29th of February, and the century
        // term steps at 2101); saved dates rely on the count, not the calendar.
        {"28-02-2100", "01-03-2100", 2},
        {"31-12-2100", "01-01-2101", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeManager::GetDateDifference(c.first, c.second), c.days) << c.first << " -> " << c.second;
}

TEST_F(TimeManagerTest, AnUnreadableStringCountsAsZeroAndIsLogged) {
    struct Case {
        const char* time;
        const char* line;
    };
    // A string is refused when it has too few fields, a field that is not a number, a minus sign
    // or a value too large: 4294967296 is 2^32, one more than 32 unsigned bits can hold.
    const Case cases[] = {
        {"", "Error: TimeManager: cannot read \"\""},
        {"00:00", "Error: TimeManager: cannot read \"00:00\""},
        {"ten:00:00", "Error: TimeManager: cannot read \"ten:00:00\""},
        {"-1:00:00", "Error: TimeManager: cannot read \"-1:00:00\""},
        {"4294967296:00:00", "Error: TimeManager: cannot read \"4294967296:00:00\""},
    };
    for (const Case& c : cases) {
        const size_t logged = LogLines().size();
        // With the bad string read as 0 seconds, the difference to 00:00:10 is exactly 10.
        EXPECT_EQ(TimeManager::GetTimeDifference(c.time, "00:00:10"), 10u) << c.time;
        const std::vector<std::string> log = LogLines();
        ASSERT_EQ(log.size(), logged + 1) << c.time;
        EXPECT_EQ(log.back(), c.line);
    }

    // A month past December counts the whole year, as far as the month table goes.
    EXPECT_EQ(TimeManager::GetDateDifference("01-13-2024", "01-01-2025"), 0u);
    // Month 13 adds all twelve months of 2024 before the day, which lands on the same count as 1
    // January 2025 and explains the zero difference above.
    EXPECT_EQ(LogLines().back(), "Error: TimeManager: no month 13 in \"01-13-2024\"");
}

TEST_F(TimeManagerTest, DeviceTimeAndDateAreTheLocalClockInTheSavedFormats) {
    // Single-digit values show that each field is padded to two digits.
    SetNow(2024, 3, 1, 7, 5, 9);
    EXPECT_EQ(TimeManager::GetDeviceTime(), "07:05:09");
    EXPECT_EQ(TimeManager::GetDeviceDate(), "01-03-2024");
    SetNow(2031, 12, 24, 23, 59, 58);
    EXPECT_EQ(TimeManager::GetDeviceTime(), "23:59:58");
    EXPECT_EQ(TimeManager::GetDeviceDate(), "24-12-2031");
}

TEST_F(TimeManagerTest, DaysSinceTheLastDailyRewardCountFromTheClaimedDate) {
    EXPECT_EQ(TimeManager::GetNoOfDaysformLastDailyReward(), 0) << "no reward claimed yet";
    // Asking for the count must not store a date, or the next question would find a claim that was
    // never made.
    EXPECT_FALSE(Settings::HasKey("Last_Daily_Reward_Date"));

    SetNow(2024, 2, 28, 22, 0, 0);
    TimeManager::SetDailyRewardClaimedDate();
    EXPECT_EQ(Settings::GetString("Last_Daily_Reward_Date"), "28-02-2024");
    EXPECT_EQ(TimeManager::GetNoOfDaysformLastDailyReward(), 0);
    // Only about 26 hours have passed, but the count goes by calendar date: from the 28th over the
    // 29th to the 1st makes 2.
    SetNow(2024, 3, 1, 0, 30, 0);
    EXPECT_EQ(TimeManager::GetNoOfDaysformLastDailyReward(), 2);
    // A clock set back counts back: the claim lies ahead, not some four billion days ago.
    SetNow(2024, 2, 27, 23, 0, 0);
    EXPECT_EQ(TimeManager::GetNoOfDaysformLastDailyReward(), -1);
    SetNow(2023, 2, 28, 12, 0, 0);
    EXPECT_EQ(TimeManager::GetNoOfDaysformLastDailyReward(), -365);
}

TEST_F(TimeManagerTest, TheFirstStartAsksThePermissionAndSchedulesTheFourReminders) {
    TimeManager::SetAppStartTimeAndNotification();
    EXPECT_EQ(Settings::GetString("First_Open_Time"), "10:00:00");
    // The list is compared in order, so the permission request has to come before the reminders.
    // They fall 1, 3, 7 and 10 days after the start, at the same time of day.
    EXPECT_EQ(
        NotificationLines(),
        (std::vector<std::string>{
            "permission \"android.permission.POST_NOTIFICATIONS\" requested: granted",
            "scheduled 1 on \"Drillmoor_ID\" at 02-03-2024 10:00:00: \"Troops are ready for the battle!!!\" "
            "\"Your Army is waiting for your command to start the battle, play now\" icon "
            "\"drillmoor_small_icon\"",
            "scheduled 2 on \"Drillmoor_ID2\" at 04-03-2024 10:00:00: \"It's time to become chief commander "
            "of the Army\" \"Make your moves to become the president of the country\" icon "
            "\"drillmoor_small_icon\"",
            "scheduled 3 on \"Drillmoor_ID3\" at 08-03-2024 10:00:00: \"Take a presidential oath\" \"Make an "
            "important decision for your country\" icon \"drillmoor_small_icon\"",
            "scheduled 4 on \"Drillmoor_ID4\" at 11-03-2024 10:00:00: \"New tournament unlocked\" \"Win the "
            "tournament to become the most powerful country\" icon \"drillmoor_small_icon\"",
        }));
    EXPECT_TRUE(LogLines().empty()) << "every channel was registered before its notification";
}

TEST_F(TimeManagerTest, ALaterStartWithThePermissionGrantedDoesNothing) {
    TimeManager::SetAppStartTimeAndNotification();
    StepFrames(1);  // the permission answer arrives
    const std::vector<std::string> before = NotificationLines();

    // A different day and time, so a second round of scheduling or an overwritten First_Open_Time
    // would show.
    SetNow(2024, 3, 2, 18, 30, 0);
    TimeManager::SetAppStartTimeAndNotification();
    EXPECT_EQ(NotificationLines(), before);
    EXPECT_EQ(Settings::GetString("First_Open_Time"), "10:00:00");
}

TEST_F(TimeManagerTest, ThePermissionIsAskedAtEveryStartWhileMissingAndADenialStillSchedules) {
    // Has to be set before the first start, because that start already asks.
    runtime->notifications().SetPermissionAnswer(false);
    for (int start = 0; start < 3; ++start) {
        TimeManager::SetAppStartTimeAndNotification();
        StepFrames(1);
    }
    const std::vector<std::string> lines = NotificationLines();
    auto count = [&lines](const std::string& prefix) {
        // rfind with position 0 can match only at the start of the line, so this counts the lines
        // that begin with the prefix.
        return std::count_if(lines.begin(), lines.end(),
                             [&prefix](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(count("permission \"android.permission.POST_NOTIFICATIONS\" requested: denied"), 3);
    // Four and not twelve: the request repeats at each of the three starts, but the reminders are
    // scheduled at one of them only.
    EXPECT_EQ(count("scheduled "), 4);
}

}  // namespace
}  // namespace drillmoor
