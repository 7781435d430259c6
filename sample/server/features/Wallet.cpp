// Coins and hearts, free and bought.
#include "sample/server/features/Wallet.h"

#include "sample/server/core/Feature.h"

bool Spend(const Reader& reader, Currency currency, int amount) {
    int fromFree = std::min(amount, reader[currency.free].Int());
    if (amount - fromFree > reader[currency.bought].Int()) return false;
    reader[currency.free] -= fromFree;
    reader[currency.bought] -= amount - fromFree;
    return true;
}

namespace {

void AddToNewReader(Call&, Field reader) {
    reader["coins"] = 1000;
    reader["hearts"] = 100;
}

void AddToUser(Call& call, Field user) {
    user["free_point"] = call.reader["coins"].Int();
    user["charge_point"] = call.reader["chargedCoins"].Int();
    user["heart"] = call.reader["hearts"].Int();
    user["charge_heart"] = call.reader["chargedHearts"].Int();
}

// A web payment is credited when the app asks for its notice, and so announced once.
Object GetPaymentNotice(Call& call) {
    Field payment = call.reader["webPayment"];
    Object notice{{"notice_point", payment["coins"].Int()}, {"notice_heart", payment["hearts"].Int()}};
    call.reader["chargedCoins"] += payment["coins"].Int();
    call.reader["chargedHearts"] += payment["hearts"].Int();
    payment.Remove();
    call.user["xsolla_payment_notice"] = notice;
    return notice;
}

const Feature kWallet([](Routes& routes) {
    routes.Api("/api/get_xsolla_payment_notice_api.php", GetPaymentNotice);
    routes.NewReader(AddToNewReader);
    routes.UserBlock(AddToUser);
});

}  // namespace
