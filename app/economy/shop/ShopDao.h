// What the shop shows besides the balances: the packs, tickets and plans on sale, the help and legal pages, the
// reader's pass, and the web store's sale. Fetched again each time a shop opens.
//
//     co_await ShopDao::Using();
//     for (const Json& pack : ShopDao::MPointItemList()) ...
#pragma once

#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

class ShopDao {
public:
    /// Everything reads as reset while it runs. A reply that cannot be read leads to the error scene.
    static Task Using();
    static void Reset();
    /// The store's product id of a pack, ticket or plan record; empty when it has none.
    static std::string ProductId(const Json& item);

    // The lists are the pack records as they came.
    static std::vector<Json>& MPointItemList() { return mPointItemList; }
    static std::vector<Json>& MSubscribeItemList() { return mSubscribeItemList; }
    static std::vector<Json>& MHeartItemList() { return mHeartItemList; }
    static std::vector<Json>& MUnlimitedTicketItemList() { return mUnlimitedTicketItemList; }
    static std::vector<Json>& MNewSubscriptionSelectInfo() { return mNewSubscriptionSelectInfo; }

    static inline std::vector<Json> mPointItemList, mSubscribeItemList, mHeartItemList, mUnlimitedTicketItemList,
        mNewSubscriptionSelectInfo;
    static inline std::string MUnlimitedTicketNoItemName, MBeginerHelpUrl, MSubscribeHelpUrl, MTorihikiHouUrl,
        MKessaiHouUrl, MPointHelpUrl, MHeartHelpUrl, MHowToSubscribeUrl, MWhatSubscribeUrl, MOldSubscribeGuideUrl,
        MNewSubscribeNoticeUrl, NewSubscribeAnnounceImage, MBonusItemUrl, MUnlimitedTicketHelpUrl;
    static inline int MMonthTotalPayment = 0;
    static inline std::string MSubscriptionStartDate, MSubscriptionEndDate;
    static inline int InvalidMemberStoryTicketNum = 0;
    static inline std::string ShopPlanInfoImgUrl, MNewSubscriptionStartDate, MNewSubscriptionEndDate;
    static inline int MSubscribeSelect = 0, ContinuedBonus = 0;
    static inline std::string SaleLabel, HpUrl, HpUrlLabel, SaleImage;
    static inline bool AppliContinueFlag = false, BuyPriceFlag = false;
    static inline std::string NowDatetime;

    static inline bool isDone = false;

    static void Read(const Json& data);
};
