// The app's copy of what the server keeps for the reader. Any reply may bring any piece of it.
#pragma once

#include <string>
#include <vector>

#include "app/data/Row.h"
#include "app/data/XsollaDao.h"
#include "app/data/user/UserRecords.h"
#include "platform/data/DateTime.h"

class UserDao {
public:
    // A value for each title or story id, as the server sent it.
    using IdMap = OrderedMap<int, Json>;

    // Merges a reply's data, after starting afresh if the device now belongs to another account. A value of the wrong
    // kind throws `JsonError`, with the keys before it applied.
    static void CheckCommonUserData(const Json& data);
    static void ResetGetCouponInfoList() { mGetCouponInfoList.clear(); }
    static void ResetUnlimitedTicketInfo() { unlimitedTicketInfo = nullptr; }

    static std::string FullName() { return lastName + " " + firstName; }
    static int TotalPoint() { return freePoint + chargePoint; }
    static int Heart() { return freeHeart + chargeHeart; }
    static bool IsSubscriptionMember() { return subscriptionContinuedMonths > 0 || newSubscriptionContinuedMonths > 0; }

    // Whether the hint is still to be shown. Hints that belong to no title have title 0.
    static bool GetDtoTutoriaDisplay(TutorialType tutorialId, int titleId = 0);
    static UTutorialDto GetDtoTutoria(TutorialType tutorialId, int titleId = 0);
    static DateTime GetShowTutorialTitleDate(int titleId);
    static bool GetDtoVoteTutoriaDisplay(int voteId, VoteTutorialType tutorialId);

    static bool isPurchase() { return !purchaseGstoryList.empty() || !purchaseTitleDic.empty(); }
    static bool isTitlePurchase(int titleId) { return purchaseTitleDic.contains(titleId); }
    static bool isGstoryPurchase(int gstoryId);
    static bool isGstoryTimeSale(int gstoryId);
    static int GetTimeSalePoint(int gstoryId);

    // Where the reader resumes; 0 or empty where nothing is known.
    static bool isGstoryContinue(int gstoryId) { return gstoryContinueScenarioList.contains(gstoryId); }
    static int GetGstoryContinueScenario(int gstoryId);
    static int GetGstoryContinueChapterStoryType(int gstoryId);
    static bool isTitleContinue(int titleId) { return titleContinueScenarioList.contains(titleId); }
    static int GetTitleContinueScenario(int titleId);
    static bool isTitleGstoryContinue(int titleId) { return titleContinueGstoryList.contains(titleId); }
    static int GetTitleContinueGstory(int titleId);
    static int GetTitleContinueStoryTypeId(int titleId);
    static int GetTitleContinueChapterStoryTypeId(int titleId);
    static std::string GetContinueScenarioName(int titleId);

    // Only whether the title has an entry: one that was taken off the list again has the flag 0.
    static bool isFavoriteTitle(int titleId) { return titleFavoriteList.contains(titleId); }
    static int GetFavoriteFlag(int titleId);

    static Row<UPushNoticeDto> GetDtoTitleNotification(int titleId);
    // Whether a push notice of this type is on; type 0 is any.
    static bool pushFlag(int type);

    static inline std::string lastName, firstName, nickName;
    static inline int birthDay = 0;  // yyyyMMdd
    static inline int userInstallType = 0;
    static inline int playerType = 1;
    static inline int idfvDifferenceFlag = 0;
    static inline bool passwordRegistFlag = false;
    static inline std::string nowDateTime;  // the server's

    static inline int freePoint = 0, chargePoint = 0;
    static inline int freeHeart = 0, chargeHeart = 0;
    static inline std::string freePointInvalidDate, freeHeartInvalidDate;
    static inline int freePointInvalidCount = 0, freeHeartInvalidCount = 0;
    static inline bool saleFlag = false;
    static inline Row<XsollaDao::UXsollaPaymentNoticeDto> xsollaPaymentNotice;

    static inline IdMap purchaseTitleDic;
    static inline std::vector<int> purchaseTitleList, purchaseGstoryList;
    static inline std::vector<UTimeSaleDto> timeSaleItem;
    static inline std::vector<std::string> enableSubscription;
    static inline int subscriptionContinuedMonths = 0, newSubscriptionContinuedMonths = 0;

    static inline int memberStoryTicket = 0;
    static inline Row<UnlimitedTicketInfoDto> unlimitedTicketInfo;
    static inline Row<BeginnerTicketDataDto> beginnerTicketData;
    static inline Row<UsedBeginnerTicketDataDto> usedBeginnerTicketData;
    static inline bool beginnerTicketValidFlag = false;
    static inline std::vector<GetCouponInfoDto> mGetCouponInfoList;  // just received
    static inline int rouletteRemainingCount = 0;
    static inline int bonusPlayGachaSeriesId = 0;

    static inline IdMap titleFavoriteList;
    static inline IdMap titleContinueScenarioList, titleContinueGstoryList, titleContinueScenarioNameList,
        titleContinueStoryTypeList, titleContinueChapterStoryTypeList;
    static inline IdMap gstoryContinueScenarioList, gstoryContinueChapterStoryTypeList;
    static inline int resumeStoryType = 0, resumeChapterStoryType = 0;
    static inline bool isSecretChapterRelease = false;
    static inline Json::MemberMap secretChapterInfo;

    static inline std::vector<UTutorialDto> tutorialList;
    static inline std::vector<UVoteTutorialDto> voteTutorialList;
    static inline IdMap showTutorialTitleList;
    static inline std::vector<UPushNoticeDto> pushNoticeList;

    // The dates of the newest gift, coupon, survey and news, for the badges.
    static inline std::string presentLatestDate, couponLatestDate, mEnquateDate, mNewsTopicsDate;
    static inline int mEnquateCount = 0;
};
