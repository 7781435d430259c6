/*
 * Asks for the payment notice and keeps it in `_dto`, which `dto` reveals only while `isDone` is
 * up.
 */
#include "app/data/XsollaDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

void XsollaDao::UXsollaPaymentNoticeDto::Read(const Json& row) {
    row.Optional("notice_point", notice_point);
    row.Optional("notice_heart", notice_heart);
}

XsollaDao::UXsollaPaymentNoticeDto XsollaDao::GetUXsollaPaymentNoticeDto(const Json& responseDic) {
    return responseDic.To<UXsollaPaymentNoticeDto>();
}

TaskOf<bool> XsollaDao::Using() {
    isDone = false;
    std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_XSOLLA_PAYMENT_NOTICE);
    // `isDone` stays down here, so `dto` gives none although `_dto` may still hold an earlier
    // notice.
    if (!reply) co_return false;
    // A reply that is not an object keeps the notice that the last one gave.
    isDone = ReadReply(reply, [](const Json& data) {
        // Replaces the notice whole: a key the reply lacks goes back to 0.
        if (data.IsObject()) _dto = GetUXsollaPaymentNoticeDto(data);
    });
    co_return isDone;
}

std::optional<XsollaDao::UXsollaPaymentNoticeDto> XsollaDao::dto() {
    return isDone ? _dto : std::nullopt;
}
