// The campaigns of each title (offers for a limited time whose items a reader can receive), the reader's coupons and
// the date of the newest gift, which one call brings together.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/data/DateTime.h"
#include "platform/data/Json.h"

struct CampaignTitleListDto {
    void Read(const Json& row);

    int campaignId = 0;
    int titleId = 0;
    std::string name;
    int enableFlag = 0;   // 1 while it runs
    int releaseFlag = 0;  // 1 once its items were received
    std::string startDate, endDate, getDate;
};

struct CouponListDto {
    void Read(const Json& row);
    /// The content host's address of its picture, or empty.
    std::string ImageUrl() const;

    /// When the record was made; the two rules below are fixed then.
    DateTime nowDate;
    int couponGetItemId = 0;
    int count = 0;
    std::string getDate, name;
    /// A coupon without a start counts from the moment the list was loaded.
    std::string startDate, endDate;
    bool expiredFlag = false;
    int couponType = 0;
    std::string caption, imageUrl;
};

using CampaignMap = OrderedMap<int, std::vector<CampaignTitleListDto>>;
/// A title and one of its dates, in the order of the campaign map.
using TitleDates = OrderedMap<int, std::string>;

class CampaignTitleListDao {
public:
    /// Loads unless loaded. A second load that starts while one is under way waits for it instead.
    static Task Using();
    /// The next `Using` asks again.
    static void Reset() { isDone = false; }

    // Takes the "campaign_list" that came along with another reply, unless the campaigns are known already.
    static void ReadIfUnknown(const Json& campaignList);

    /// Neither is ever absent: reading one makes both.
    static CampaignMap& CampaignDataDic();
    static std::vector<CouponListDto>& CouponDataDic();

    /// The titles with a campaign that runs and was not received, with the earliest end (`dateFrag` not 0) or the
    /// latest start of those. Nothing while the campaigns were never known.
    static std::optional<TitleDates> GetCurrentTitleList(int dateFrag);
    /// The titles with a received campaign, with the latest date one was received.
    static TitleDates GetHistoryTitleList();
    /// Every campaign of the title, whatever its flags.
    static std::vector<CampaignTitleListDto> GetDtoCurrentList(int titleId);
    static const CouponListDto* GetDto(int getItemId);

    static inline bool isDone = false;
    // By title id.
    static inline std::optional<CampaignMap> campaignDataDic;
    static inline std::optional<std::vector<CouponListDto>> couponDataDic;
    /// Kept from reply to reply; only a reply that has one replaces it.
    static inline std::optional<std::string> ustockLatestDate;

private:
    static inline bool isLoading_ = false;
};
