/*
 * Runs the popups that follow the bonuses at the start of the home screen. OpenPopup walks the
 * start-up pages by num, resuming from each page's callback, and then OpenTail starts the
 * favourites, trial and coupon popups. The favourites lead to a single chain of panels, where each
 * step reports through a callback whether it opened. Flags in SessionData limit some steps to once
 * a session, while those in TXPermanentData are kept in the store. The coupon lists live in
 * UserDao and HomeDao and are reset once walked through.
 */
#include "app/home/popups/HomePopupChain.h"

#include <utility>

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/core/popup/CommonPopupManager.h"
#include "app/core/scene/Overlay.h"
#include "app/data/MasterDao.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/discover/DiscoverOpeners.h"
#include "app/economy/EconomyOpeners.h"
#include "app/home/HomeKeys.h"
#include "app/home/onboarding/HomePanels.h"
#include "app/home/popups/HomeIconButtons.h"
#include "app/myroom/MyRoomOpeners.h"
#include "app/shell/ShellOpeners.h"
#include "framework/store/TXPermanentData.h"
#include "platform/core/Scene.h"
#include "platform/data/Text.h"

REGISTER_COMPONENT(HomePopupChain);

using namespace SessionDataKey;
using namespace Tarnix;

namespace {

// The couponType that OpenCouponGetPopup passes over after a beginner ticket has been used.
constexpr int kBeginnerTicketCoupon = 4;

// A missing key and an empty value count alike.
bool IsAbsentOrEmpty(const char* key) {
    return TXPermanentData::GetData(key).empty();
}

}  // namespace

void HomePopupChain::OpenPopup() {
    while (true) {
        // Without the start-up data the tail is left out and only the panels are tried.
        if (!HomeDao::mStartupPopupDao) return OpenContinuePanel(Bind(&HomePopupChain::PanelCallback));
        const auto pages = HomeDao::mStartupPopupDao->GetDtoList();
        const std::size_t count = pages.size();
        // Set on reaching the last page, whether or not it is due: with 3 pages, at num 2. The
        // test for count > 0 comes first because the unsigned 0 - 1 would wrap round to a huge
        // number.
        if (count > 0 && num == count - 1) SessionData::Set(STARTUPOPUP_FLAG, true);
        if (num >= count) return OpenTail();
        const MStartupPopupDto& page = *pages[num];
        // Pages not due are passed in this loop, so a long run of them does not deepen the call
        // stack.
        if (!TakeStartupPageIfDue(page)) {
            ++num;
            continue;
        }
        // num moves on only in the callback, so the page on show remains the current one until
        // then.
        OpenWebPage(page.url.value_or(""), Bind([this] {
                        ++num;
                        OpenPopup();
                    }));
        return;
    }
}

void HomePopupChain::OpenTail() {
    // These four run one after the other without waiting. Popups are seen newest first, so the
    // birthday coupons, pushed last, come before the others.
    OpenFavoriteTitlePopup();
    OpenMyroomTrialEndPopup();
    if (!UserDao::mGetCouponInfoList.empty()) OpenCouponGetPopup(0);
    OpenBirthdayCouponPopup(0);
}

void HomePopupChain::PanelCallback(bool opened) {
    // An opened panel has been given OpenScoreClearPanel as its own follow-up, so going on here
    // would start that step twice.
    if (opened) return;
    OpenNextFreeStoryRecommendPanel(Bind([this](bool nextOpened) {
        if (!nextOpened) OpenScoreClearPanel();
    }));
}

void HomePopupChain::OpenFavoriteTitlePopup() {
    bool hasFavourite = false;
    // A single title with flag 1 is enough.
    for (const auto& [titleId, flag] : UserDao::titleFavoriteList) hasFavourite |= flag.ToInt() == 1;
    if (HomeDao::isFavoriteTitlePopUpFlag && !SessionData::Get(FAVORITE_TITLE_POPUP_FLAG) && hasFavourite) {
        // Set before opening, so that a second pass in the same session goes straight to the
        // panels.
        SessionData::Set(FAVORITE_TITLE_POPUP_FLAG, true);
        OpenFavoriteTitles(Bind([this] { OpenContinuePanel(Bind(&HomePopupChain::PanelCallback)); }));
        return;
    }
    OpenContinuePanel(Bind(&HomePopupChain::PanelCallback));
}

void HomePopupChain::OpenMyroomTrialEndPopup() {
    const std::string announced = TXPermanentData::GetData(PrefsDataKey::MYROOM_TRIAL_END_HOME_POPUP_FLAG);
    // The stored text is the id of a trial, not a yes or no: with "7" stored, trial 7 stays quiet
    // but trial 8 is announced.
    if (HomeDao::trialEndHomePopupFlag && announced != std::to_string(HomeDao::trialId)) {
        CommonPopupManager::ShowPopup(KestleConfig::POPUP_MYROOM_STATUS_MESSAGE_POPUP);
    }
}

// The beginner ticket's coupon is not announced once a beginner ticket has been used, but goes with the rest.
void HomePopupChain::OpenCouponGetPopup(std::size_t loopCount) {
    const auto& coupons = UserDao::mGetCouponInfoList;
    const bool ticketUsed = !IsAbsentOrEmpty(PrefsDataKey::BEGINNER_TICKET_USE_FLAG);
    // With types 4, 4, 2 and a used ticket, the first call skips to index 2 and shows it. Its
    // callback comes back with 3, which ends the walk.
    while (loopCount < coupons.size() && ticketUsed && coupons[loopCount].couponType == kBeginnerTicketCoupon) {
        ++loopCount;
    }
    // The list is emptied only at the end, since each callback still reads it by index.
    if (loopCount >= coupons.size()) return UserDao::ResetGetCouponInfoList();
    ShowCouponGot(coupons[loopCount], Bind(&HomePopupChain::OpenCouponGetPopup, loopCount + 1));
}

