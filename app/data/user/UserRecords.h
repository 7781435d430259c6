// The records within the reader's common data.
#pragma once

#include <string>

#include "app/data/Row.h"
#include "app/data/tutorial/TutorialType.h"
#include "platform/data/Json.h"

struct UTutorialDto {
    void Read(const Json& row);

    int displayFlag = 0;  // not 0 once shown
    int titleId = 0;
    TutorialType tutorialId{};
};

struct UVoteTutorialDto {
    void Read(const Json& row);

    int voteId = 0;
    VoteTutorialType tutorialId{};
};

struct UPushNoticeDto {
    void Read(const Json& row);

    int pushNoticeType = 0;
    int titleId = 0;
    int ignorePushFlag = 0;
};

struct UTimeSaleDto {
    void Read(const Json& row);

    int gstoryId = 0;
    int salePoint = 0;
};

// A ticket that lets the reader read freely for some hours.
struct TimedTicketDto {
    static constexpr int kInUse = 1, kEnded = 2;

    void Read(const Json& row);

    int ticketUseStatus = 0;
    std::string limitTime, nowTime;  // in the server's time
    int limitTimeInterval = 0;       // hours
    std::string ticketName;
};

template <class Ticket>
bool IsInUse(const Row<Ticket>& ticket) {
    return ticket && ticket->ticketUseStatus == TimedTicketDto::kInUse;
}

template <class Ticket>
bool HasEnded(const Row<Ticket>& ticket) {
    return ticket && ticket->ticketUseStatus == TimedTicketDto::kEnded;
}

struct UnlimitedTicketInfoDto : TimedTicketDto {
    void Read(const Json& row);

    int unlimitedTicketId = 0;
};

struct UsedBeginnerTicketDataDto : TimedTicketDto {
    void Read(const Json& row);

    int mGetItemId = 0;
};

struct BeginnerTicketDataDto {
    void Read(const Json& row);

    int mGetItemId = 0;
    int limitHours = 0;
    int limitMinutes = 0;
};

struct GetCouponInfoDto {
    void Read(const Json& row);

    int mGetItemId = 0;
    int couponType = 0;
    std::string conditionType, couponName;
    int count = 0;
};

/// A coupon given for the reader's birthday, as the home's data lists it: the same keys as a received coupon.
struct BirthdayCouponListDto {
    void Read(const Json& row);

    int mGetItemId = 0;
    int couponType = 0;
    std::string conditionType, couponName;
    int count = 0;
};
