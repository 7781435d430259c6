/*
 * Picks the notice's wording by which of its two counts are above zero and passes it to a small
 * popup. `HasPaymentNotice` is to be asked first, because `ShowPaymentNoticePopup` dereferences
 * the notice without a check.
 */
#include "app/core/utility/XsollaUtility.h"

#include "app/core/Message.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/data/UserDao.h"
#include "platform/data/Format.h"

namespace {

std::string NoticeText(int point, int heart) {
    if (point > 0 && heart > 0) return Format(Message::XsollaBothMessage, point, heart);
    if (point > 0 && heart == 0) return Format(Message::XsollaPointMessage, point);
    if (point == 0 && heart > 0) return Format(Message::XsollaHeartMessage, heart);
    // With both counts at 0 the text is empty; `HasPaymentNotice` is false then.
    return {};
}

}  // namespace

bool XsollaUtility::HasPaymentNotice() {
    const auto& notice = UserDao::xsollaPaymentNotice;
    return notice && (notice->notice_point != 0 || notice->notice_heart != 0);
}

MessagePopup& XsollaUtility::ShowPaymentNoticePopup(Action onClose) {
    const auto& notice = *UserDao::xsollaPaymentNotice;
    return CommonPopupManager::ShowSmallPopupMessage(NoticeText(notice.notice_point, notice.notice_heart),
                                                     std::move(onClose));
}
