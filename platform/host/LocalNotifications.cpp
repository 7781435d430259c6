/*
 * Keeps reminders in a map by id, and removes and shows each one found to be due. Two paths lead
 * to `ShowDue`: a step in the input phase of the frames, and, while the app is paused, a timer
 * that sets itself again. `Schedule` and `Cancel` change only the map, so a reminder appears at
 * the first check after its time has come.
 */
#include "platform/host/LocalNotifications.h"

#include <QProcess>
#include <QTimer>
#include <QWindow>

#include "platform/backend/HostWindow.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/data/QtText.h"
#include "platform/host/HostRecord.h"

namespace LocalNotifications {
namespace {

constexpr char kAppName[] = "Amberwick";

std::map<int, Reminder> pending;

void Show(const Reminder& reminder) {
    HostRecord::Add("LocalNotifications::Show", reminder.message, {{"title", reminder.title}});
    // Without a window the reminder is only recorded, and no program is started.
    if (!HostWindow::Get()) return;
    // The desktop reads the body as markup, and the program takes backslashes as escapes.
    const QString body = ToQString(reminder.message).toHtmlEscaped().replace("\\", "\\\\");
    // The "--" ends the options, so a title that begins with "-" is still read as text.
    QProcess::startDetached("notify-send", {"--app-name", kAppName, "--", ToQString(reminder.title), body});
}

void ShowDue() {
    // Showing and erasing happen in the same pass, so a reminder is shown once. One that is due at
    // this very millisecond counts.
    std::erase_if(pending, [](const auto& entry) {
        const bool isDue = entry.second.dueUnixMilliseconds <= Clock::UnixMilliseconds();
        if (isDue) Show(entry.second);
        return isDue;
    });
}

/// A minimised app runs no frames.
void WatchWhilePaused() {
    ShowDue();
    // The timer fires once, and is set again only while the app is paused, something is pending
    // and there is a window. After a pause the chain ends by itself, and the frame step takes
    // over.
    if (Runtime::IsPaused() && !pending.empty() && HostWindow::Get()) {
        QTimer::singleShot(std::chrono::seconds(1), HostWindow::Get(), &WatchWhilePaused);
    }
}

const Runtime::Step step(Runtime::Phase::Input, &ShowDue);
// Exists for its side effect: the comma expression registers the pause handler as the program
// starts, then yields true.
[[maybe_unused]] const bool watchesPauses = (Runtime::OnPause().Add(&WatchWhilePaused), true);

}  // namespace

void Schedule(Reminder reminder) {
    HostRecord::Add("LocalNotifications::Schedule", reminder.message,
                    {{"id", std::to_string(reminder.id)},
                     {"bundleId", reminder.bundleId},
                     {"subText", reminder.subText},
                     {"title", reminder.title},
                     {"iconName", reminder.iconName},
                     {"ticker", reminder.ticker},
                     {"delayMilliseconds", std::to_string(reminder.delayMilliseconds)},
                     {"sound", reminder.sound},
                     {"autoCancel", reminder.autoCancel ? "true" : "false"}});
    // Comes after the record, which therefore shows the title as it was handed over, even when
    // empty.
    if (reminder.title.empty()) reminder.title = kAppName;
    // With the clock at 1,000,000 and a delay of 5000, it is due at 1,005,000. A delay of zero
    // makes it due at the next check.
    reminder.dueUnixMilliseconds = Clock::UnixMilliseconds() + reminder.delayMilliseconds;
    const std::int32_t id = reminder.id;
    pending[id] = std::move(reminder);
}

void Cancel(int id) {
    HostRecord::Add("LocalNotifications::Cancel", {}, {{"id", std::to_string(id)}});
    pending.erase(id);
}

const std::map<int, Reminder>& Pending() {
    return pending;
}

namespace {
// Only `AreEnabled` reads this: scheduling and showing go on whatever it says.
bool enabled = true;
}  // namespace

bool AreEnabled() {
    return enabled;
}

void SetEnabled(bool value) {
    enabled = value;
}

}  // namespace LocalNotifications
