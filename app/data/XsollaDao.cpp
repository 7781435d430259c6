#include "app/data/XsollaDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"

void XsollaDao::UXsollaPaymentNoticeDto::Read(const Json& row) {
    row.Optional("notice_point", notice_point);
    row.Optional("notice_heart", notice_heart);
}

TaskOf<bool> XsollaDao::Using() {
    dto.reset();
    std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_XSOLLA_PAYMENT_NOTICE);
    co_return ReadReply(reply, [](const Json& data) { dto = data.To<UXsollaPaymentNoticeDto>(); });
}
