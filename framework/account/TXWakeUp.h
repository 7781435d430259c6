// The framework's share of every launch: registration if need be, the link service, the device data, the advertising
// id.
#pragma once

#include <string>

#include "framework/account/TXUserRegisterUtility.h"

namespace Tarnix::TXWakeUp {

/// Only a failed registration holds it up.
Task StartTask(TXUserRegisterUtility::AttemptHandler userRegistrationApiResult);
/// The advertising id is not one of the device ids that wait for consent to the terms.
Task AdIdRegister(std::string adId);

}  // namespace Tarnix::TXWakeUp
