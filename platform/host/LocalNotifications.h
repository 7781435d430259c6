// Reminders on the desktop. They appear while the app runs, also when it is minimised, and are forgotten when it ends.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace LocalNotifications {

/// What a phone is handed for a reminder, in the order it takes them, and when it is due.
struct Reminder {
    std::string bundleId;  // the app it comes from
    std::string subText;   // a line beside the title; none
    std::string title;     // empty: the app's name
    std::string iconName;  // the icon's resource name
    std::string ticker;    // the line a phone runs along its top as the reminder arrives
    std::string message;
    std::int64_t delayMilliseconds = 0;
    std::int32_t id = 0;
    std::string sound;                     // none: the system's own
    bool autoCancel = true;                // it goes once tapped
    std::int64_t dueUnixMilliseconds = 0;  // set as it is scheduled
};

/// Replaces the pending one with its id. Recorded as "LocalNotifications::Schedule" with every field, and as
/// "LocalNotifications::Show" when it appears.
void Schedule(Reminder reminder);
/// Recorded as "LocalNotifications::Cancel", whether or not one was pending.
void Cancel(int id);
const std::map<int, Reminder>& Pending();
/// Whether the system lets the app notify. A desktop always does, unless a journey says otherwise.
bool AreEnabled();
void SetEnabled(bool enabled);

}  // namespace LocalNotifications
