// Everything that the home screen, its popups and the header know from the home calls, for the whole run.
// A reply overwrites only what it carries. A table or record is empty until one has brought it.
#pragma once

#include "app/data/home/HomeOffers.h"
#include "app/data/home/UserStoryLists.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"

struct NotificationDto {
    void Read(const Json& row);

    int popupId = 0;
    int actionType = 0;
    std::string getTime;
};

class HomeDao {
public:
    static constexpr int ATION_TYPE_NEWS = 1;
    static constexpr char POST_NOTIFICATION_PARAM_KEY[] = "m_notification_popup_id";

    /// Reads the "home" block of the home call. At a bad row it stops, keeps what came before, and answers false.
    static bool homeDataDao(const Json& block);

    // The other tabs and the see-more call add their tables to these. Rows that are here already stay.
    static void SetMHomeLayoutDao(const MHomeLayoutDao& table) { Merge(mHomeLayoutDao, table); }
    static void SetMHomeLayoutBanner(const MHomeLayoutBannerDao& table) { Merge(mHomeLayoutBannerDao, table); }
    static void SetMAnnounceBannerDao(const MAnnounceBannerDao& table) { Merge(mAnnounceBannerDao, table); }
    static void SetMMorePopupHeaderDao(const MMorePopupHeaderDao& table) { Merge(mMorePopupHeaderDao, table); }
    static void SetMFeatureGroupDao(const MFeatureGroupDao& table) { Merge(mFeatureGroupDao, table); }
    static void SetMFeatureListDao(const MFeatureListDao& table) { Merge(mFeatureListDao, table); }

    /// Takes captions by story id. A story keeps its first.
    static void SetGstoryCaptionList(const Json& captions);
    static std::optional<std::string> GetStoryCaption(int gstoryId);
    static void ResetBirthdayCouponList() { mBirthdayCouponList.clear(); }

    static std::string DailyfreeButtonImage();
    static std::string NotificationButtonImage();
    static std::string TimeSaleButtonImage();

    /// The quiet call for the values of the badges. `callback` runs however it ends.
    static Task UsingBackUser(Action callback = {});

    /// Also sets `notificationGetTime` to the time of the last of them.
    static std::vector<NotificationDto> NotificationListActionType(int actionType);
    /// Each type that has a notification, in the order of its first, to true; empty until a home block brought some.
    static const OrderedMap<int, bool>& ActionTypeList();
    static void CreateActionTypeList();
    /// Tells the server that those of this type were seen, and drops them even if it could not be told.
    /// Without any, not even `callback` runs.
    static Task OpenNotification(int actionType, Action callback = {});
    static void RemoveActionType(int actionType);

    static inline std::optional<MHomeLayoutDao> mHomeLayoutDao;
    static inline std::optional<MHomeLayoutBannerDao> mHomeLayoutBannerDao, mHomeScenarioChoiceBannerDao;
    static inline std::optional<MAnnounceBannerDao> mAnnounceBannerDao;
    static inline std::optional<MMorePopupHeaderDao> mMorePopupHeaderDao;
    static inline std::optional<MFeatureGroupDao> mFeatureGroupDao;
    static inline std::optional<MFeatureListDao> mFeatureListDao;
    static inline std::optional<MStartupPopupDao> mStartupPopupDao;

    static inline std::optional<UFavoritesDao> uFavoritesDao;
    static inline std::optional<UStoryDao> uPurchaseDao, uCurrentlyReadingDao, uReadLaterDao, uRecommendDao;

    static inline int64_t nowTimeStamp = 0;  // the server's, in Unix seconds
    static inline std::string dailyfreeButtonImage, notificationButtonImage, timeSaleButtonImage;  // as sent
    static inline std::string subscriptionAppealPopup;
    static inline bool isFavoriteTitlePopUpFlag = false;
    static inline std::string challengeStartDate, campaignLatestDate;
    static inline int challengeClearCount = 0;
    static inline int latestContinueGstoryId = 0, latestContinueTitleId = 0;
    static inline std::string timeSaleLimit, timeSaleLimitNow;
    static inline int bonusPopupDisplayGachaId = 0;

    static inline Row<MVoteEventDto> mVoteEventDto;
    static inline Row<DailyFreeDto> mDailyFree;
    /// By daily free id: whether it is offered for the first time.
    static inline OrderedMap<int, bool> isFirstFrag;
    static inline std::vector<RandomFreeDto> mRandomFreeList;

    // Kept as sent, for the popups that show them.
    static inline std::vector<Json> mBirthdayCouponList, mLoginBonusList, mLoginBonusSalesList, mComeBackBonusList,
        mBeginnerLoginBonusList;
    static inline std::optional<Json> mBeforeStatus, scoreNoticeListDto;

    static inline std::vector<NotificationDto> mNotificationList;
    static inline std::optional<OrderedMap<int, bool>> mActionTypeList;
    static inline std::string notificationGetTime;

    // From the user check alone.
    static inline bool freeGachaFlag = false;
    static inline std::string freeGachaStartDate;
    static inline int hisBdMessageFlag = 0, hisBirthdayId = 0;
    static inline int yourBdMessageFlag = 0, yourBirthdayId = 0;
    static inline int normalMessageFlag = 0, normalMessageId = 0;
    static inline int trialId = 0;
    static inline std::string trialEndDate, trialName;
    static inline bool trialEndHomePopupFlag = false;
    static inline int profileImageBadgeFlag = 0, profileImageBallonFlag = 0;

private:
    template <class T>
    static void Merge(std::optional<T>& own, const T& table) {
        own ? own->Merge(table) : void(own = table);
    }

    static inline std::unordered_map<int, std::string> captions_;
};
