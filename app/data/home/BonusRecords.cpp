/*
 * Turns the JSON of the login, come-back and beginner bonuses into records. Each `Read` fills one
 * type, and outer records read the inner ones through `To`, `Get` or `Required`, so a `JsonError`
 * in a nested part ends the whole record. `ReadRecords` is the place that catches it, row by row.
 * Picture names are joined to an address with the help of `MasterDao`.
 */
#include "app/data/home/BonusRecords.h"

#include "app/data/MasterDao.h"
#include "framework/Debug.h"

namespace {

// Joins the domain and the name with nothing between them. The domain is taken at reading time, so
// a later change of `mSrcDomain` does not reach records already read.
std::optional<std::string> PictureAddress(const Json& row, std::string_view key) {
    std::string name = row.Get<std::string>(key);
    if (name.empty()) return std::nullopt;
    return MasterDao::mSrcDomain + name;
}

}  // namespace

void LoginBonusTypeDto::Read(const Json& value) {
    // The type comes either as an object or as a bare value: {"bonus_type": 3} and 3 both give 3,
    // and an object without the key gives 0.
    BonusType = value.IsObject() ? value.Get<int>("bonus_type", 0) : value.ToInt();
}

void GetLoginBonusInfoDto::Read(const Json& row) {
    row.Required("get_login_count", GetLoginCount);
    row.Required("bonus_type", BonusType);
    row.Required("display_type", DisplayType);
    row.Required("add_point", AddPoint);
    row.Required("add_heart", AddHeart);
    ItemName = row.Get<std::string>("item_name", "");
    row.Required("image_file_name", ImageFileName);
    LotImage = PictureAddress(row, "lot_image");
    BackgroundImage = PictureAddress(row, "background_image");
    TextImage = PictureAddress(row, "text_image");
    HeartImage = PictureAddress(row, "heart_image");
}

void LoginBonusDto::Read(const Json& row) {
    for (const auto& [day, type] : row.At("login_bonus_list").Members()) {
        // The day is the member's name, a text, and is turned into a number so that the map sorts
        // by value: day 10 comes after day 2, not before it.
        LoginBonusList[Json(day).ToInt()] = type.To<LoginBonusTypeDto>();
    }
    // Any other kind of value leaves `GetLoginBonusInfo` empty instead of failing the record.
    if (row.At("get_login_bonus_info").IsObject())
        GetLoginBonusInfo = row.Get<GetLoginBonusInfoDto>("get_login_bonus_info");
}

void BeforeStatusDto::Read(const Json& row) {
    row.Required("before_free_point", prevFreePoint);
    row.Required("before_charge_point", prevChargePoint);
    row.Required("before_free_heart", prevFreeHeart);
    row.Required("before_charge_heart", prevChargeHeart);
}

void LoginBonusSetItemlDto::Read(const Json& row) {
    row.Optional("item_type", itemType);
    row.Optional("login_count", loginCount);
    row.Optional("add_point", addPoint);
    row.Optional("add_heart", addHeart);
    row.Optional("get_item_name", getItemName);
}

void LoginBonusSalesDto::Read(const Json& row) {
    row.Optional("start_date", startDate);
    row.Optional("end_date", endDate);
    row.Optional("count_down_total_bonus", countDownTotalBonus);
    row.Optional("count_down_complete_bonus", countDownCompleteBonus);
    row.Required("item_list", loginBonusSetItemList);
}

void BonusDayDto::Read(const Json& row) {
    row.Optional("get_number", getNumber);
    row.Optional("add_point", addPoint);
    row.Optional("add_heart", addHeart);
    row.Optional("bonus_type", bonusType);
    row.Optional("m_get_item_id", mGetItemId);
    row.Optional("add_item_count", addItemCount);
    row.Optional("story_flag", storyFlag);
    row.Optional("image_file_name", imageFileName);
    row.Optional("item_name", name);
}

std::string BonusDayDto::ImageFileName() const {
    return MasterDao::SetPathUrl(imageFileName);
}

// The two series differ only in the key of their id, which the caller passes in. Without a
// "bonus_info" object the head keeps its defaults and the days are still read.
void BonusSeriesDto::ReadSeries(const Json& row, const char* seriesKey) {
    const Json& info = row.At("bonus_info");
    if (info.IsObject()) {
        info.Optional(seriesKey, seriesId);
        info.Optional("start_date", startDate);
        info.Optional("end_date", endDate);
        info.Optional("get_login_count", getLoginCount);
        info.Optional("comeback_push_time", comebackPushTime);
        info.Optional("remind_push_time", remindPushTime);
    }
    const Json& days = row.At("item_info");
    if (days.IsNull()) return;
    // Made before the loop, so an empty list of days gives an empty vector, distinct from the none
    // that null leaves.
    items.emplace();
    for (const Json& day : days.Items()) {
        // A day that is not an object keeps its slot, so positions still match the server's list:
        // day, null, day gives three entries with the middle one empty.
        items->push_back(day.IsObject() ? std::optional(day.To<BonusDayDto>()) : std::nullopt);
    }
}

void ScoreNoticeListDto::Read(const Json& row) {
    // Leaves all three numbers at 0 instead of throwing, unlike an object that lacks a key.
    if (!row.IsObject()) return;
    row.Required("m_chara_id", charaId);
    row.Required("m_gstory_id", gstoryId);
    row.Required("score", score);
}

// The try sits inside the loop so that one bad row costs only itself: of three rows with a bad
// second, two records return. Positions in the result may thus differ from those in `rows`.
template <class T>
std::vector<T> ReadRecords(const std::vector<Json>& rows) {
    std::vector<T> records;
    for (const Json& row : rows) {
        try {
            records.push_back(row.To<T>());
        } catch (const JsonError& error) {
            Debug::LogError(error.what());
        }
    }
    return records;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A new record type needs its own line.
template std::vector<LoginBonusDto> ReadRecords(const std::vector<Json>&);
template std::vector<LoginBonusSalesDto> ReadRecords(const std::vector<Json>&);
template std::vector<ComeBackBonusDto> ReadRecords(const std::vector<Json>&);
template std::vector<BeginnerLoginBonusDto> ReadRecords(const std::vector<Json>&);
