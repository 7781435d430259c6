/*
 * Tells the reader about received coupons one popup at a time and opens a coupon's detail from the
 * check button. The received list is walked by the closing callback of each popup, which shows the
 * next entry, and the list is emptied after the last.
 */
#include "app/economy/coupon/CouponGetPopup.h"

#include "app/core/popup/CommonPopupManager.h"
#include "app/core/widgets/TapAction.h"
#include "app/data/UserDao.h"
#include "app/economy/coupon/CouponDetailPopup.h"
#include "platform/data/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(CouponGetPopup);

namespace {

constexpr char kDetail[] = "[0E143AFF]You have received\n[CE5296FF]{1}:x{2}\n[0E143AFF]as a bonus for {0}.";
constexpr char SPRITE_BEGINNER_TICKET[] = "unlimited_beginner_ticket";
constexpr int kFirstTicketType = 4, kLastTicketType = 6;

}  // namespace

void CouponGetPopup::Describe(Binder<CouponGetPopup>& bind) {
    bind.Handler("OnCloseButton", &CouponGetPopup::OnCloseButton);
}

void CouponGetPopup::ShowReceived(Action done, std::size_t first) {
    if (first < UserDao::mGetCouponInfoList.size()) {
        // With two coupons, closing index 0 shows index 1, and closing that calls with 2, which is
        // past the end and finishes. An empty list finishes at once.
        const Action showNext = [done, first] { ShowReceived(done, first + 1); };
        return CommonPopupManager::ShowPopup<CouponGetPopup>(KestleConfig::POPUP_COUPON_GET, showNext)
            .showPopup(UserDao::mGetCouponInfoList[first]);
    }
    // Emptied before `done` runs, so a callback that asks for received coupons again does not see
    // the same ones.
    UserDao::ResetGetCouponInfoList();
    if (done) done();
}

void CouponGetPopup::showPopup(const GetCouponInfoDto& dto) {
    // Types 4 to 6, both ends included, get the ticket's icon; others keep the one from the
    // layout.
    if (dto.couponType >= kFirstTicketType && dto.couponType <= kLastTicketType)
        Find<Sprite>("HeaderIcon").SetSprite(SPRITE_BEGINNER_TICKET);
    Fill(dto.conditionType, dto.couponName, dto.count);
    TapAction::Set(Find("CheckButton"), Bind(&CouponGetPopup::OnCheckButton, dto));
}

void CouponGetPopup::showBirthdayPopup(const BirthdayCouponListDto& dto) {
    Fill(dto.conditionType, dto.couponName, dto.count);
    TapAction::Set(Find("CheckButton"), Bind(&CouponGetPopup::OnCheckSubButton, dto));
}

void CouponGetPopup::Fill(const std::string& conditionType, const std::string& couponName, int count) {
    // The argument order is not the reading order: the condition is {0}, which stands last in the
    // text.
    Find<Label>("DetailLabel").SetText(Format(kDetail, conditionType, couponName, count));
}

void CouponGetPopup::OnCheckButton(GetCouponInfoDto dto) {
    CouponDetailPopup::Show(dto.mGetItemId, dto.couponType,
                            CouponDetailPopup::ModeFor(dto.couponType, CouponDetailPopup::NORMAL));
}

void CouponGetPopup::OnCheckSubButton(BirthdayCouponListDto dto) {
    // Passes MINI without asking `ModeFor`, so the small form shows whatever the type.
    CouponDetailPopup::Show(dto.mGetItemId, dto.couponType, CouponDetailPopup::MINI);
}

void CouponGetPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
