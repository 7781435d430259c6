/*
 * Fills the static fields of HomeDao from two server replies and answers questions about the
 * stored notifications. homeDataDao hands the large home block to ReadHome, which reads tables,
 * offers and challenges in turn; UsingBackUser fetches the user check, whose reader shares
 * ReadChallenges. Both write straight into shared static state, so a value that a reply leaves out
 * mostly stays from an earlier one. mActionTypeList is derived from mNotificationList, so whatever
 * changes the list must rebuild the types.
 */
#include "app/data/home/HomeDao.h"

#include "app/core/SessionData.h"
#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/services/AdjustSettings.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "framework/Debug.h"

namespace {

void ReadTables(const Json& home) {
    home.Optional("m_home_layout_list", HomeDao::mHomeLayoutDao);
    home.Optional("m_home_layout_banner", HomeDao::mHomeLayoutBannerDao);
    home.Optional("m_announce_banner_list", HomeDao::mAnnounceBannerDao);
    home.Optional("m_more_popup_header_list", HomeDao::mMorePopupHeaderDao);
    home.Optional("m_feature_group", HomeDao::mFeatureGroupDao);
    home.Optional("m_feature_list", HomeDao::mFeatureListDao);
    home.Optional("startup_popup_list", HomeDao::mStartupPopupDao);
    home.Optional("m_scenario_choice_story_list", HomeDao::mHomeScenarioChoiceBannerDao);

    home.Optional("favorites", HomeDao::uFavoritesDao);
    home.Optional("purchased", HomeDao::uPurchaseDao);
    home.Optional("currently_reading", HomeDao::uCurrentlyReadingDao);
    home.Optional("read_later", HomeDao::uReadLaterDao);
    home.Optional("recommend", HomeDao::uRecommendDao);
}

/// For what must not outlast the reply that brought it.
template <class T>
void ReadOrClear(const Json& home, std::string_view key, T& field) {
    // An absent key gives T{}, so a list becomes empty and an optional becomes none, where
    // Optional would have left the old value.
    field = home.Get<T>(key, T{});
}

void ReadOffers(const Json& home) {
    home.Optional("birthday_coupon_info", HomeDao::mBirthdayCouponList);
    // Without the key the earlier list stays, unlike the three bonus lists read after it, which a
    // missing key empties.
    if (home.Has("login_bonus")) ReadOrClear(home, "login_bonus", HomeDao::mLoginBonusList);
    ReadOrClear(home, "login_bonus_sales", HomeDao::mLoginBonusSalesList);
    ReadOrClear(home, "comeback_bonus", HomeDao::mComeBackBonusList);
    ReadOrClear(home, "beginner_bonus", HomeDao::mBeginnerLoginBonusList);
    home.Optional("before_status", HomeDao::mBeforeStatus);

    if (home["daily_free"].HasValue()) {
        HomeDao::mDailyFree = home.Get<DailyFreeDto>("daily_free");
        // The flags are rebuilt from the new offers alone, so an id that is no longer offered
        // drops out. Offers 7 (first time) and 9 (not) give 7 to true and 9 to false.
        HomeDao::isFirstFrag.clear();
        for (const auto& offer : HomeDao::mDailyFree->Offers()) {
            HomeDao::isFirstFrag.Set(offer->dailyFreeId, offer->isFirstFlag);
        }
    }
    // A reply without random_free empties this list, while one without daily_free leaves the daily
    // offers and their flags alone.
    ReadOrClear(home, "random_free", HomeDao::mRandomFreeList);
}

void ReadChallenges(const Json& home) {
    home.Optional("challenge_start_date", HomeDao::challengeStartDate);
    home.Optional("challenge_clear_count", HomeDao::challengeClearCount);
    // The key itself is the news, whatever its value.
    if (home["challenge_clear_flag_exchenge"].HasValue()) AdjustSettings::TrackEventBeginnerMissonExchange();
    if (home["challenge_clear_flag_special"].HasValue()) AdjustSettings::TrackEventBeginnerMissoSpecialStory();
    if (home["challenge_clear_flag_story"].HasValue()) AdjustSettings::TrackEventBeginnerMissonStory();
}

// The order decides what survives a bad row: a faulty daily_free still leaves the new tables and
// notifications in place, but the challenges and the latest story ids after it are not read.
void ReadHome(const Json& home) {
    ReadTables(home);
    home.Optional("now_data_timestamp", HomeDao::nowTimeStamp);
    HomeDao::SetGstoryCaptionList(home["home_caption_list"]);
    if (home["vote_event"].HasValue()) HomeDao::mVoteEventDto = home.Get<MVoteEventDto>("vote_event");
    home.Optional("dailyfree_button_image", HomeDao::dailyfreeButtonImage);
    home.Optional("notification_button_image", HomeDao::notificationButtonImage);
    home.Optional("time_sale_button_image", HomeDao::timeSaleButtonImage);
    home.Optional("subscription_appeal_popup", HomeDao::subscriptionAppealPopup);
    if (home.Optional("notification_popup_list", HomeDao::mNotificationList)) HomeDao::CreateActionTypeList();
    ReadOffers(home);
    home.Optional("favorite_title_popup_flag", HomeDao::isFavoriteTitlePopUpFlag);
    ReadChallenges(home);
    home.Optional("latest_continue_gstory_id", HomeDao::latestContinueGstoryId);
    home.Optional("latest_continue_title_id", HomeDao::latestContinueTitleId);
    home.Optional("campaign_latest_date", HomeDao::campaignLatestDate);
    home.Optional("sale_time_limit", HomeDao::timeSaleLimit);
    home.Optional("sale_time_limit_now", HomeDao::timeSaleLimitNow);
    ReadOrClear(home, "notice_data", HomeDao::scoreNoticeListDto);
    home.Optional("bonus_popup_display_gacha_id", HomeDao::bonusPopupDisplayGachaId);
}

void ReadUserCheck(const Json& data) {
    const Json& home = data["home"];
    home.Optional("now_data_timestamp", HomeDao::nowTimeStamp);
    ReadChallenges(home);
    if (home["challenge_clear_count"].HasValue()) {
        // Copied only when the reply carried a count, and after ReadChallenges has stored it; any
        // earlier, the session would get the previous number.
        SessionData::Set(SessionDataKey::FOOTER_CHALLENGE_CLEAR_COUNT, HomeDao::challengeClearCount);
    }
    home.Optional("campaign_latest_date", HomeDao::campaignLatestDate);
    home.Optional("free_gacha_flag", HomeDao::freeGachaFlag);
    home.Optional("free_gacha_start_date", HomeDao::freeGachaStartDate);

    const Json& messages = home["compel_message_info"];
    messages.Optional("his_birthday_flag", HomeDao::hisBdMessageFlag);
    messages.Optional("his_birthday_id", HomeDao::hisBirthdayId);
    messages.Optional("your_birthday_flag", HomeDao::yourBdMessageFlag);
    messages.Optional("your_birthday_id", HomeDao::yourBirthdayId);
    messages.Optional("normal_play_flag", HomeDao::normalMessageFlag);
    messages.Optional("normal_message_id", HomeDao::normalMessageId);

    const Json& trial = home["myroom_trial_info"];
    trial.Optional("trial_id", HomeDao::trialId);
    trial.Optional("trial_end_date", HomeDao::trialEndDate);
    trial.Optional("trial_cp_name", HomeDao::trialName);
    trial.Optional("trial_end_home_popup_flag", HomeDao::trialEndHomePopupFlag);

    home.Optional("profile_image_badge_flag", HomeDao::profileImageBadgeFlag);
    home.Optional("profile_image_balloon_flag", HomeDao::profileImageBallonFlag);
}

}  // namespace

