/*
 * Sets every mark anew each frame, in three groups, from the server's values in HomeDao and
 * UserDao, the permanent store and the session. The marks of SetVipBadge depend on one another: a
 * birthday message goes before the trial, and the trial before the free gacha, so the order of its
 * steps matters.
 */
#include "app/shell/frame/FrameBadges.h"

#include "app/core/SessionData.h"
#include "app/core/config/PrefsDataKey.h"
#include "app/data/UserDao.h"
#include "app/data/home/HomeDao.h"
#include "framework/store/TXPermanentData.h"
#include "platform/data/Text.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(FrameBadges);

using namespace SessionDataKey;
using namespace Tarnix::TXPermanentData;

namespace {

// The store holds the id of a trial as text, not a mere flag, so a later trial lights the badge
// again: with "12" stored, trial 13 is new. Id 0 means that there is no trial.
bool IsTrialNew() {
    if (HomeDao::trialId == 0) return false;
    if (GetData(PrefsDataKey::MYROOM_TRIAL_BADGE_FLAG) == std::to_string(HomeDao::trialId)) return false;
    // The vote home's web page would cut into the badge.
    return !IsRunningScene(SceneName::VoteHomeScene) || SessionData::Get(NO_POPUP_WEBVIW) != 1;
}

// The session flag counts as true until something sets it, so the mark shows from the start of a
// session.
bool IsFreeGachaNew() {
    return HomeDao::freeGachaFlag && UserDao::userInstallType != 1 && SessionData::Get(FOOTER_GACHA_FREE_FLAG, true);
}

}  // namespace

void FrameBadges::Describe(Binder<FrameBadges>& bind) {
    bind.Field("info", &FrameBadges::info_);
    bind.Field("news", &FrameBadges::news_);
    bind.Field("campaign", &FrameBadges::campaign_);
    bind.Field("survey", &FrameBadges::survey_);
    bind.Field("challenge", &FrameBadges::challenge_);
    bind.Field("challengeClear", &FrameBadges::challengeClear_);
    bind.Field("vip", &FrameBadges::vip_);
    bind.Field("trial", &FrameBadges::trial_);
    bind.Field("compelMessage", &FrameBadges::compelMessage_);
    bind.Field("yourBirthday", &FrameBadges::yourBirthday_);
    bind.Field("hisBirthday", &FrameBadges::hisBirthday_);
}

void FrameBadges::OnUpdate() {
    SetInfoBadge();
    SetChallengeBadge();
    SetVipBadge();
}

void FrameBadges::SetInfoBadge() {
    // A key that was never written leaves the mark off, as does any stored value other than 1.
    news_->SetActive(HasKey(PrefsDataKey::FOOTER_INFO_NEWS_POPUP_FLAG) &&
                     Text::TryParseInt(GetData(PrefsDataKey::FOOTER_INFO_NEWS_POPUP_FLAG)) == 1);
    // The server's dates are of one width, so as texts they sort in time order.
    campaign_->SetActive(HomeDao::campaignLatestDate > GetData(PrefsDataKey::FOOTER_INFO_BADGE_DATE));
    // Until the surveys were first opened the badge keeps its state in the layout.
    if (HasKey(PrefsDataKey::NEW_DISPLAY_ENQUETE)) {
        // Any difference from the stored value lights the mark, not just a later date. A server
        // value of "0" keeps it dark whatever is stored.
        survey_->SetActive(UserDao::mEnquateDate != "0" &&
                           UserDao::mEnquateDate != GetData(PrefsDataKey::NEW_DISPLAY_ENQUETE));
    }
    info_->SetActive(HomeDao::profileImageBadgeFlag == 1);
}

void FrameBadges::SetChallengeBadge() {
    challenge_->SetActive(SessionData::Get(FOOTER_CHALLENGE_BADGE_FLAG));
    const int cleared = SessionData::Get(FOOTER_CHALLENGE_CLEAR_COUNT);
    // A count of 0 hides the mark; the label is written all the same, so it is right as soon as
    // the mark shows.
    challengeClear_->SetActive(cleared != 0);
    challengeClear_->Find<Label>("Label").SetText(std::to_string(cleared));
}

void FrameBadges::SetVipBadge() {
    // When both birthday flags are 1, this branch wins and the other is not looked at. The mark
    // shows by default until the session flag is set to false.
    if (HomeDao::yourBdMessageFlag == 1) {
        yourBirthday_->SetActive(SessionData::Get(FOOTER_YOUR_BIRTHDAY_MESSAGE_FLAG, true));
        if (yourBirthday_->IsActiveSelf()) {
            hisBirthday_->SetActive(false);
            trial_->SetActive(false);
            vip_->SetActive(false);
        }
    } else if (HomeDao::hisBdMessageFlag == 1) {
        if (!yourBirthday_->IsActiveSelf()) {
            hisBirthday_->SetActive(SessionData::Get(FOOTER_HIS_BIRTHDAY_MESSAGE_FLAG, true));
        }
        // Decided by the mark's actual state after the step above, so the trial and gacha marks
        // give way only while the birthday mark is really on.
        if (hisBirthday_->IsActiveSelf()) {
            trial_->SetActive(false);
            vip_->SetActive(false);
        }
    } else {
        // The trial comes first because the next line reads its state: if both are new, only the
        // trial shows.
        trial_->SetActive(IsTrialNew());
        vip_->SetActive(!trial_->IsActiveSelf() && IsFreeGachaNew());
        yourBirthday_->SetActive(false);
        hisBirthday_->SetActive(false);
    }
    // Independent of the branches above, so it can show beside any of their marks.
    compelMessage_->SetActive(HomeDao::normalMessageFlag == 1);
}
