// Paying with coins and hearts.
#pragma once

#include "sample/server/core/Call.h"

// The two balances of a currency in a reader's document.
struct Currency {
    const char *free, *bought;
};

constexpr Currency kCoins{"coins", "chargedCoins"}, kHearts{"hearts", "chargedHearts"};

// Takes from the free balance first. With too little it takes nothing and answers false.
bool Spend(const Reader& reader, Currency currency, int amount);
