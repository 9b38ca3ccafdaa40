#pragma once
// Scheduled local notifications and the runtime permissions, as a state model: nothing is shown, every
// schedule, cancel and permission request is written to the journal's "notification" channel.
//
// Game code calls the free functions of engine::LocalNotifications; they go to the current runtime's model.
// A permission answer arrives in a later frame, never inside the request.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/date_time.h"
#include "platform/journal.h"

namespace engine {

enum class NotificationImportance { Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    DateTime fireTime;
};

enum class NotificationStatus {
    Unknown,    // never scheduled, refused or cancelled
    Scheduled,  // waiting for its fire time
    Delivered   // its fire time has come
};

class Notifications {
  public:
    // post runs a call in a later frame of the game, never inside the call that posts it.
    using Poster = std::function<void(std::function<void()>)>;

    Notifications(Journal& journal, Poster post);

    // Registering an id again replaces its name, description and importance.
    void RegisterChannel(const NotificationChannel& channel);
    // The id of the scheduled notification; on a channel that was never registered nothing is scheduled,
    // an error is logged and the result is empty.
    std::optional<int> Schedule(const Notification& notification);
    // Delivered once `now` is at or past the fire time.
    NotificationStatus Status(int id, const DateTime& now) const;
    void Cancel(int id);
    void CancelAll();

    bool HasPermission(std::string_view permission) const;
    // onAnswer(granted) comes in a later frame; a granted permission is held from then on.
    void RequestPermission(std::string_view permission, std::function<void(bool granted)> onAnswer);
    // What the next requests answer (default: granted).
    void SetPermissionAnswer(bool granted) { permissionAnswer_ = granted; }

  private:
    Journal& journal_;
    Poster post_;
    std::map<std::string, NotificationChannel, std::less<>> channels_;
    std::map<int, Notification> scheduled_;
    int nextId_ = 1;
    std::set<std::string, std::less<>> granted_;
    bool permissionAnswer_ = true;
};

namespace LocalNotifications {
// The notification model of the current runtime.
Notifications& Current();

void RegisterChannel(const NotificationChannel& channel);
std::optional<int> Schedule(const Notification& notification);
NotificationStatus Status(int id, const DateTime& now);
void Cancel(int id);
void CancelAll();
bool HasPermission(std::string_view permission);
void RequestPermission(std::string_view permission, std::function<void(bool granted)> onAnswer);
}  // namespace LocalNotifications

}  // namespace engine
