// What the two debug menus share: who may see them, the resets, the test reminders and the pages of values.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Task.h"

namespace DebugTools {

inline constexpr char kDebugApi[] = "/api/debug_button_api.php";

/// The pages of values: 1 the device, 2 the run's hand-over values, 3 the stored values, 4 the last automatic gacha
/// play. Secrets show only whether they are there, and the user id only its last four characters. The older panel's
/// pages are short of the footer, sign-in and newer stored lines.
enum Page { DEVIVEINFO = 1, SESSION, PREFS, GACHARESULT };
std::string Page(int type, bool isShort = false);

std::string Uid();
/// The user id with all but its last four characters hidden.
std::string MaskedUid(const std::string& uid);

/// Asks the service quietly; false when it says no or cannot be reached. The answer goes to `TellDebugReader`.
TaskOf<bool> IsDebugReader();
/// What only a debug reader may use beside the menus follows the service's latest answer: the story engine's listener
/// for pushed packages.
void TellDebugReader(bool isDebug);

void DeleteStore();
void DeleteFiles();
/// The copy of the stored settings kept beside them.
void DeleteBackup();
/// Runs the reset at once, then quits the app.
void ResetThenQuit(const std::function<void()>& reset);

/// A test reminder in 10, 60, 180 or 300 seconds; the last sets two.
void ReservePush(int seconds);
void CancelPushes();

}  // namespace DebugTools
