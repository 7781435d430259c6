/*
 * Fetches the coin and heart histories from the server and keeps each in a static list that the
 * history rows are built from. Both `Using` calls go through one template, which lowers the flag,
 * empties the list, posts, and fills the list only once a reply has been read. The list accessors
 * log an error while the flag is down, yet still hand out the list as it stands.
 */
#include "app/economy/shop/HistoryDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/data/Reply.h"
#include "app/economy/EconomyPaths.h"
#include "framework/Debug.h"

namespace {

// A text, or null for an empty text.
std::string Words(const Json& row, std::string_view key) {
    return row[key].HasValue() ? row[key].AsString() : std::string();
}

// The list of a reply whose data is an object holding it; anything else is an empty history.
template <class Dto>
TaskOf<bool> Fetch(const char* path, Json sendDic, const char* key, std::vector<Dto>& list, bool& isDone) {
    // Flag and list are dropped before the await, so a look during the call, or after one that
    // failed, finds no rows of an earlier fetch.
    isDone = false;
    list.clear();
    const auto reply = co_await CommonWebRequest::Api(path, std::move(sendDic));
    std::vector<Dto> rows;
    const bool isRead = ReadReply(reply, [&rows, key](const Json& data) {
        // Returning here only leaves `rows` empty; the result of the read does not depend on it,
        // so a reply without the list can still end with `isDone` up.
        if (!data.IsObject() || !data[key].IsArray()) return;
        for (const Json& row : data[key].Items()) rows.push_back(row.To<Dto>());
    });
    if (!isRead) co_return false;
    list = std::move(rows);
    isDone = true;
    co_return true;
}

}  // namespace

void PointHistoryDto::Read(const Json& row) {
    type = row.Get<int>("type", 0);
    data = row.Get<int>("data", 0);
    freePoint = row.Get<int>("free_point", 0);
    chargePoint = row.Get<int>("charge_point", 0);
    date = Words(row, "date");
    name = Words(row, "name");
}

void HeartHistoryDto::Read(const Json& row) {
    type = row.Get<int>("type", 0);
    data = row.Get<int>("data", 0);
    // The free hearts come under `heart_number`, not under a key built like the coins'
    // `free_point`.
    freeHeart = row.Get<int>("heart_number", 0);
    chargeHeart = row.Get<int>("charge_heart", 0);
    date = Words(row, "date");
    name = Words(row, "name");
}

TaskOf<bool> PointHistoryDao::Using(Json sendDic) {
    return Fetch(KestleConfig::API_GET_POINT_HISTORY, std::move(sendDic), "u_point_history", pointHistoryList, isDone);
}

TaskOf<bool> HeartHistoryDao::Using(Json sendDic) {
    return Fetch(KestleConfig::API_GET_HEART_HISTORY, std::move(sendDic), "u_heart_history", heartHistoryList, isDone);
}

const std::vector<PointHistoryDto>& PointHistoryDao::PointHistoryList() {
    if (!isDone) Debug::LogError("PointHistoryDaoへのアクセスはUsing後!!");
    return pointHistoryList;
}

const std::vector<HeartHistoryDto>& HeartHistoryDao::HeartHistoryList() {
    if (!isDone) Debug::LogError("HeartHistoryDaoへのアクセスはUsing後!!");
    return heartHistoryList;
}