void NotificationDto::Read(const Json& row) {
    row.Required("npid", popupId);
    row.Required("type", actionType);
    row.Required("now_time", getTime);
}

// Only std::runtime_error is turned into false; other exceptions reach the caller. A block that is
// not an object changes nothing and is not logged.
bool HomeDao::homeDataDao(const Json& block) {
    if (!block.IsObject()) return false;
    try {
        ReadHome(block);
        return true;
    } catch (const std::runtime_error& error) {
        Debug::LogError("ホーム画面データ取得失敗（インターフェースが異なる）");
        Debug::LogException(error);
        return false;
    }
}

void HomeDao::SetGstoryCaptionList(const Json& captions) {
    // merge takes over only the ids that captions_ lacks: with 5 to "A" stored, a reply of 5 to
    // "B" and 6 to "C" adds just 6.
    captions_.merge(captions.To<std::unordered_map<int, std::string>>());
}

// Looks up with find because operator[] would add an empty caption, which SetGstoryCaptionList
// would then never replace.
std::optional<std::string> HomeDao::GetStoryCaption(int gstoryId) {
    const auto found = captions_.find(gstoryId);
    return found == captions_.end() ? std::nullopt : std::optional(found->second);
}

std::string HomeDao::DailyfreeButtonImage() {
    return MasterDao::SetPathUrl(dailyfreeButtonImage);
}

