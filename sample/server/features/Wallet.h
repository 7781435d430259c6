// Paying with coins and hearts, and the ledgers that every payment and gift writes.
#pragma once

#include <string>

#include "sample/server/core/Call.h"

// The two balances of a currency in a reader's document, and its ledger.
struct Currency {
    const char *free, *bought, *ledger;
};

constexpr Currency kCoins{"coins", "chargedCoins", "coinLedger"}, kHearts{"hearts", "chargedHearts", "heartLedger"};

// Takes from the free balance first. With too little it takes nothing and answers false. What it takes is written in
// the currency's ledger under `reason`.
bool Spend(const Call& call, Currency currency, int amount, const std::string& reason = {});
// Adds to a balance and writes the ledger. `kind` is 0 for free, 1 for bought, 2 and 3 for a pass's monthly gifts.
void Grant(const Call& call, Currency currency, int free, int bought, const std::string& reason, int kind = 0);
