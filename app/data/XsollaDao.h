// Asks for the notice of coins and hearts that a payment on the web has credited.
#pragma once

#include <optional>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

class XsollaDao {
public:
    struct UXsollaPaymentNoticeDto {
        void Read(const Json& row);

        int notice_point = 0;
        int notice_heart = 0;
    };

    // The reply also refreshes `UserDao::xsollaPaymentNotice`.
    static TaskOf<bool> Using();

    // Empty while a call runs and after one that failed.
    static inline std::optional<UXsollaPaymentNoticeDto> dto;
};
