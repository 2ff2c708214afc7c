/*
 * Pays gold, once, to players whose save holds an old upgrade count. The count is looked up in a
 * table for the amount, a pop-up shows it, and its confirm button leads back to AddCompensation.
 * The received flag in storage is what stops a second payment.
 */
#include "ui/menu/compensation/upgrade_compensation_service.h"

#include "engine/content/fields.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

void UpgradeCompensationViewModel::Show() {
    CompensationGoldAmount = _service.GetCompensationAmount(_storage.StatUpgradeLevels().OldUpgradesCount());
    ShowEvent.Raise();
}

void UpgradeCompensationData::Describe(Fields& fields) {
    fields("popup", Popup).Required();
    fields("compensationDictionary", _compensationDictionary);
}

int UpgradeCompensationData::GetUpgradeCompensation(int upgradeNum) const {
    // Only an exact count matches: with entries for 5 and 10, a count of 7 gives 0.
    const int* amount = _compensationDictionary.Find(upgradeNum);
    return amount ? *amount : 0;
}

bool UpgradeCompensationService::UpgradeCompensationIsReceived() {
    if (AmountOwed() <= 0) AddCompensation();
    return _storage.StatUpgradeLevels().CompensationReceived();
}

void UpgradeCompensationService::GetUpgradeCompensation() {
    auto& viewModel = *_viewModels.emplace_back(std::make_unique<UpgradeCompensationViewModel>(*this, _storage));
    Create(viewModel);
    // Must follow Create: the view subscribes to ShowEvent in SetViewModel, and an earlier raise
    // would find no listener.
    viewModel.Show();
}

void UpgradeCompensationService::AddCompensation() {
    if (_storage.StatUpgradeLevels().CompensationReceived()) return;
    // The flag goes up before the gold is added and both are saved together, so a repeated call
    // ends at the check above.
    _storage.StatUpgradeLevels().SetCompensationReceived(true);
    if (AmountOwed() > 0) _storage.Wallet().Add(CurrencyEnum::Gold, AmountOwed());
    _storage.SaveAll();
}

int UpgradeCompensationService::AmountOwed() const {
    return GetCompensationAmount(_storage.StatUpgradeLevels().OldUpgradesCount());
}

} // namespace dravelund
