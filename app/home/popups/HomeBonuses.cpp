#include "app/home/popups/HomeBonuses.h"

#include "app/core/SessionData.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/FixedWaits.h"
#include "app/core/services/LocalPushHelper.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/home/popups/HomeChainMessage.h"
#include "app/home/popups/HomePopupChain.h"
#include "app/rewards/RewardsOpeners.h"

REGISTER_COMPONENT(HomeBonuses);

namespace {

constexpr float kLoginCardDelay = 0.5f;

bool IsFirstLaunchDue() {
    return UserDao::GetDtoTutoriaDisplay(TutorialType::FirstLaunchApp, 0);
}

// A delay of 0 books nothing.
void Book(const char* text, int seconds, int tag) {
    if (seconds != 0) LocalPushHelper::ReserveLocalPush(text, seconds, tag);
}

}  // namespace

// Each series' tags are called off first, then booked again.
void HomeBonuses::BookReminders() {
    for (const auto& record : ReadRecords<BeginnerLoginBonusDto>(HomeDao::mBeginnerLoginBonusList)) {
        const int tag = record.seriesId + kBeginnerTagBase;
        LocalPushHelper::CancelLocalPush(tag);
        Book(Message::LocalPushRemindBeginnerBonus, record.remindPushTime, tag);
    }
    for (const auto& record : ReadRecords<ComeBackBonusDto>(HomeDao::mComeBackBonusList)) {
        const int tagA = record.seriesId + kComeBackTagBase, tagB = record.seriesId + kComeBackRemindTagBase;
        LocalPushHelper::CancelLocalPush(tagA);
        LocalPushHelper::CancelLocalPush(tagB);
        Book(Message::LocalPushComeBack, record.comebackPushTime, tagA);
        Book(Message::LocalPushRemindComeBack, record.remindPushTime, tagB);
    }
}

Task HomeBonuses::StartBeginnerLoginBonus() {
    return ShowSeries(ReadRecords<BeginnerLoginBonusDto>(HomeDao::mBeginnerLoginBonusList), BonusSeries::Beginner);
}

Task HomeBonuses::StartComeBackBonus() {
    return ShowSeries(ReadRecords<ComeBackBonusDto>(HomeDao::mComeBackBonusList), BonusSeries::ComeBack);
}

// The first day of a series opens with its effect, and the card follows when the effect's clip is over.
template <class Series>
Task HomeBonuses::ShowSeries(std::vector<Series> records, BonusSeries series) {
    for (const Series& record : records) {
        isCardClosed_ = false;
        OpenBonusSeriesDay(series, record, Bind([this] { isCardClosed_ = true; }));
        co_await WaitUntil([this] { return isCardClosed_; });
    }
}

void HomeBonuses::CheckLoginBonus() {
    if (IsFirstLaunchDue()) return;
    loginBonuses_ = ReadRecords<LoginBonusDto>(HomeDao::mLoginBonusList);
    sets_ = ReadRecords<LoginBonusSalesDto>(HomeDao::mLoginBonusSalesList);
    if (loginBonuses_.empty()) return OpenLoginBonusSetPopup();

    // Without the balances from before, the card counts up to those the reader has now.
    if (HomeDao::mBeforeStatus && HomeDao::mBeforeStatus->IsObject()) {
        try {
            before_ = HomeDao::mBeforeStatus->To<BeforeStatusDto>();
        } catch (const JsonError&) {
            HomeDao::mBeforeStatus.reset();
        }
    }
    if (!HomeDao::mBeforeStatus || !HomeDao::mBeforeStatus->IsObject()) {
        before_ = {UserDao::freePoint, UserDao::chargePoint, UserDao::freeHeart, UserDao::chargeHeart};
        for (const LoginBonusDto& bonus : loginBonuses_) {
            if (!bonus.GetLoginBonusInfo) continue;
            before_.prevFreePoint -= bonus.GetLoginBonusInfo->AddPoint;
            before_.prevFreeHeart -= bonus.GetLoginBonusInfo->AddHeart;
        }
    }
    // The first card follows half a second after the home's bonuses are read: a wait of the home's own, which a
    // measure of the card's opening counts as fixed.
    FixedWaits::Note(kLoginCardDelay);
    After(kLoginCardDelay, Bind(&HomeBonuses::StartLoginBonus, std::size_t{0}));
}

// Each card counts up from the balances that the one before it left.
void HomeBonuses::StartLoginBonus(std::size_t i) {
    if (i >= loginBonuses_.size()) return OpenLoginBonusSetPopup();
    const LoginBonusDto& bonus = loginBonuses_[i];
    const Action close = Bind([this, i] {
        UserDao::freePoint = before_.prevFreePoint;
        UserDao::freeHeart = before_.prevFreeHeart;
        StartLoginBonus(i + 1);
    });
    OpenLoginBonus(bonus, before_.prevFreePoint + before_.prevChargePoint,
                   before_.prevFreeHeart + before_.prevChargeHeart, close);
    if (bonus.GetLoginBonusInfo) {
        before_.prevFreePoint += bonus.GetLoginBonusInfo->AddPoint;
        before_.prevFreeHeart += bonus.GetLoginBonusInfo->AddHeart;
    }
}

void HomeBonuses::OpenLoginBonusSetPopup() {
    if (!sets_.empty()) return StartLoginBonusSet(0);
    OpenChain(true);
}

void HomeBonuses::StartLoginBonusSet(std::size_t i) {
    if (i < sets_.size()) {
        return OpenLoginBonusSet(sets_[i], Bind(&HomeBonuses::StartLoginBonusSet, i + 1));
    }
    OpenChain(false);
}

// The appeal page is pushed last, so it lies on top and is seen first.
void HomeBonuses::OpenChain(bool withBirthdayCoupons) {
    HomePopupChain& chain = Get<HomePopupChain>();
    if (!IsFirstLaunchDue()) {
        if (SessionData::Get(SessionDataKey::STARTUPOPUP_FLAG)) {
            chain.OpenFavoriteTitlePopup();
            chain.After(0.5f, chain.Bind(&HomePopupChain::OpenMyroomTrialEndPopup));
            if (withBirthdayCoupons) chain.OpenBirthdayCouponPopup(0);
        } else {
            chain.OpenPopup();
        }
    }
    chain.OpenSubscriptionAppealPopup();
}
