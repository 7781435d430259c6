// The notice that coins or hearts bought in the web shop have been credited.
#pragma once

#include "platform/core/Event.h"

class MessagePopup;

namespace XsollaUtility {

/// Whether the latest reply told of any.
bool HasPaymentNotice();
/// Shows the amounts of `UserDao::xsollaPaymentNotice`, which must be there.
MessagePopup& ShowPaymentNoticePopup(Action onClose = {});

}  // namespace XsollaUtility
