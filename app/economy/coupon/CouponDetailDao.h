// What one of the reader's coupons can be spent on: stories (main and special, and their titles), gacha series, or for
// a beginner ticket the story being read and titles to start with. It also names the kinds of coupon.
#pragma once

#include <optional>
#include <set>

#include "platform/core/Task.h"
#include "platform/data/Json.h"

struct CouponDetailDto {
    void Read(const Json& row);
    std::string ImgUrl() const;

    std::string name;
    int gstoryId = 0, titleId = 0, genreType = 0;
    std::string releaseDate, imgUrl;
};

struct ApplicableGachaSeriesDto {
    void Read(const Json& row);
    std::string BannerImagePath() const;

    int gachaSeriesId = 0;
    std::string bannerImage;
};

struct BeginnerTicketDto {
    void Read(const Json& row);
    std::string ImgUrl() const;

    std::string storyName;
    int gstoryId = 0, titleId = 0;
    std::string nextStoryName;
    int nextScenarioId = 0;
    int limitHours = 0, limitMinutes = 0;
    std::string imgUrl;

    /// Every ticket's titles to start with, gathered over the run.
    static inline std::vector<int> BeginnerTicketTitleList;
};

class CouponDetailDao {
public:
    enum COUPON_TYPE { STORY = 1, HEARTWOVEN, GACHA, beginnerTicket1, beginnerTicket2, beginnerTicket3 };
    enum SPECIFIED_TYPE { ALL, ALL_MAIN, ALL_SUB, TITLE, TITLE_MAIN, TITLE_SUB, GSTORY };
    enum GENRE_TYPE { MAIN = 1, SUB };

    static bool IsStoryCoupon(int type) { return type == STORY || type == HEARTWOVEN; }
    static bool IsBeginnerTicket(int type) { return type >= beginnerTicket1 && type <= beginnerTicket3; }

    static Task Using(int getItemId);

    /// The unpurchased stories of one genre, of one title unless 0; in reply order when `sort`, else reversed.
    static std::vector<CouponDetailDto> GetDtoList(int genreType, int titleId, bool sort);

    static inline bool isDone = false;
    static inline bool PurchasedFlag = false;
    /// In the order in which the reply first names each title.
    static inline std::vector<int> CouponTitleDic;
    static inline std::vector<ApplicableGachaSeriesDto> getMGachaDtoList;
    static inline std::optional<BeginnerTicketDto> getBeginnerDto;

private:
    static inline std::vector<CouponDetailDto> mDtoMainList, mDtoSubList;
};
