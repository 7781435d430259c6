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

void AddToNewReader(Call& call, Field reader) {
    reader["coins"] = 1000;
    reader["hearts"] = 100;
    reader["coinExpiry"] = Object{{"at", call.now + kExpiryDays * 86400}, {"count", 200}};
    const auto welcome = [&](Currency currency, int amount) {
        reader[currency.ledger].Add(Object{{"type", kAdded},
                                           {"data", 0},
                                           {IsCoins(currency) ? "free_point" : "heart_number", amount},
                                           {IsCoins(currency) ? "charge_point" : "charge_heart", 0},
                                           {"date", DateText(call.now)},
                                           {"name", "Welcome gift"}});
    };
    welcome(kCoins, 1000);
    welcome(kHearts, 100);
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
    user["free_point_invalid_date"] = isDue ? DateText(expiry["at"].Long()) : "";
    user["free_point_invalid_count"] = isDue ? expiring : 0;
    user["free_heart_invalid_date"] = "";
    user["free_heart_invalid_count"] = 0;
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

Array Ledger(const Call& call, Currency currency) {
    Array rows;
    const auto entries = call.reader[currency.ledger].Items();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) rows.push_back(entry->Copy());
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
