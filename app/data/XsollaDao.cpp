#include "app/data/XsollaDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

void XsollaDao::UXsollaPaymentNoticeDto::Read(const Json& row) {
    row.Optional("notice_point", notice_point);
    row.Optional("notice_heart", notice_heart);
}

TaskOf<bool> XsollaDao::Using() {
    const std::optional<UXsollaPaymentNoticeDto> before = std::exchange(dto, std::nullopt);
    std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_XSOLLA_PAYMENT_NOTICE);
    // A reply that is not an object keeps the notice that the last one gave.
    co_return ReadReply(
        reply, [&before](const Json& data) { dto = data.IsObject() ? data.To<UXsollaPaymentNoticeDto>() : before; });
}