std::string HomeDao::NotificationButtonImage() {
    return MasterDao::SetPathUrl(notificationButtonImage);
}

std::string HomeDao::TimeSaleButtonImage() {
    return MasterDao::SetPathUrl(timeSaleButtonImage);
}

Task HomeDao::UsingBackUser(Action callback) {
    co_await CommonWebRequest::AsynchronousAPI(KestleConfig::API_GET_HOME_USER_CHECK, {}, {},
                                               [](const auto& reply) { ReadReply(reply, ReadUserCheck); });
    if (callback) callback();
}

// Filters a copy, so the stored list is untouched and its order kept. With types 1, 2, 1, asking
// for 1 gives the first and third, and the time comes from the third, the last by position. No
// match leaves notificationGetTime as it was.
std::vector<NotificationDto> HomeDao::NotificationListActionType(int actionType) {
    std::vector<NotificationDto> found = mNotificationList;
    std::erase_if(found, [&](const NotificationDto& notice) { return notice.actionType != actionType; });
    if (!found.empty()) notificationGetTime = found.back().getTime;
    return found;
}

// A reference got before the first build is to the fixed empty map and stays empty, so ask again
// after new data. Do not call RemoveActionType while looping over the result, since it replaces
// the contents.
const OrderedMap<int, bool>& HomeDao::ActionTypeList() {
    static const OrderedMap<int, bool> none;
    return mActionTypeList ? *mActionTypeList : none;
}

// Starts from an empty map, so types without a notification left disappear. Notifications of types
// 3, 1, 3 give 3 and then 1.
void HomeDao::CreateActionTypeList() {
    OrderedMap<int, bool> types;
    for (const NotificationDto& notice : mNotificationList) {
        if (!types.contains(notice.actionType)) types.Set(notice.actionType, true);
    }
    mActionTypeList = std::move(types);
}

Task HomeDao::OpenNotification(int actionType, Action callback) {
    std::vector<int> ids;
    // Going through the filter also updates notificationGetTime. Notices 4 and 9 of this type are
    // posted together as the list [4, 9].
    for (const NotificationDto& notice : NotificationListActionType(actionType)) ids.push_back(notice.popupId);
    if (ids.empty()) co_return;
    co_await CommonWebRequest::Api(KestleConfig::API_POST_NOTIFICATION, {{POST_NOTIFICATION_PARAM_KEY, ids}});
    RemoveActionType(actionType);
    if (callback) callback();
}

void HomeDao::RemoveActionType(int actionType) {
    std::erase_if(mNotificationList, [&](const NotificationDto& notice) { return notice.actionType == actionType; });
    CreateActionTypeList();
}
