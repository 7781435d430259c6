// The reward roulette of catalogue/roulette.json: a few spins a day, each after a clip. The start of the clip, which
// the app reports before showing it, lets one spin be had; the result call takes it, draws the prize (from the
// reader's seed, so that runs repeat), grants it at once and says where the board stops. The report of the clip's end
// may come before or after the result, and changes nothing of it.
#include "sample/server/features/Roulette.h"

#include <random>

#include "sample/server/core/Feature.h"
#include "sample/server/features/Wallet.h"

namespace {

constexpr int64_t kDay = 86400;
constexpr int kStopsPerTurn = 120;

View Roulette(const Call& call) {
    return call.catalogue.File("roulette");
}

Field State(const Call& call) {
    return call.reader["roulette"];
}

bool IsOn(const Call& call) {
    return call.reader["switches"]["rewardRoulette"].Flag(true) && call.reader["switches"]["reward"].Flag(true);
}

int PlaysToday(const Call& call) {
    const Field state = State(call);
    return state["day"].Long() == call.now / kDay ? state["plays"].Int() : 0;
}

int PlaysLeft(const Call& call) {
    return IsOn(call) ? std::max(0, Roulette(call)["plays"].Int() - PlaysToday(call)) : 0;
}

Object GetRoulette(Call& call) {
    View roulette = Roulette(call);
    Array prizes;
    for (View prize : roulette["prizes"].Items()) {
        prizes.push_back(Object{{"m_roulette_item_id", prize["id"].Int()},
                                {"name", prize["name"].Text()},
                                {"sort_number", static_cast<int64_t>(prizes.size() + 1)},
                                {"bonus_type", prize["type"].Int()},
                                {"bonus_rank", prize["rank"].Int()}});
    }
    return {{"m_roulette_id", roulette["id"].Int()},
            {"reward_enable_flag", PlaysLeft(call) > 0 ? 1 : 0},
            {"roulette_wheel_type", static_cast<int64_t>(prizes.size())},
            {"fever_flag", call.reader["roulette"]["fever"].Flag() ? 1 : 0},
            {"help_url", roulette["help"].Text()},
            {"item_list", prizes}};
}

// The prize's slot, counted clockwise from the top, lies under the pointer when the board has turned this far.
int StopPosition(int slot, int slots) {
    return (2 * slot + 1) * kStopsPerTurn / (2 * slots);
}

Object SpinResult(Call& call) {
    View roulette = Roulette(call);
    if (call.Param("m_roulette_id").Int() != roulette["id"].Int()) throw ApiError("This roulette has ended.");
    if (PlaysLeft(call) < 1) throw ApiError("That's all for today. Come play again tomorrow!");
    Field state = State(call);
    if (!state["clipStarted"].Flag()) throw ApiError("Watch a clip to spin the roulette.");
    state["clipStarted"] = false;

    const auto prizes = roulette["prizes"].Items();
    std::vector<double> weights;
    for (View prize : prizes) weights.push_back(prize["weight"].Number(1));
    const int spins = state["spins"].Int();
    std::mt19937 draw(static_cast<unsigned>(state["seed"].Int(1) * 7919 + spins));
    const int slot = std::discrete_distribution<int>(weights.begin(), weights.end())(draw);
    View prize = prizes[slot];
    const bool isFever = state["fever"].Flag();
    const int amount = prize["amount"].Int() * (isFever ? 2 : 1);
    const bool isCoins = prize["type"].Int() == 1;

    const Object before{{"before_point", call.reader["coins"].Int() + call.reader["chargedCoins"].Int()},
                        {"before_free_point", call.reader["coins"].Int()},
                        {"before_charge_point", call.reader["chargedCoins"].Int()},
                        {"before_heart", call.reader["hearts"].Int() + call.reader["chargedHearts"].Int()},
                        {"before_free_heart", call.reader["hearts"].Int()},
                        {"before_charge_heart", call.reader["chargedHearts"].Int()}};
    Grant(call, isCoins ? kCoins : kHearts, amount, 0, "Reward roulette");
    if (state["day"].Long() != call.now / kDay) state["plays"] = 0;
    state["day"] = call.now / kDay;
    state["plays"] += 1;
    state["spins"] = spins + 1;
    state["spunAt"].Add(call.now);
    return {{"get_item_info", Object{{"name", prize["name"].Text() + (isFever ? " ×2" : "")},
                                     {"bonus_rank", prize["rank"].Int()},
                                     {"stop_position", StopPosition(slot, static_cast<int>(prizes.size()))},
                                     {"add_point", isCoins ? amount : 0},
                                     {"add_heart", isCoins ? 0 : amount}}},
            {"before_status", before},
            {"last_play_date", DateText(call.now)}};
}

void AddToUser(Call& call, Field user) {
    user["roulette_remaining_count"] = PlaysLeft(call);
}

const Feature kRoulette([](Routes& routes) {
    routes.Api("/api/get_roulette_api.php", GetRoulette);
    routes.Api("/api/get_roulette_result_api.php", SpinResult);
    routes.UserBlock(AddToUser);
});

}  // namespace

int RouletteSpinsSince(const Call& call, int64_t since) {
    int count = 0;
    for (View at : call.reader["roulette"]["spunAt"].Items()) count += at.Long() >= since ? 1 : 0;
    return count;
}

void NoteRouletteClip(const Call& call, bool ended) {
    if (!ended) call.reader["roulette"]["clipStarted"] = true;
}