void HomePopupChain::OpenBirthdayCouponPopup(std::size_t loopCount) {
    const auto& coupons = HomeDao::mBirthdayCouponList;
    if (coupons.empty()) return;
    if (loopCount >= coupons.size()) return HomeDao::ResetBirthdayCouponList();
    BirthdayCouponListDto coupon;
    if (coupons[loopCount].IsObject()) {
        try {
            coupon = coupons[loopCount].To<BirthdayCouponListDto>();
        } catch (const JsonError&) {
            // An object that cannot be read is passed over, so it does not hold back the coupons
            // behind it.
            return OpenBirthdayCouponPopup(loopCount + 1);
        }
    }
    ShowBirthdayCouponGot(coupon, Bind(&HomePopupChain::OpenBirthdayCouponPopup, loopCount + 1));
}

void HomePopupChain::OpenSubscriptionAppealPopup() {
    const std::string shown = TXPermanentData::GetData(PrefsDataKey::SUBSCRIPTION_APPEAL_POPUP_FLAG);
    // An empty value or "0" means not shown yet; the "1" stored below stops later calls.
    if (HomeDao::subscriptionAppealPopup.empty() || !(shown.empty() || shown == "0")) return;
    OpenWebPage(HomeDao::subscriptionAppealPopup);
    TXPermanentData::SetData(PrefsDataKey::SUBSCRIPTION_APPEAL_POPUP_FLAG, "1");
}

void HomePopupChain::OpenContinuePanel(std::function<void(bool)> callback) {
    bool opened = false;
    const int gstoryId = HomeDao::latestContinueGstoryId, titleId = HomeDao::latestContinueTitleId;
    // A story missing from the master data, or one without a scenario name, leaves the session
    // flag unset, so a later call can still open the panel.
    if (!SessionData::Get(CONTINUE_PANLE_OPEN_FLAG) && gstoryId != 0 && titleId != 0 &&
        MasterDao::mGstoryDao.GetDto(gstoryId)) {
        if (const std::string scenarioName = UserDao::GetContinueScenarioName(titleId); !scenarioName.empty()) {
            SessionData::Set(CONTINUE_PANLE_OPEN_FLAG, true);
            Overlay::Add(ContinueStoryPanel::kPath)
                .Get<ContinueStoryPanel>()
                .SetData(gstoryId, scenarioName, Bind(&HomePopupChain::OpenScoreClearPanel));
            opened = true;
        }
    }
    // Called on both paths; without the false the chain would stop here.
    callback(opened);
}

void HomePopupChain::OpenNextFreeStoryRecommendPanel(std::function<void(bool)> callback) {
    bool opened = false;
    if (!SessionData::Get(NEXT_FREE_STORY_PANEL_FLAG)) {
        // The flag is set only once there is a story to show, so an empty load does not use up the
        // session's one panel.
        if (const auto next = NextFreeStoryData::Load()) {
            SessionData::Set(NEXT_FREE_STORY_PANEL_FLAG, true);
            Overlay::Add(NextFreeStoryPanel::kPath)
                .Get<NextFreeStoryPanel>()
                .SetData(next->gstoryId, next->scenarioId, next->storyName, next->storyImage,
                         Bind(&HomePopupChain::OpenScoreClearPanel));
            opened = true;
        }
    }
    callback(opened);
}

void HomePopupChain::OpenScoreClearPanel() {
    const std::string setting = TXPermanentData::GetData(PrefsDataKey::SCORE_CLEAR_NOTICE_FLAG);
    // A setting other than empty or "1" turns the notice off. The first notice stores "1", which
    // keeps it on.
    if (!HomeDao::scoreNoticeListDto || !(setting.empty() || setting == "1")) return;
    TXPermanentData::SetData(PrefsDataKey::SCORE_CLEAR_NOTICE_FLAG, "1");
    Overlay::Add(ScoreClearStoryPanel::kPath).Get<ScoreClearStoryPanel>().SetData();
}

void HomePopupChain::UnlimitedTicketFinishPopup() {
    // The two tickets are tested separately, so both notices can open in one call.
    if (UserDao::unlimitedTicketInfo && UserDao::unlimitedTicketInfo->ticketUseStatus == TimedTicketDto::kEnded) {
        ShowUnlimitedTicketEnd(*UserDao::unlimitedTicketInfo);
    }
    if (UserDao::usedBeginnerTicketData && UserDao::usedBeginnerTicketData->ticketUseStatus == TimedTicketDto::kEnded) {
        ShowBeginnerTicketEnd(*UserDao::usedBeginnerTicketData);
    }
}

void HomePopupChain::BonusChancePopup() {
    if (HomeDao::bonusPopupDisplayGachaId <= 0) return;
    // The id is taken and set to 0 in one step, so a second call finds nothing and the offer is
    // not opened twice.
    const int gachaId = std::exchange(HomeDao::bonusPopupDisplayGachaId, 0);
    OpenBonusChance(gachaId);
}

// The sale shows by itself once; the server is told so, and the chain goes on when it closes.
Task HomePopupChain::SetSalePopup() {
    // SaleBought is passed along so that a purchase made here also refreshes the sale button of
    // the icon column.
    co_await ShowTimeSaleOnce(HomeIconButtons::SaleBought);
}
