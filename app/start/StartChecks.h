// The start scene's decisions that rest on stored values and the calendar alone.
#pragma once

namespace StartChecks {

/// Brings a lost account back from the settings backup, or else from the identity's own copy, and true if it did.
/// Once an installation it also writes the backup anew.
bool Checkjson();
/// Before registering: notes it when this device had an account that none of its copies can bring back, so that the
/// new account does not replace it unasked. The note lasts until the reader has been asked.
void NoteLostAccount();
bool HasLostAccount();
void ForgetLostAccount();
/// Whether to remind a reader without a transfer password now: every 14 days, and once early after a first purchase.
bool TakeTransferReminder();
/// Keeps a subscriber's two birthday notices reserved, and cancels those of anybody else.
void SetBirthdayPush();

}  // namespace StartChecks
