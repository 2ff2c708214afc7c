#pragma once

#include "core/utils/observable.h"
#include "shell/storage/wallet/currency.h"

#include <cstdint>

namespace dravelund {

class GameProductData;
class IStorageService;
struct Wallet;

// The player's three balances between runs. The record has a new value before any observer hears of it.
// An unknown currency throws.
class WalletProvider {
public:
    WalletProvider(Wallet& wallet, IStorageService& storageService);
    WalletProvider(const WalletProvider&) = delete;

    const Observable<int>& Gold() const { return _gold; }
    const Observable<int>& Keys() const { return _keys; }
    const Observable<int>& MindDust() const { return _mindDust; }
    const Observable<int>& GetCurrency(CurrencyEnum currency) const;

    // Both save. Nothing keeps a balance above zero: ask CanAfford first.
    void Add(CurrencyEnum currency, int value) { Change(currency, value); }
    void Take(CurrencyEnum currency, int value) { Change(currency, -std::int64_t{value}); }

    bool CanAfford(CurrencyEnum currency, int value) const { return GetCurrency(currency).Value() >= value; }
    // For `count` of the product, at its price each (defined with the product).
    bool CanAfford(const GameProductData& purchasableItem, int count) const;

private:
    void Change(CurrencyEnum currency, std::int64_t change);

    Observable<int> _gold, _keys, _mindDust;
    Wallet& _wallet;
    IStorageService& _storageService;
    Owner _writeBacks;
};

} // namespace dravelund
