/*
 * Fetches the mission lists and turns the JSON replies into records held in static members, shared
 * by all callers. Each Using clears the list it is about to replace, waits for the call and lets
 * ReadReply run a lambda that fills the list through ReadRows and the records' Read methods.
 * isDone is false from the start of a call until ReadReply reports success, and the list getters
 * check it through Guarded.
 */
#include "app/rewards/challenge/ChallengeListDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/MasterDao.h"
#include "app/data/Reply.h"
#include "app/rewards/RewardsPaths.h"
#include "framework/Debug.h"

namespace {

// A text field takes a string or null, and nothing else; null stays none.
std::optional<std::string> Text(const Json& row, std::string_view key) {
    // A value of another type throws instead of passing for none, which ends the reading of the
    // whole row.
    const Json& value = row.At(key);
    if (value.IsNull()) return std::nullopt;
    if (!value.IsString()) throw JsonError(std::string(key) + " is not a text");
    return value.AsString();
}

std::string IconUrl(const std::optional<std::string>& file) {
    return MasterDao::SetPathUrl(file.value_or(""), MasterDao::KEY::m_challenge_clear_bonus,
                                 MasterDao::SUB_KEY::bonus_item_image_file_name);
}

// Rows are taken one at a time, so that those before an unreadable one stay.
template <class Dto>
void ReadRows(const Json& data, std::string_view key, std::vector<Dto>& list) {
    const Json& rows = data[key];
    // Without a value under the key the list stays as it was; the callers have emptied it
    // beforehand.
    if (!rows.HasValue()) return;
    list.clear();
    list.reserve(rows.Size());
    for (const Json& row : rows.Items()) {
        // Throwing keeps the rows already added: if the third of five is a number, the list holds
        // two.
        if (!row.IsObject()) throw JsonError(std::string(key) + " holds a row that is not an object");
        list.push_back(row.To<Dto>());
    }
}

// Lists read before their call has ended are empty: the developer hears of it.
template <class List>
const List& Guarded(const List& list, bool isDone) {
    // The flag affects only the log; the caller gets the list either way.
    if (!isDone) Debug::Log("MasterDaoへのアクセスはUsing後!!");
    return list;
}

}  // namespace

void TransitionInfoDto::Read(const Json& row) {
    row.Required("transition_type", transitionType);
    row.Required("m_gstory_id", gstoryId);
    row.Required("m_title_id", titleId);
    row.Required("m_chara_id", charaId);
    explainText = Text(row, "explain_text");
}

void ChallengeListDto::Read(const Json& row) {
    row.Required("m_challenge_id", ChallengeId);
    ChallengeName = Text(row, "challenge_name");
    ChallengeDetails = Text(row, "challenge_details");
    row.Required("add_point", AddPoint);
    row.Required("add_heart", AddHeart);
    StartDate = Text(row, "start_date");
    LimitTime = Text(row, "limit_time");
    row.Required("max_clear_count", MaxClearCount);
    row.Required("now_clear_count", NowClearCount);
    imgUrl = Text(row, "image_file_name");
    LabelMessage = Text(row, "label_message");
    const Json& jump = row.At("transition_info");
    // Null gives a row without a jump, while a string or a number is refused before the
    // conversion.
    if (!jump.IsNull() && !jump.IsObject()) throw JsonError("transition_info is not an object");
    transitionInfo = jump.To<std::optional<TransitionInfoDto>>();
}

std::string ChallengeListDto::ImgUrl() const {
    return IconUrl(imgUrl);
}

void ClearChallengeListDto::Read(const Json& row) {
    row.Required("m_challenge_id", MChallengeId);
    ChallengeName = Text(row, "challenge_name");
    ChallengeDetails = Text(row, "challenge_details");
    row.Required("add_point", AddPoint);
    row.Required("add_heart", AddHeart);
    row.Required("challenge_status", ChallengeStatus);
    ClearDate = Text(row, "clear_date");
    imgUrl = Text(row, "image_file_name");
    LabelMessage = Text(row, "label_message");
}

std::string ClearChallengeListDto::ImgUrl() const {
    return IconUrl(imgUrl);
}

const std::vector<ChallengeListDto>& ChallengeListDao::LimitedChallengeList() {
    return Guarded(limitedChallengeList, isDone);
}

const std::vector<ChallengeListDto>& ChallengeListDao::NormalChallengeList() {
    return Guarded(normalChallengeList, isDone);
}

const std::vector<ClearChallengeListDto>& ClearChallengeListDao::ClearChallengeList() {
    return Guarded(clearChallengeList, isDone);
}

TaskOf<bool> ChallengeListDao::Using(Json sendDic) {
    // One flag covers both lists: while one kind is fetched, reading the other logs too, though
    // its rows are still there.
    isDone = false;
    const Json& kind = sendDic["challenge_type"];
    // Worked out once, as both the clearing and the reading depend on it. A value that is neither
    // kind touches no list, but the time and the completed count are still read.
    const bool isLimited = kind.IsInt() && kind.AsInt() == LIMITED;
    const bool isNormal = kind.IsInt() && kind.AsInt() == NORMAL;
    if (isLimited) limitedChallengeList.clear();
    if (isNormal) normalChallengeList.clear();
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_CHALLENGE_LIST, sendDic);
    isDone = ReadReply(reply, [&](const Json& data) {
        // Leaves the cleared list empty and the counts at their last values.
        if (!data.IsObject()) return;
        if (isLimited) ReadRows(data, "challenge_list", limitedChallengeList);
        if (isNormal) ReadRows(data, "challenge_list", normalChallengeList);
        if (data["now_time"].HasValue()) nowTime = data["now_time"].ToText();
        data.Optional("clear_challenge_count", clearChallengeCount);
        if (isNormal) data.Optional("new_clear_challenge_count", newClearChallengeCount);
    });
    co_return isDone;
}

TaskOf<bool> ClearChallengeListDao::Using() {
    isDone = false;
    // Emptied before the call, so a failed one leaves no rows of an earlier call behind.
    clearChallengeList.clear();
    const std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_CLEAR_CHALLENGE_LIST);
    isDone = ReadReply(reply, [](const Json& data) {
        if (!data.IsObject()) return;
        ReadRows(data, "clear_challenge_list", clearChallengeList);
        // Separate from the member of the same name in ChallengeListDao: the board shows this one
        // on the completed tab and that one on the other two.
        data.Optional("new_clear_challenge_count", newClearChallengeCount);
    });
    co_return isDone;
}
