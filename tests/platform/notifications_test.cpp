/*
 * Checks scheduling, status, cancelling and permission requests, mostly through the lines that
 * Notifications writes to a journal. Status is given the moment to judge by, so no test waits for
 * a clock. Permission answers travel through the poster passed to the constructor, which queues
 * them until AdvanceFrame runs them.
 */
#include "platform/notifications.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view kPostPermission = "android.permission.POST_NOTIFICATIONS";

// Dereferences the result of Make without a check, so the arguments must form a valid date.
DateTime At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return *DateTime::Make(year, month, day, hour, minute, second);
}

// The model with one registered channel and a poster that holds calls until the test advances a frame.
class NotificationsTest : public ::testing::Test {
  protected:
    // Schedule refuses an unknown channel, so this id has to match the default one in Reminder.
    void SetUp() override {
        notifications_.RegisterChannel({"Drillmoor_ID", "Drillmoor_Notifications",
                                        "New Drillmoor notifications", NotificationImportance::High});
    }

    // Takes the queue out before running it. A call that posts another one then adds it to the
    // next frame, and the loop never walks a vector that is growing. The clear is there because a
    // moved-from vector has no guaranteed content.
    void AdvanceFrame() {
        auto due = std::move(posted_);
        posted_.clear();
        for (auto& call : due) call();
    }

    static Notification Reminder(DateTime fireTime, std::string channelId = "Drillmoor_ID") {
        return {std::move(channelId), "Troops are ready for the battle!!!",
                "Your Army is waiting for your command to start the battle, play now", "drillmoor_small_icon",
                fireTime};
    }

    // Declared before notifications_, which takes the journal and a poster that fills posted_.
    // Members are built in this order and destroyed in reverse, so both outlive their user.
    Journal journal_;
    std::vector<std::function<void()>> posted_;
    Notifications notifications_{journal_,
                                 [this](std::function<void()> call) { posted_.push_back(std::move(call)); }};
};

// The date is written day first, so 2 March reads 02-03-2024. The adjacent raw literals join into
// a single journal line.
TEST_F(NotificationsTest, ScheduleIsJournalledWithEverythingItCarries) {
    const std::optional<int> id = notifications_.Schedule(Reminder(At(2024, 3, 2, 10)));

    ASSERT_TRUE(id.has_value());
    EXPECT_EQ(
        journal_.Texts("notification"),
        std::vector<std::string>{"scheduled " + std::to_string(*id) +
                                 R"( on "Drillmoor_ID" at 02-03-2024 10:00:00: "Troops are ready for the )"
                                 R"(battle!!!" "Your Army is waiting for your command to start the battle, )"
                                 R"(play now" icon "drillmoor_small_icon")"});
}

struct StatusCase {
    // Negative before the fire time, positive after it: -86'400'000'000 is one day earlier.
    int64_t microsFromFireTime;
    NotificationStatus expected;
};
// GoogleTest finds this through the parameter's namespace and uses it to describe a failing case.
void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.microsFromFireTime << " us from the fire time";
}

class NotificationStatusTest : public NotificationsTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(NotificationStatusTest, DeliveredFromTheFireTimeOn) {
    const DateTime fireTime = At(2024, 3, 2, 10);
    const int id = *notifications_.Schedule(Reminder(fireTime));

