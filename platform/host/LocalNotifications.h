// Reminders on the desktop. They appear while the app runs, also when it is minimised, and are forgotten when it ends.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace LocalNotifications {

struct Reminder {
    std::string title;
    std::string message;
    std::string ticker;  // the line a phone runs along its top as the reminder arrives
    std::int64_t dueUnixMilliseconds = 0;
};

/// Replaces the pending one with this id. An empty title is the app's name. Recorded as "LocalNotifications::Show"
/// when it appears.
void Schedule(int id, std::string title, std::string message, std::int64_t delayMilliseconds, std::string ticker = {});
/// Recorded as "LocalNotifications::Cancel", whether or not one was pending.
void Cancel(int id);
const std::map<int, Reminder>& Pending();
/// Whether the system lets the app notify. A desktop always does, unless a journey says otherwise.
bool AreEnabled();
void SetEnabled(bool enabled);

}  // namespace LocalNotifications
