// Coins and hearts, free and bought, with the free coins that expire.
#include "sample/server/features/Wallet.h"

#include <algorithm>
#include <string_view>

#include "sample/server/core/Feature.h"

namespace {

constexpr int kAdded = 0, kUsed = 1;
constexpr int64_t kExpiryDays = 30;

// By the text: each file has its own copy of the constants, and so of their addresses.
bool IsCoins(Currency currency) {
    return std::string_view(currency.ledger) == kCoins.ledger;
}

void Write(const Call& call, Currency currency, int type, int kind, int free, int bought, const std::string& reason) {
    const bool isCoins = IsCoins(currency);
    call.reader[currency.ledger].Add(Object{{"type", type},
                                            {"data", kind},
                                            {isCoins ? "free_point" : "heart_number", free},
                                            {isCoins ? "charge_point" : "charge_heart", bought},
                                            {"date", DateText(call.now)},
                                            {"name", reason}});
}

}  // namespace

bool Spend(const Call& call, Currency currency, int amount, const std::string& reason) {
    const Reader& reader = call.reader;
    int fromFree = std::min(amount, reader[currency.free].Int());
    if (amount < 0 || amount - fromFree > reader[currency.bought].Int()) return false;
    reader[currency.free] -= fromFree;
    reader[currency.bought] -= amount - fromFree;
    if (amount > 0) {
        const bool isCoins = IsCoins(currency);
        Write(call, currency, kUsed, 0, fromFree, amount - fromFree,
              !reason.empty() ? reason
              : isCoins       ? "Unlocked a story"
                              : "Used in a story");
    }
    return true;
}

void Grant(const Call& call, Currency currency, int free, int bought, const std::string& reason, int kind) {
    call.reader[currency.free] += free;
    call.reader[currency.bought] += bought;
    Write(call, currency, kAdded, kind, free, bought, reason);
}

namespace {

constexpr int64_t kDay = 86400;

void AddRow(Field reader, Currency currency, int type, int amount, int64_t at, const std::string& name) {
    reader[currency.ledger].Add(Object{{"type", type},
                                       {"data", 0},
                                       {IsCoins(currency) ? "free_point" : "heart_number", amount},
                                       {IsCoins(currency) ? "charge_point" : "charge_heart", 0},
                                       {"date", DateText(at)},
                                       {"name", name}});
}

// In the richer world a reader comes with a past whose every history is longer than a page: a year of the monthly
// pass, whose coins went on stories the day they came, and three weeks of login bonuses spent the same day. What came
// in went out, so her balances are a newcomer's and each ledger still adds up to them.
void AddPast(const Call& call, Field reader) {
    constexpr int kMonths = 12, kDays = 21, kPassCoins = 1000, kBonusCoins = 10, kBonusHearts = 2;
    for (int month = kMonths; month >= 1; --month) {
        const int64_t at = call.now - month * 30 * kDay;
        reader["passLedger"].Add(
            Object{{"planname", "Monthly Access Pass"}, {"date", DateText(at).substr(0, 10)}, {"name", "1000 Coins"}});
        AddRow(reader, kCoins, kAdded, kPassCoins, at, "Monthly Access Pass");
        AddRow(reader, kCoins, kUsed, kPassCoins, at + 3600, "Unlocked a story");
    }
    for (int day = kDays; day >= 1; --day) {
        const int64_t at = call.now - day * kDay;
        AddRow(reader, kCoins, kAdded, kBonusCoins, at, "Login bonus");
        AddRow(reader, kCoins, kUsed, kBonusCoins, at + 1800, "Unlocked a chapter");
        AddRow(reader, kHearts, kAdded, kBonusHearts, at, "Login bonus");
        AddRow(reader, kHearts, kUsed, kBonusHearts, at + 1800, "Used in a story");
    }
}

void AddToNewReader(Call& call, Field reader) {
    reader["coins"] = 1000;
    reader["hearts"] = 100;
    reader["coinExpiry"] = Object{{"at", call.now + kExpiryDays * kDay}, {"count", 200}};
    if (call.isRichWorld) {
        AddPast(call, reader);
        // Some of her free hearts lapse too, a week before the coins.
        reader["heartExpiry"] = Object{{"at", call.now + (kExpiryDays - 7) * kDay}, {"count", 20}};
    }
    AddRow(reader, kCoins, kAdded, 1000, call.now, "Welcome gift");
    AddRow(reader, kHearts, kAdded, 100, call.now, "Welcome gift");
}

void AddToUser(Call& call, Field user) {
    const int freeCoins = call.reader["coins"].Int();
    user["free_point"] = freeCoins;
    user["charge_point"] = call.reader["chargedCoins"].Int();
    user["heart"] = call.reader["hearts"].Int();
    user["charge_heart"] = call.reader["chargedHearts"].Int();
    // Coins are spent free ones first, so what expires is at most what is left of them.
    const View expiry = call.reader["coinExpiry"];
    const int expiring = std::min(expiry["count"].Int(), freeCoins);
    const bool isDue = expiry.Exists() && expiring > 0 && expiry["at"].Long() > call.now;
    // The app shows the day as it comes, so it is worded as the histories word theirs.
    user["free_point_invalid_date"] = isDue ? ShownDateText(expiry["at"].Long()) : "";
    user["free_point_invalid_count"] = isDue ? expiring : 0;
    const int freeHearts = call.reader["hearts"].Int();
    const View heartExpiry = call.reader["heartExpiry"];
    const int lapsing = std::min(heartExpiry["count"].Int(), freeHearts);
    const bool isHeartDue = heartExpiry.Exists() && lapsing > 0 && heartExpiry["at"].Long() > call.now;
    user["free_heart_invalid_date"] = isHeartDue ? ShownDateText(heartExpiry["at"].Long()) : "";
    user["free_heart_invalid_count"] = isHeartDue ? lapsing : 0;
}

// A web payment is credited when the app asks for its notice, and so announced once.
Object GetPaymentNotice(Call& call) {
    Field payment = call.reader["webPayment"];
    Object notice{{"notice_point", payment["coins"].Int()}, {"notice_heart", payment["hearts"].Int()}};
    if (const int coins = payment["coins"].Int()) Grant(call, kCoins, 0, coins, "Purchased on the web", 1);
    if (const int hearts = payment["hearts"].Int()) Grant(call, kHearts, 0, hearts, "Purchased on the web", 1);
    payment.Remove();
    call.user["xsolla_payment_notice"] = notice;
    return notice;
}

// Newest first, each on a reader's date, which the app shows as it comes. The richer world writes the amounts as
// texts, as some servers do.
Array Ledger(const Call& call, Currency currency) {
    Array rows;
    const auto entries = call.reader[currency.ledger].Items();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        Json row = entry->Copy();
        if (const auto* date = row.as_object().if_contains("date"); date && date->is_string()) {
            row.as_object()["date"] = ShownDateText(std::string_view(date->as_string()));
        }
        if (call.isRichWorld) {
            for (auto& [key, value] : row.as_object()) {
                if (key != "type" && key != "data" && value.is_int64()) value = std::to_string(value.as_int64());
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

const Feature kWallet([](Routes& routes) {
    routes.Api("/api/get_xsolla_payment_notice_api.php", GetPaymentNotice);
    routes.Api("/api/get_point_history_api.php", [](Call& call) {
        return Object{{"u_point_history", Ledger(call, kCoins)}};
    });
    routes.Api("/api/get_heart_history_api.php", [](Call& call) {
        return Object{{"u_heart_history", Ledger(call, kHearts)}};
    });
    routes.NewReader(AddToNewReader);
    routes.UserBlock(AddToUser);
});

}  // namespace
