// The bonuses that the home data reports: what the server granted today, and the series they belong to.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Json.h"

struct LoginBonusTypeDto {
    void Read(const Json& value);

    int BonusType = 0;
};

/// Today's draw of the daily login bonus.
struct GetLoginBonusInfoDto {
    void Read(const Json& row);

    int GetLoginCount = 0;
    int BonusType = 0;  // the lottery rank
    int DisplayType = 0;
    int AddPoint = 0, AddHeart = 0;
    std::string ItemName, ImageFileName;
    // Whole addresses, or none when sent empty.
    std::optional<std::string> LotImage, BackgroundImage, TextImage, HeartImage;
};

struct LoginBonusDto {
    void Read(const Json& row);

    /// By day number, in order.
    std::map<int, LoginBonusTypeDto> LoginBonusList;
    std::optional<GetLoginBonusInfoDto> GetLoginBonusInfo;
};

/// The balances before the daily login bonus.
struct BeforeStatusDto {
    void Read(const Json& row);

    int prevFreePoint = 0, prevChargePoint = 0, prevFreeHeart = 0, prevChargeHeart = 0;
};

struct LoginBonusSetItemlDto {
    void Read(const Json& row);

    int itemType = 0, loginCount = 0, addPoint = 0, addHeart = 0;
    std::string getItemName;
};

struct LoginBonusSalesDto {
    void Read(const Json& row);

    std::string startDate, endDate;
    int countDownTotalBonus = 0, countDownCompleteBonus = 0;
    std::vector<LoginBonusSetItemlDto> loginBonusSetItemList;
};

/// One day of a beginner or come-back series.
struct BonusDayDto {
    void Read(const Json& row);
    /// The picture's address; empty without one.
    std::string ImageFileName() const;

    int getNumber = 0, addPoint = 0, addHeart = 0, bonusType = 0, mGetItemId = 0, addItemCount = 0, storyFlag = 0;
    std::string imageFileName, name;
};
using ComeBackBonusItemDto = BonusDayDto;
using BeginnerLoginBonusItemDto = BonusDayDto;

/// A beginner or come-back series, as far as today.
struct BonusSeriesDto {
    int seriesId = 0;
    std::string startDate, endDate;
    int getLoginCount = 0;
    int comebackPushTime = 0, remindPushTime = 0;
    /// None when the server sent null. A null day stays in its place.
    std::optional<std::vector<std::optional<BonusDayDto>>> items;

protected:
    void ReadSeries(const Json& row, const char* seriesKey);
};

struct ComeBackBonusDto : BonusSeriesDto {
    void Read(const Json& row) { ReadSeries(row, "comeback_bonus_series_id"); }
};

struct BeginnerLoginBonusDto : BonusSeriesDto {
    void Read(const Json& row) { ReadSeries(row, "beginner_login_bonus_series_id"); }
};

/// The affection a finished story brought.
struct ScoreNoticeListDto {
    void Read(const Json& row);

    int charaId = 0, gstoryId = 0, score = 0;
};

/// Reads what the home data kept as sent. A record that cannot be read is logged and left out.
template <class T>
std::vector<T> ReadRecords(const std::vector<Json>& rows);
