// The start scene's decisions that rest on stored values and the calendar alone.
#pragma once

namespace StartChecks {

/// Brings a lost account back from the settings backup, and true if it did. Once an installation it also writes the
/// backup anew.
bool Checkjson();
/// Whether to remind a reader without a transfer password now: every 14 days, and once early after a first purchase.
bool TakeTransferReminder();
/// Keeps a subscriber's two birthday notices reserved, and cancels those of anybody else.
void SetBirthdayPush();

}  // namespace StartChecks
