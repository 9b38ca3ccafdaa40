/*
 * Models scheduled notifications and permissions in memory, and notes schedules, cancels and
 * permission requests in the journal. A channel has to be registered before Schedule accepts a
 * notification on it. Nothing runs when a fire time comes: Status works out the state from the
 * time its caller passes in. Permission answers go through post_ and change granted_ only when the
 * posted call runs.
 */
#include "platform/notifications.h"

#include <utility>

#include "platform/log.h"
#include "platform/text_format.h"

namespace engine {

namespace {
constexpr std::string_view kChannel = "notification";

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}
}  // namespace

Notifications::Notifications(Journal& journal, Poster post) : journal_(journal), post_(std::move(post)) {}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    channels_[channel.id] = channel;
}

std::optional<int> Notifications::Schedule(const Notification& notification) {
    if (!channels_.contains(notification.channelId)) {
        Log::Error("Notification not scheduled: channel " + Quoted(notification.channelId) +
                   " is not registered");
        return std::nullopt;
    }
    // Taken after the channel check, so a refused notification uses up no number. The counter only
    // goes up, and CancelAll does not reset it, so the id of a cancelled notification is not given
    // to a newer one.
    const int id = nextId_++;
    scheduled_.emplace(id, notification);
    // scheduled 1 on "Drillmoor_ID" at 02-03-2024 10:00:00: "title" "text" icon "drillmoor_small_icon"
    journal_.Write(kChannel, "scheduled " + std::to_string(id) + " on " + Quoted(notification.channelId) +
                                 " at " + Format::Date(notification.fireTime) + " " +
                                 Format::TimeOfDay(notification.fireTime) + ": " +
                                 Quoted(notification.title) + " " + Quoted(notification.text) + " icon " +
                                 Quoted(notification.smallIcon));
    return id;
}

NotificationStatus Notifications::Status(int id, const DateTime& now) const {
    const auto found = scheduled_.find(id);
    if (found == scheduled_.end()) return NotificationStatus::Unknown;
    // A delivered notification stays in the map until it is cancelled, and the same id reads
    // Scheduled again for an earlier `now`.
    return now >= found->second.fireTime ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void Notifications::Cancel(int id) {
    // An id that is not scheduled is written to the journal too, as in "cancelled 7 (unknown)".
    const bool known = scheduled_.erase(id) > 0;
    journal_.Write(kChannel, "cancelled " + std::to_string(id) + (known ? "" : " (unknown)"));
}

void Notifications::CancelAll() {
    scheduled_.clear();
    journal_.Write(kChannel, "cancelled all");
}

bool Notifications::HasPermission(std::string_view permission) const {
    return granted_.contains(permission);
}

void Notifications::RequestPermission(std::string_view permission,
                                      std::function<void(bool granted)> onAnswer) {
    // The answer is taken now, as a dialog shown now would be; it only takes effect when it arrives.
    const bool granted = permissionAnswer_;
    journal_.Write(kChannel,
                   "permission " + Quoted(permission) + " requested: " + (granted ? "granted" : "denied"));
    // The name is copied because the view may not outlive this call. The posted call also holds
    // `this`, so the model has to live until it has run.
    post_([this, name = std::string(permission), granted, onAnswer = std::move(onAnswer)] {
        // Stored before the callback, so HasPermission already reads true inside it. A denial
        // removes nothing: a permission granted earlier stays granted.
        if (granted) granted_.insert(name);
        if (onAnswer) onAnswer(granted);
    });
}

namespace LocalNotifications {
void RegisterChannel(const NotificationChannel& channel) {
    Current().RegisterChannel(channel);
}
std::optional<int> Schedule(const Notification& notification) {
    return Current().Schedule(notification);
}
NotificationStatus Status(int id, const DateTime& now) {
    return Current().Status(id, now);
}
void Cancel(int id) {
    Current().Cancel(id);
}
void CancelAll() {
    Current().CancelAll();
}
bool HasPermission(std::string_view permission) {
    return Current().HasPermission(permission);
}
void RequestPermission(std::string_view permission, std::function<void(bool granted)> onAnswer) {
    Current().RequestPermission(permission, std::move(onAnswer));
}
}  // namespace LocalNotifications

}  // namespace engine
