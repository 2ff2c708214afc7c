/*
 * Holds the three balances as observables tied to the save's Wallet record. A change finds its
 * balance by currency, sets the clamped sum and then asks the storage service to save.
 */
#include "shell/storage/wallet/wallet_provider.h"

#include "engine/base/error.h"
#include "shell/storage/clamped_sum.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/write_back.h"
#include "shell/storage/records/feature_records.h"

namespace dravelund {

WalletProvider::WalletProvider(Wallet& wallet, IStorageService& storageService)
    : _wallet(wallet), _storageService(storageService) {
    // Tied in the constructor, before anyone outside can subscribe, which is what puts the record
    // ahead of other observers.
    WriteBack(_gold, _wallet.Gold, _writeBacks);
    WriteBack(_keys, _wallet.Keys, _writeBacks);
    WriteBack(_mindDust, _wallet.MindDust, _writeBacks);
}

const Observable<int>& WalletProvider::GetCurrency(CurrencyEnum currency) const {
    switch (currency) {
    case CurrencyEnum::Gold: return _gold;
    case CurrencyEnum::Key: return _keys;
    case CurrencyEnum::MindDust: return _mindDust;
    }
    // Reached only by a value outside the enum, such as a cast number.
    throw Error("currency is out of range: {0}", currency);
}

void WalletProvider::Change(CurrencyEnum currency, std::int64_t change) {
    // The cast is sound because the balances are not const members and Change is not a const
    // method.
    auto& balance = const_cast<Observable<int>&>(GetCurrency(currency));
    balance.SetValue(ClampedSum(balance.Value(), change));
    _storageService.SaveAll();
}

} // namespace dravelund
