/*
 * Carries out the taps on the menu's entries. Some open a screen through `CommonController` and
 * then slide the menu shut, while the news and the notices appear in panels held here. Several
 * also store the date of what was opened, or lower a session flag, so that it no longer counts as
 * new. The missions entry keeps such notes only at home, and spares its badge flag while a
 * roulette play is waiting.
 */
#include "app/shell/frame/MenuEntries.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "app/rewards/RewardsOpeners.h"
#include "app/shell/campaign/CampaignPanel.h"
#include "app/shell/frame/CommonController.h"
#include "app/shell/frame/GeneralPanel.h"
#include "app/shell/frame/SlideMenu.h"
#include "app/shell/web/WebViewPopup.h"
#include "framework/store/TXPermanentData.h"

REGISTER_COMPONENT(MenuEntries);

using namespace Tarnix::TXPermanentData;

namespace {

/// Whether the roulette has a play that the reader has not been told of today.
bool IsRouletteWaiting() {
    if (UserDao::rouletteRemainingCount <= 0) return false;
    // A flag that was never stored means that the reader has not been told yet.
    if (!HasKey(PrefsDataKey::REWARD_ROULETTE_POPUP_FLAG)) return true;
    const auto lastPlay = DateTime::TryParse(GetData(PrefsDataKey::REWARD_ROULETTE_DATE));
    const DateTime now = DateTime::FromUnixSeconds(HomeDao::nowTimeStamp).ToLocal();
    // Calendar days count here, not hours: with a stored time of 23:50 and a present time of 00:10
    // the next day, the play is waiting after 20 minutes. A stored date that cannot be read means
    // that it is not.
    return GetData(PrefsDataKey::REWARD_ROULETTE_POPUP_FLAG) == "0" && lastPlay && now.Date() > lastPlay->Date();
}

}  // namespace

void MenuEntries::Describe(Binder<MenuEntries>& bind) {
    bind.Field("newsPanel", &MenuEntries::newsPanel_);
    bind.Handler("OnNewsButton", &MenuEntries::OnNewsButton);
    bind.Handler("OnNewsButtonClose", &MenuEntries::OnNewsButtonClose);
    bind.Field("noticePanel", &MenuEntries::noticePanel_);
    bind.Handler("OnNoticeButton", &MenuEntries::OnNoticeButton);
    bind.Handler("OnNoticeButtonClose", &MenuEntries::OnNoticeButtonClose);
    bind.Handler("OnReleaseInfoButton", &MenuEntries::OnReleaseInfoButton);
    bind.Handler("OnErrorInfoButton", &MenuEntries::OnErrorInfoButton);
    bind.Handler("OnFreeButton", &MenuEntries::OnFreeButton);
    bind.Handler("OnCampaignButton", &MenuEntries::OnCampaignButton);
    bind.Handler("OnScheduleButton", &MenuEntries::OnScheduleButton);
    bind.Handler("OnSurveysButton", &MenuEntries::OnSurveysButton);
    bind.Handler("OnDiscountSetsButton", &MenuEntries::OnDiscountSetsButton);
    bind.Handler("OnChallengeButton", &MenuEntries::OnChallengeButton);
    bind.Handler("OnGiftButton", &MenuEntries::OnGiftButton);
}

void MenuEntries::OnNewsButton() {
    // Painted at each opening, before the panel appears, so a skin changed since the last time is
    // picked up.
    newsPanel_->SetColor();
    CommonController::OpenNewsTopics();
    newsPanel_->GetNode().position = Vec2(0, 0);
    newsPanel_->SetActive(true);
    SetData(PrefsDataKey::NEW_DISPLAY_NEWS, UserDao::mNewsTopicsDate);
    SetData(PrefsDataKey::FOOTER_INFO_NEWS_POPUP_FLAG, "0");
}

void MenuEntries::OnNewsButtonClose() {
    newsPanel_->SetActive(false);
}

void MenuEntries::OnNoticeButton() {
    noticePanel_->SetColor();
    noticePanel_->SetActive(true);
}

void MenuEntries::OnNoticeButtonClose() {
    noticePanel_->SetActive(false);
}

void MenuEntries::OnReleaseInfoButton() {
    WebViewPopup::Show(KestleConfig::WEBVIEW_NEWS_RELEASE_URL);
}

void MenuEntries::OnErrorInfoButton() {
    WebViewPopup::Show(KestleConfig::WEBVIEW_NEWS_ERROR_URL);
}

void MenuEntries::OnFreeButton() {
    CommonController::OpenFree();
    CloseMenu();
}

void MenuEntries::OnCampaignButton() {
    CommonController::OpenCampaign();
    for (const char* key : {PrefsDataKey::NEW_DISPLAY_CAMPAIGN, PrefsDataKey::FOOTER_INFO_BADGE_DATE}) {
        // Each key is compared on its own, as one may lag behind the other, and a stored date
        // never moves back. The dates are compared as text, so their format must sort in the order
        // of time.
        if (HomeDao::campaignLatestDate > GetData(key)) SetData(key, HomeDao::campaignLatestDate);
    }
    CloseMenu();
}

void MenuEntries::OnScheduleButton() {
    CommonController::OpenSchedule();
    CloseMenu();
}

void MenuEntries::OnSurveysButton() {
    CommonController::OpenEnquete();
    // Stored without a comparison, unlike the campaign's dates.
    SetData(PrefsDataKey::NEW_DISPLAY_ENQUETE, UserDao::mEnquateDate);
    CloseMenu();
}

void MenuEntries::OnDiscountSetsButton() {
    CommonController::OpenDiscountSets();
    CloseMenu();
}

void MenuEntries::OnChallengeButton() {
    OpenMissions();
    // Away from home the missions still open, but nothing is noted. A session without a stored
    // scene counts as home.
    if (SessionData::Get(SessionDataKey::SCENE_NAME, SceneName::HomeScene) != SceneName::HomeScene) return;
    if (!HomeDao::challengeStartDate.empty()) {
        // A start that cannot be read keeps the one before, as an empty one does.
        if (const auto start = DateTime::TryParse(HomeDao::challengeStartDate)) challengeStartDate_ = *start;
    }
    // The default value means that no start has been read yet; storing it would overwrite a real
    // one from an earlier run.
    if (challengeStartDate_ != DateTime()) {
        SetData(PrefsDataKey::CHALLENGE_START_DATE, challengeStartDate_.ToString());
    }
    // The badge flag also speaks for the roulette, so opening the missions does not lower it while
    // a play is waiting.
    if (!IsRouletteWaiting()) SessionData::Set(SessionDataKey::FOOTER_CHALLENGE_BADGE_FLAG, false);
}

void MenuEntries::OnGiftButton() {
    // `HeaderFooterPanel` adds this panel only in framed portrait scenes; where there is none, the
    // tap does nothing.
    if (auto* panel = TryGet<CampaignPanel>()) panel->OntapCampaignButton();
}

// To be called only with the menu open: `OnMenuButton` toggles, and would slide a closed menu in.
// During a slide the call has no effect.
void MenuEntries::CloseMenu() {
    Get<SlideMenu>().OnMenuButton();
}
