// The debug menu's call. Only a reader whom the operator has marked as a debug reader ("debug" true) may use its
// actions; anyone may ask whether they are one, and is told no more than that.
#include <ctime>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Wallet.h"

namespace {

enum DebugType { kStatus = 0, kAddCoins = 1, kAddHearts = 2, kJoinPass = 3, kLeavePass = 4, kGacha = 5 };
constexpr int kGrant = 500, kPassTickets = 5;

// The gacha series on offer, by id, as the menu lists them.
Object GachaList(const Call& call) {
    Object list;
    for (const auto& [id, series] : call.catalogue.File("debug")["gacha"].Members()) {
        Object entry{{"title", series["title"].Text()}};
        if (call.reader["gachaReleased"][id].Flag()) entry["released"] = true;
        list[id] = entry;
    }
    return list;
}

Object DebugButton(Call& call) {
    const int type = call.Param("debug_type").Int();
    const bool isDebug = call.reader["debug"].Flag();
    Object reply{{"is_debug", isDebug},
                 {"now_datetime", DateText(call.now)},
                 {"real_datetime", DateText(static_cast<int64_t>(std::time(nullptr)))}};
    if (type == kStatus) return reply;
    if (!isDebug) throw ApiError("This is for debug readers only.");
    Field pass = call.reader["pass"];
    switch (type) {
        case kAddCoins: Grant(call, kCoins, kGrant, 0, "Debug grant"); break;
        case kAddHearts: Grant(call, kHearts, kGrant, 0, "Debug grant"); break;
        case kJoinPass:
            if (pass["months"].Int() < 1) pass["months"] = 1;
            if (pass["tickets"].Int() < 1) pass["tickets"] = kPassTickets;
            break;
        case kLeavePass:
            pass["months"] = 0;
            pass["newMonths"] = 0;
            pass["tickets"] = 0;
            break;
        case kGacha:
            if (call.params["gacha_id"].Exists()) {
                const std::string id = std::to_string(call.Param("gacha_id").Int());
                if (!call.catalogue.File("debug")["gacha"][id].Exists()) throw ApiError("There is no such gacha.");
                call.reader["gachaReleased"][id] = true;
            }
            reply["gacha_list"] = GachaList(call);
            break;
        default: throw ApiError("There is no such debug action.");
    }
    return reply;
}

// The older panel's road, with the same rules.
const Feature kDebug([](Routes& routes) {
    routes.Api("/api/debug_button_api.php", DebugButton);
    routes.Api("/test/debug_button_api.php", DebugButton);
});

}  // namespace
