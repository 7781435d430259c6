/*
 * Loads today's roulette into the statics of `RouletteDao` and reads one spin's outcome into a
 * value of its own. The two loads fail differently: a roulette that breaks off keeps the entries
 * already taken and leaves `isDone` false, while a spin is handed out only once its reply has been
 * read to the end. Each `Read` throws `JsonError` on a shape it does not accept, and the reply
 * readers around it turn that into a failed load.
 */
#include "app/rewards/roulette/RouletteDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/services/IronSourceManager.h"
#include "app/data/Reply.h"
#include "app/rewards/RewardsPaths.h"
#include "framework/Debug.h"

namespace {

/// A rewarded video of the roulette is played for the roulette that is shown.
const bool kNamesTheRoulette =
    IronSourceManager::SetCurrentId(IronSourceManager::kRoulette, [] { return RouletteDao::rouletteId; });

}  // namespace

// A null row returns before anything is read, so the prize keeps its defaults and still holds its
// place on the board.
void RouletteDto::Read(const Json& row) {
    if (row.IsNull()) return;
    row.Required("m_roulette_item_id", rouletteItemId);
    const Json& caption = row.At("name");
    if (!caption.IsNull() && !caption.IsString()) throw JsonError("name is not a text");
    if (caption.IsString()) name = caption.AsString();
    row.Required("sort_number", sortNumber);
    row.Required("bonus_type", bonusType);
    row.Required("bonus_rank", bonusRank);
}

// The log entry does not stop the caller: the list is returned as it stands, which may be the one
// of an earlier load.
const std::vector<RouletteDto>& RouletteDao::ItemList() {
    if (!isDone) Debug::LogError("MasterDaoへのアクセスはUsing後!!");
    return itemList;
}

// `isDone` drops first, so the list counts as not loaded while the request runs. When no reply
// comes, the other statics still hold the last load's values.
TaskOf<bool> RouletteDao::Using() {
    isDone = false;
    std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_ROULETTE);
    if (!reply) co_return false;
    isDone = co_await ReadReplyOrRestart(std::move(reply), [](const Json& data) {
        if (!data.IsObject()) throw JsonError("the roulette is not an object");
        // Entry by entry, in the reply's order: a reply that breaks off keeps what came before the break, and leads
        // back to the start.
        for (const auto& [key, value] : data.Members()) {
            if (key == "item_list") {
                // Replaces the whole list, so no prize of a longer earlier list stays behind. A
                // null list empties it, unlike the other keys, where null keeps the last value.
                itemList.assign(value.IsNull() ? 0 : value.Size(), RouletteDto{});
                if (value.IsNull()) continue;
                if (!value.IsArray()) throw JsonError("item_list is not a list");
                for (int index = 0; const Json& item : value.Items()) {
                    if (!item.IsNull() && !item.IsObject()) throw JsonError("a prize is not an object");
                    // The place on the board comes from this index; `sortNumber` is read but does
                    // not reorder anything here.
                    itemList[index++] = item.To<RouletteDto>();
                }
            } else if (value.IsNull()) {
                continue;
            } else if (key == "m_roulette_id") {
                rouletteId = value.To<int>();
            } else if (key == "reward_enable_flag") {
                rewardEnableFlag = value.To<int>();
            } else if (key == "roulette_wheel_type") {
                rouletteWheelType = value.To<int>();
            } else if (key == "fever_flag") {
                feverFlag = value.To<int>();
            } else if (key == "help_url") {
                helpUrl = value.ToText();
            }
        }
    });
    co_return isDone;
}

// Fields are filled as they are read, so a throw halfway leaves the object half filled; the caller
// has to discard it then.
void RouletteResult::Read(const Json& data) {
    const Json& item = data["get_item_info"];
    if (!item.IsObject()) throw JsonError("get_item_info is missing");
    const Json& caption = item.At("name");
    name = caption.IsNull() ? "" : caption.ToText();
    item.Required("bonus_rank", rank);
    item.Required("stop_position", stopPosition);
    item.Required("add_point", point);
    item.Required("add_heart", heart);
    const Json& before = data["before_status"];
    if (!before.IsObject()) throw JsonError("before_status is missing");
    before.Required("before_point", beforePoint);
    before.Required("before_free_point", beforeFreePoint);
    before.Required("before_charge_point", beforechargePoint);
    before.Required("before_heart", beforeHeart);
    before.Required("before_free_heart", beforeFreeHeart);
    before.Required("before_charge_heart", beforeChargeHeart);
    // Without a date in the reply, `playDate` keeps whatever the caller put there before the call.
    if (data["last_play_date"].HasValue()) playDate = data["last_play_date"].ToText();
}

TaskOf<std::optional<RouletteResult>> RouletterResultDao::Using(Json sendDic) {
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_ROULETTE_RESULT, std::move(sendDic));
    // The time of the last spin stays as it was when a reply leaves it out; the prize and the balances never do.
    static std::string lastPlayDate;
    std::optional<RouletteResult> result;
    ReadReply(reply, [&](const Json& data) {
        RouletteResult read;
        read.playDate = lastPlayDate;
        read.Read(data);
        // Reached only when `Read` did not throw, so `result` is either complete or empty.
        result = std::move(read);
    });
    if (result) lastPlayDate = result->playDate;
    co_return result;
}
