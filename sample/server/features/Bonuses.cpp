// The bonuses of each new day of logins: the beginner's series, the come-back series for a reader who was away (with a
// coupon on its first day), and the daily login card. They begin on the day after the reader's first visit, are
// granted by the first home call of a day and reported by it alone; a second visit on the same day brings none. The
// balances before the login card are those after the two series, so that the app's count from them lands on what is
// kept here.
#include "sample/server/core/Feature.h"
#include "sample/server/features/Wallet.h"

namespace {

constexpr int64_t kDay = 86400;

int64_t DayOf(int64_t unixSeconds) {
    return unixSeconds / kDay;
}

// The first launch shows no login card, so none is granted until its introduction has been seen.
bool HasSeenIntroduction(const Call& call) {
    return call.reader["tutorialsDone"].Flag() || call.reader["tutorials"]["0"]["1"].Exists();
}

Object BalanceBefore(const Call& call) {
    return {{"before_free_point", call.reader["coins"].Int()},
            {"before_charge_point", call.reader["chargedCoins"].Int()},
            {"before_free_heart", call.reader["hearts"].Int()},
            {"before_charge_heart", call.reader["chargedHearts"].Int()}};
}

// Free coins and hearts, each written in its ledger as what it is.
void GrantBonus(const Call& call, int coins, int hearts, const std::string& reason) {
    if (coins > 0) Grant(call, kCoins, coins, 0, reason);
    if (hearts > 0) Grant(call, kHearts, hearts, 0, reason);
}

// The days of a series as the app reads them, granting today's.
Array SeriesDays(const Call& call, View series, int today, const std::string& reason) {
    Array days;
    for (int number = 0; View day : series["days"].Items()) {
        ++number;
        // A day of coins or hearts is shown as an item of that name.
        const bool isCoins = day["coins"].Int() > 0, isHearts = !isCoins && day["hearts"].Int() > 0;
        const std::string name = isCoins ? "Coins" : isHearts ? "Hearts" : day["item"].Text();
        const int count = isCoins ? day["coins"].Int() : isHearts ? day["hearts"].Int() : day["count"].Int();
        days.push_back(Object{{"get_number", number},
                              {"add_point", day["coins"].Int()},
                              {"add_heart", day["hearts"].Int()},
                              {"bonus_type", day["type"].Int()},
                              {"m_get_item_id", 0},
                              {"add_item_count", count},
                              {"story_flag", day["story"].Int()},
                              {"image_file_name", day["picture"].Text()},
                              {"item_name", name}});
        if (number == today) GrantBonus(call, day["coins"].Int(), day["hearts"].Int(), reason);
    }
    return days;
}

Object Series(const Call& call, View series, const char* idKey, int today, int pushSeconds, const std::string& reason) {
    return {{"bonus_info", Object{{idKey, series["series"].Int()},
                                  {"start_date", series["start"].Text()},
                                  {"end_date", series["end"].Text()},
                                  {"get_login_count", today},
                                  {"comeback_push_time", pushSeconds},
                                  {"remind_push_time", series["remindSeconds"].Int()}}},
            {"item_info", SeriesDays(call, series, today, reason)}};
}

Object LoginCard(const Call& call, int count) {
    View login = call.catalogue.File("bonuses")["login"];
    const auto types = login["types"].Items(), coins = login["coins"].Items(), hearts = login["hearts"].Items();
    Object days;
    for (int day = 1; day <= login["days"].Int(); ++day)
        days[std::to_string(day)] = types[(day - 1) % types.size()].Int();
    const std::size_t index = (count - 1) % types.size();
    const int rank = count % login["goldEvery"].Int(7) == 0 ? 2 : types[index].Int() == 1 ? 1 : 0;
    const int addCoins = coins[index].Int(), addHearts = hearts[index].Int();
    GrantBonus(call, addCoins, addHearts, "Login bonus");
    return {{"login_bonus_list", days},
            {"get_login_bonus_info", Object{{"get_login_count", count},
                                            {"bonus_type", rank},
                                            {"display_type", rank},
                                            {"add_point", addCoins},
                                            {"add_heart", addHearts},
                                            {"item_name", nullptr},
                                            {"image_file_name", ""},
                                            {"lot_image", ""},
                                            {"background_image", ""},
                                            {"text_image", ""},
                                            {"heart_image", ""}}}};
}

// Announced by the app from "get_coupon_data", which the home call puts beside its block.
void GiveCoupon(const Call& call, Field home, View coupon) {
    if (!coupon.Exists()) return;
    const int id = coupon["id"].Int();
    call.reader["coupons"][id] += coupon["count"].Int(1);
    home["get_coupon_data"].Add(Object{{"m_get_item_id", id},
                                       {"coupon_type", 1},
                                       {"condition_type", coupon["for"].Text()},
                                       {"coupon_name", call.catalogue.File("coupons")[id]["name"].Text()},
                                       {"count", coupon["count"].Int(1)}});
}

Object SetItem(int type, int loginCount, View gain) {
    return {{"item_type", type},
            {"login_count", loginCount},
            {"add_point", gain["coins"].Int()},
            {"add_heart", gain["hearts"].Int()},
            {"get_item_name", ""}};
}

// A login-bonus set over a reader's first login days: something every day, more on one day, and more at its end.
Array LoginBonusSet(const Call& call, int count) {
    View set = call.catalogue.File("bonuses")["set"];
    const int days = set["days"].Int(), totalDay = set["total"]["day"].Int();
    if (count > days) return Array();
    Array items;
    const auto give = [&](int type, View gain) {
        items.push_back(SetItem(type, count, gain));
        GrantBonus(call, gain["coins"].Int(), gain["hearts"].Int(), "Login bonus set");
    };
    give(1, set["everyDay"]);
    if (count == totalDay) give(2, set["total"]);
    if (count == days) give(3, set["complete"]);
    return Array{Object{{"start_date", set["start"].Text()},
                        {"end_date", set["end"].Text()},
                        {"count_down_total_bonus", count < totalDay ? totalDay - count : 0},
                        {"count_down_complete_bonus", count < days ? days - count : 0},
                        {"item_list", items}}};
}

void AddBonuses(Call& call, Field home) {
    if (call.reader["bonusesOff"].Flag()) return;
    View bonuses = call.catalogue.File("bonuses");
    Field state = call.reader["bonuses"];
    const int64_t today = DayOf(call.now);
    Array beginner, comeback, login, sets;
    // The home reply carries the free balances from before the day's grants: each card adds its own gain to them.
    const struct {
        int coins, hearts;
    } before{call.reader["coins"].Int(), call.reader["hearts"].Int()};
    if (!state["firstDay"].Exists()) {
        state["firstDay"] = today;
        state["seriesDay"] = today;
        state["loginDay"] = today;
    }

    // Only a day after the last one counts: a clock set back brings no day again, nor one before the first visit.
    if (state["seriesDay"].Long(-1) < today) {
        const int64_t lastVisit = state["seriesDay"].Long(today);
        state["seriesDay"] = today;
        if (lastVisit <= today - bonuses["comeback"]["afterDays"].Int()) state["comeback"] = 0;
        if (state["comeback"].Exists()) {
            const int count = state["comeback"].Int() + 1;
            if (count <= static_cast<int>(bonuses["comeback"]["days"].Items().size())) {
                state["comeback"] = count;
                if (count == 1) GiveCoupon(call, home, bonuses["comeback"]["coupon"]);
                comeback.push_back(Series(call, bonuses["comeback"], "comeback_bonus_series_id", count,
                                          bonuses["comeback"]["pushSeconds"].Int(), "Come-back bonus"));
            } else {
                state["comeback"].Remove();
            }
        }
        const int count = state["beginner"].Int() + 1;
        if (count <= static_cast<int>(bonuses["beginner"]["days"].Items().size())) {
            state["beginner"] = count;
            beginner.push_back(
                Series(call, bonuses["beginner"], "beginner_login_bonus_series_id", count, 0, "Beginner's bonus"));
        }
    }
    if (state["loginDay"].Long(-1) < today && HasSeenIntroduction(call)) {
        state["loginDay"] = today;
        const int count = state["loginCount"].Int() % bonuses["login"]["days"].Int() + 1;
        state["loginCount"] = count;
        sets = LoginBonusSet(call, count);
        home["before_status"] = BalanceBefore(call);
        login.push_back(LoginCard(call, count));
    }
    call.user["free_point"] = before.coins;
    call.user["heart"] = before.hearts;
    home["beginner_bonus"] = beginner;
    home["comeback_bonus"] = comeback;
    home["login_bonus"] = login;
    home["login_bonus_sales"] = sets;
}

// Whatever a journey leaves under "oneShot" goes into the next home reply, and only that one.
void AddOneShotNotices(Call& call, Field home) {
    for (const auto& [key, value] : call.reader["oneShot"].Members()) home[key] = value;
    call.reader["oneShot"].Remove();
}

const Feature kBonuses([](Routes& routes) {
    routes.HomeBlock(AddBonuses);
    routes.HomeBlock(AddOneShotNotices);
});

}  // namespace
