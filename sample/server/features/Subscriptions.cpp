// The monthly pass: its history, and the kind of monthly bonus that a member chose.
#include "sample/server/core/Feature.h"

namespace {

Object GetHistory(Call& call) {
    Array history;
    for (View row : call.reader["subscription"]["history"].Items()) {
        history.push_back(
            Object{{"planname", row["plan"].Text()}, {"date", row["date"].Text()}, {"name", row["name"].Text()}});
    }
    return {{"u_subscription_history", history}};
}

// Entries 1 to 3 are coins, half and half, and hearts. Only a member has a bonus to choose.
Object SelectBonus(Call& call) {
    const int entry = call.Param("m_subscription_select_id").Int();
    if (!call.reader["subscription"]["member"].Flag()) throw ApiError("Only members receive a monthly bonus.");
    if (entry < 1 || entry > 3) throw ApiError("There is no such bonus");
    call.reader["subscription"]["selectType"] = entry;
    return {{"subscription_select_type", entry}};
}

const Feature kSubscriptions([](Routes& routes) {
    routes.Api("/api/get_subscription_history_api.php", GetHistory);
    routes.Api("/api/post_subscription_select_api.php", SelectBonus);
});

}  // namespace
