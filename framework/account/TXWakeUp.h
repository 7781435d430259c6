// The framework's share of every launch: registration if need be, the link service, the device data, the advertising
// id.
#pragma once

#include <string>

#include "framework/account/TXUserRegisterUtility.h"

namespace Tarnix::TXWakeUp {

/// `Register`, then `UpdateDevice`. Only a failed registration holds it up.
Task StartTask(TXUserRegisterUtility::AttemptHandler userRegistrationApiResult);
/// Registration when no account is stored, and the link service's start once the terms are accepted: what every call
/// after it needs.
Task Register(TXUserRegisterUtility::AttemptHandler userRegistrationApiResult);
/// The device data and the advertising id, side by side: each is one attempt whose answer nothing reads.
Task UpdateDevice();
/// The advertising id is not one of the device ids that wait for consent to the terms.
Task AdIdRegister(std::string adId);

}  // namespace Tarnix::TXWakeUp
