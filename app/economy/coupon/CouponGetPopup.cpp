#include "app/economy/coupon/CouponGetPopup.h"

#include "app/core/popup/CommonPopupManager.h"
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
    bind.Handler("OnCheckButton", &CouponGetPopup::OnCheckButton);
    bind.Handler("OnCloseButton", &CouponGetPopup::OnCloseButton);
}

void CouponGetPopup::ShowReceived(Action done, std::size_t first) {
    if (first < UserDao::mGetCouponInfoList.size()) {
        const Action showNext = [done, first] { ShowReceived(done, first + 1); };
        return CommonPopupManager::ShowPopup<CouponGetPopup>(KestleConfig::POPUP_COUPON_GET, showNext)
            .showPopup(UserDao::mGetCouponInfoList[first]);
    }
    UserDao::ResetGetCouponInfoList();
    if (done) done();
}

void CouponGetPopup::showPopup(const GetCouponInfoDto& dto) {
    if (dto.couponType >= kFirstTicketType && dto.couponType <= kLastTicketType)
        Find<Sprite>("HeaderIcon").SetSprite(SPRITE_BEGINNER_TICKET);
    Fill(dto);
    mode_ = CouponDetailPopup::ModeFor(dto.couponType, CouponDetailPopup::NORMAL);
}

void CouponGetPopup::showBirthdayPopup(const GetCouponInfoDto& dto) {
    Fill(dto);
    mode_ = CouponDetailPopup::MINI;
}

void CouponGetPopup::Fill(const GetCouponInfoDto& dto) {
    coupon_ = dto;
    Find<Label>("DetailLabel").SetText(Format(kDetail, dto.conditionType, dto.couponName, dto.count));
}

void CouponGetPopup::OnCheckButton() {
    CouponDetailPopup::Show(coupon_.mGetItemId, coupon_.couponType, mode_);
}

void CouponGetPopup::OnCloseButton() {
    CommonPopupManager::ClosePopup();
}
