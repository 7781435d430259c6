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
    // Reads "notice_point" and "notice_heart" of a notice object; other members are left aside.
    static UXsollaPaymentNoticeDto GetUXsollaPaymentNoticeDto(const Json& responseDic);

    // `_dto` once a call has been answered; none while one runs and after one that failed.
    static std::optional<UXsollaPaymentNoticeDto> dto();

    static inline bool isDone = false;
    // The notice of the last reply that was an object.
    static inline std::optional<UXsollaPaymentNoticeDto> _dto;
};
