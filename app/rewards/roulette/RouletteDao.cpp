#include "app/rewards/roulette/RouletteDao.h"

#include "app/core/config/KestleConfig.h"
#include "app/core/net/CommonWebRequest.h"
#include "app/core/services/IronSourceManager.h"
#include "app/data/Reply.h"
#include "app/rewards/RewardsPaths.h"

namespace {

/// A rewarded video of the roulette is played for the roulette that is shown.
const bool kNamesTheRoulette =
    IronSourceManager::SetCurrentId(IronSourceManager::kRoulette, [] { return RouletteDao::rouletteId; });

}  // namespace

void RouletteDto::Read(const Json& row) {
    if (row.IsNull()) return;
    row.Required("m_roulette_item_id", rouletteItemId);
    const Json& caption = row.At("name");
    if (!caption.IsNull() && !caption.IsString()) throw JsonError("name is not a text");
    name = caption.IsString() ? caption.AsString() : "";
    row.Required("sort_number", sortNumber);
    row.Required("bonus_type", bonusType);
    row.Required("bonus_rank", bonusRank);
}

TaskOf<bool> RouletteDao::Using() {
    isDone = false;
    std::optional<Json> reply = co_await CommonWebRequest::Api(KestleConfig::API_GET_ROULETTE);
    if (!reply) co_return false;
    isDone = co_await ReadReplyOrRestart(std::move(reply), [](const Json& data) {
        if (!data.IsObject()) throw JsonError("the roulette is not an object");
        // Read whole before any field changes, so that a bad reply leaves the last roulette as it was.
        std::vector<RouletteDto> prizes = itemList;
        const Json& items = data["item_list"];
        if (items.IsNull()) prizes.clear();
        if (items.HasValue()) {
            prizes.clear();
            for (const Json& item : items.Items()) {
                if (!item.IsNull() && !item.IsObject()) throw JsonError("a prize is not an object");
                prizes.push_back(item.To<RouletteDto>());
            }
        }
        int id = rouletteId, enable = rewardEnableFlag, wheel = rouletteWheelType, fever = feverFlag;
        data.Optional("m_roulette_id", id);
        data.Optional("reward_enable_flag", enable);
        data.Optional("roulette_wheel_type", wheel);
        data.Optional("fever_flag", fever);
        if (data["help_url"].HasValue()) helpUrl = data["help_url"].ToText();
        rouletteId = id;
        rewardEnableFlag = enable;
        rouletteWheelType = wheel;
        feverFlag = fever;
        itemList = std::move(prizes);
    });
    co_return isDone;
}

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
    if (data["last_play_date"].HasValue()) playDate = data["last_play_date"].ToText();
}

TaskOf<std::optional<RouletteResult>> RouletterResultDao::Using(Json sendDic) {
    const std::optional<Json> reply =
        co_await CommonWebRequest::Api(KestleConfig::API_GET_ROULETTE_RESULT, std::move(sendDic));
    std::optional<RouletteResult> result;
    ReadReply(reply, [&](const Json& data) { result = data.To<RouletteResult>(); });
    co_return result;
}
