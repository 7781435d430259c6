// The gacha events: the list of running or past ones, one series with its odds and usable coupons, and a play with
// the items it gave. Each call says whether it succeeded; what it read stays for the screens until the next one.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/data/Reply.h"
#include "platform/core/Task.h"
#include "platform/data/Json.h"

/// A reader of a gacha reply that logs a reply of another shape as such before it is told as damaged.
ReplyReader MismatchLogged(ReplyReader read);

struct GachaEventListDto {
    void Read(const Json& row);
    std::string BannerImagePath() const;

    int mGachaId = 0;
    int releasePoint = 0;
    int exchangeFlag = 0;
    // None where the reply leaves a text out or sends null.
    std::optional<std::string> title, detail, bannerImage, endDate;
    int releasePointDisplayFlag = 1;
    std::optional<std::string> freeGachaStartDate;
};

class GachaEventListDao {
public:
    enum : int { ACTIVE = 0, BACK_NUMBER = 1 };

    /// `get_list_type` 0 for running events, 1 for past ones. A failed call keeps no list: the tab shows empty.
    static TaskOf<bool> Using(int listType);
    /// Logs a read made while the call runs; the list is then still the one from before.
    static const std::vector<GachaEventListDto>& getMDtoList();

    static inline std::vector<GachaEventListDto> mDtoList;
    static inline bool isDone = false;  // a call is running
};

struct GachaEventTopDto {
    void Read(const Json& data);
    std::string BannerImagePath() const;
    std::string GachaTopImagePath() const;

    int activeStatus = 0;
    int exchangeHeartNumber = 0;
    int backNumberReleasePoint = 0;
    int exchangeFlag = 0;
    int freePlayCount = 0;
    int maxGetCount = 0, getCount = 0;
    bool freePlayFlag = false;
    int multiPlayStatus = 0, multiPlayNumber = 0, definiteRareNumber = 0;
    std::string title, endDate, bannerImage, gachaTopImage, bgmFileName;
    bool beginnerSetHeartStatusFlag = false;
    std::string freeGachaStartDate;
};

struct GachaCouponDto {
    void Read(const Json& row);
    std::string ImageUrl() const;

    int mGetItemId = 0, couponType = 0;
    std::optional<std::string> name;
    int count = 0;
    /// A coupon without a start limit counts from when it was read, written as the server writes its dates.
    std::optional<std::string> startDate, endDate, getLatestDate, caption, imageUrl;
};

class GachaEventTopDao {
public:
    /// Loads one series. After a failure there is no record: the screens must not show another series' price or
    /// coupons while they post this one's id.
    static TaskOf<bool> Using(int mGachaSeriesId);
    /// Takes "odds_normal", "odds_rare" and "odds_sr", each of which must be there.
    static void setGachaOdds(const std::map<std::string, float>& odds);
    /// Both log a read made while the call runs.
    static const std::optional<GachaEventTopDto>& GetMDto();
    static const std::vector<GachaCouponDto>& GachaCouponList();

    static inline std::optional<GachaEventTopDto> mDto;
    static inline bool isDone = false;
    static inline int mGachaId = 0;
    static inline float oddsNormal = 0, oddsRare = 0, oddsSr = 0;
    static inline std::vector<GachaCouponDto> gachaCouponList;
};

struct GetItemInfoDto {
    void Read(const Json& row);
    std::string CharaImageUrl() const;
    std::string PerformanceImageUrl() const;
    std::string GetItemImageUrl() const;
    std::string GetDownloadFileUrl() const;

    std::string itemName, itemDetails, itemImage;
    int rate = 0, itemType = 0, mGstoryId = 0, mCharaId = 0;
    std::string charaComment, charaImage, performanceImage, downloadFileName;
    int releasCharaId = 0;
    bool myroomReleasFlag = false;
};

class GachaPlayDao {
public:
    static constexpr int GET_ITEM_TYPE_STORY = 1, GET_ITEM_TYPE_ILLUST = 2, GET_ITEM_TYPE_BGM = 8,
                         GET_ITEM_TYPE_MYROOM_CHARA_DRESS = 16, GET_ITEM_TYPE_MYROOM_CHARA_COMMENT_PACK = 17,
                         GET_ITEM_TYPE_MYROOM_BG_IMAGE = 18;
    static constexpr int RATE_NORMAL = 1, RATE_RARE = 2, RATE_SUPER_RARE = 3;

    /// A story item shows its story's cover; any other its own picture.
    static std::string ItemImageUrl(int itemType, int gstoryId, const std::string& itemImage);
    /// Music is named relative to the music folder; any other file is on the content host.
    static std::string DownloadFileUrl(int itemType, const std::string& downloadFileName);

    static void Reset() { isDone = false; }
    /// Posts one play unless a reply is already held. False when no reply came: the fields then still describe the
    /// play before, and nothing may be shown from them.
    static TaskOf<bool> Using(int gachaSeriesId, int gachaType, int gachaPlayNumber, int couponMGetItemId,
                              int couponNumber);
    static void Read(const Json& data);

    static inline int playStatus = 0, exchangeHeartNumber = 0, freePlayFlag = 0, freePlayCount = 0;
    static inline int maxGetCount = 0, getCount = 0;
    static inline bool myroomTrialStatus = false;
    static inline std::vector<GetItemInfoDto> getItemInfoList;
    static inline bool beginnerSetHeartStatusFlag = false;
    static inline int bonusPopupDisplayFlag = 0;
    static inline bool multiPlayFlag = false, couponFlag = false;
    static inline bool isDone = false;  // a reply is held
};