    // The fire time itself already counts as delivered, while one microsecond earlier is still
    // scheduled.
    EXPECT_EQ(notifications_.Status(id, fireTime.AddMicros(GetParam().microsFromFireTime)),
              GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(AroundTheFireTime, NotificationStatusTest,
                         ::testing::Values(StatusCase{-86'400'000'000, NotificationStatus::Scheduled},
                                           StatusCase{-1, NotificationStatus::Scheduled},
                                           StatusCase{0, NotificationStatus::Delivered},
                                           StatusCase{1, NotificationStatus::Delivered}));

TEST_F(NotificationsTest, EachScheduleGetsItsOwnId) {
    const int first = *notifications_.Schedule(Reminder(At(2024, 3, 2, 10)));
    const int second = *notifications_.Schedule(Reminder(At(2024, 3, 4, 10)));
    // One day after the first fire time and one day before the second, so a single moment gives
    // the two ids different states.
    const DateTime between = At(2024, 3, 3, 10);

    EXPECT_NE(first, second);
    EXPECT_EQ(notifications_.Status(first, between), NotificationStatus::Delivered);
    EXPECT_EQ(notifications_.Status(second, between), NotificationStatus::Scheduled);
}

TEST_F(NotificationsTest, UnregisteredChannelIsRefusedWithAnError) {
    ::testing::internal::CaptureStderr();
    const std::optional<int> id = notifications_.Schedule(Reminder(At(2024, 3, 2, 10), "Drillmoor_ID2"));
    // Ends the capture as well as returning the text, so the calls further down write to stderr as
    // usual.
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(id.has_value());
    EXPECT_NE(log.find("Error"), std::string::npos) << log;
    EXPECT_NE(log.find("Drillmoor_ID2"), std::string::npos) << log;
    EXPECT_TRUE(journal_.Texts("notification").empty());

    // The refusal is not remembered: once the channel exists, the same notification is accepted.
    notifications_.RegisterChannel({"Drillmoor_ID2", "Drillmoor_Notifications", "New Drillmoor notifications",
                                    NotificationImportance::High});
    EXPECT_TRUE(notifications_.Schedule(Reminder(At(2024, 3, 2, 10), "Drillmoor_ID2")).has_value());
}

TEST_F(NotificationsTest, CancelledNotificationsAreUnknown) {
    const DateTime before = At(2024, 3, 1, 10);
    const int kept = *notifications_.Schedule(Reminder(At(2024, 3, 2, 10)));
    const int cancelled = *notifications_.Schedule(Reminder(At(2024, 3, 2, 10)));
    // One above the larger id, so it belongs to neither notification.
    const int never = std::max(kept, cancelled) + 1;
    // Drops the two "scheduled" lines, so that the comparison at the end sees only the
    // cancellations.
    journal_.Clear();

    notifications_.Cancel(cancelled);
    EXPECT_EQ(notifications_.Status(cancelled, before), NotificationStatus::Unknown);
    EXPECT_EQ(notifications_.Status(kept, before), NotificationStatus::Scheduled);
    EXPECT_EQ(notifications_.Status(never, before), NotificationStatus::Unknown);

    // Cancelling an unknown id is allowed and still journalled, marked as unknown.
    notifications_.Cancel(never);
    notifications_.CancelAll();
    EXPECT_EQ(notifications_.Status(kept, before), NotificationStatus::Unknown);

    // The extra parentheses around the vector keep the commas in its braces from splitting the
    // macro's arguments.
    EXPECT_EQ(
        journal_.Texts("notification"),
        (std::vector<std::string>{"cancelled " + std::to_string(cancelled),
                                  "cancelled " + std::to_string(never) + " (unknown)", "cancelled all"}));
}

class PermissionTest : public NotificationsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PermissionTest, AnswerArrivesInALaterFrameAndIsHeldWhenGranted) {
    const bool granted = GetParam();
    notifications_.SetPermissionAnswer(granted);
    std::vector<bool> answers;

    notifications_.RequestPermission(kPostPermission, [&](bool answer) { answers.push_back(answer); });
    EXPECT_TRUE(answers.empty()) << "the answer must not arrive inside the request";
    // Until the frame advances, the permission is not held either, even when the answer will be
    // yes.
    EXPECT_FALSE(notifications_.HasPermission(kPostPermission));

    AdvanceFrame();
    // The second frame shows that the answer comes once: a repeat would add another entry to
    // answers.
    AdvanceFrame();
    EXPECT_EQ(answers, std::vector<bool>{granted});
    EXPECT_EQ(notifications_.HasPermission(kPostPermission), granted);
    EXPECT_FALSE(notifications_.HasPermission("android.permission.CAMERA"));

    EXPECT_EQ(journal_.Texts("notification"),
              std::vector<std::string>{std::string(R"(permission "android.permission.POST_NOTIFICATIONS" )") +
                                       (granted ? "requested: granted" : "requested: denied")});
}

INSTANTIATE_TEST_SUITE_P(GrantedOrDenied, PermissionTest, ::testing::Bool());

TEST_F(NotificationsTest, PermissionDefaultsToGranted) {
    // No answer has been set and the callback is null, yet the request must still go through and
    // grant the permission.
    notifications_.RequestPermission(kPostPermission, nullptr);
    AdvanceFrame();
    EXPECT_TRUE(notifications_.HasPermission(kPostPermission));
}

}  // namespace
}  // namespace engine
