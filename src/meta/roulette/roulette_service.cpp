/*
 * Checks the authored roulette and runs its spins. A spin compares the wallet with the current
 * price, draws a card, then takes the keys, counts the win, sets the next price and saves. The
 * counted wins decide both the price and the scripted draws, so the price is worked out anew after
 * a win and when the save is replaced.
 */
#include "meta/roulette/roulette_service.h"

#include "core/utils/mass_item.h"
#include "engine/content/fields.h"
#include "meta/soul/upgrade_tables.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/wallet/wallet_provider.h"

#include <set>

namespace dravelund {

constexpr int KeysPerRewardWon = 2;

void RouletteConfiguration::RewardItem::Describe(Fields& fields) {
    fields("item", _item).Required();
    fields("chance", _chance).AtLeast(0);
    fields("chanceBeforeFirstReward", _chanceBeforeFirstReward);
}

void RouletteConfiguration::ScriptedRewardItem::Describe(Fields& fields) {
    fields("items", _items).NotEmpty();
}

void RouletteConfiguration::Describe(Fields& fields) {
    fields("scriptedRewards", _scriptedRewards);
    fields("items", _items).NotEmpty();
    fields("maxKeysRequirement", _maxKeysRequirement).AtLeast(0);
    fields("emptyRouletteReward", _emptyRouletteReward).Required();
    fields.Check([this] { return ValidateItems(); }, "a reward's id is among the items twice");
}

// An unset item passes here, as RewardItem::Describe requires it on its own. Two items of one id
// would share one win counter.
bool RouletteConfiguration::ValidateItems() const {
    std::set<std::string> ids;
    return std::ranges::all_of(
        _items, [&](const RewardItem& item) { return !item.Item() || ids.insert(item.Item()->Id()).second; });
}

RouletteService::RouletteService(const RouletteConfiguration& configuration, const UpgradeDropData& drops,
                                 IStorageService& storage)
    : _configuration(configuration), _drops(drops), _storage(storage) {
    storage.SaveReplacedEvent().Subscribe(this, &RouletteService::UpdatePrice);
}

AssetRef<BaseRouletteRewardItem> RouletteService::TrySpendKeys() {
    WalletProvider& wallet = _storage.Wallet();
    if (!wallet.CanAfford(CurrencyEnum::Key, KeysRequirement.Value())) return nullptr;
    // Drawn before the win is counted, since the total count picks the scripted entry, and before
    // payment, so that a null draw costs nothing.
    const AssetRef<BaseRouletteRewardItem> reward = ChooseReward();
    if (!reward) return nullptr;

    // Must come before UpdatePrice, which replaces the price being paid.
    wallet.Take(CurrencyEnum::Key, KeysRequirement.Value());
    _storage.Roulette().IncreaseRewardCounter(reward->Id());
    UpdatePrice();
    if (const auto money = reward.As<CurrencyRouletteReward>()) wallet.Add(money->Currency(), money->Amount());
    _storage.SaveAll();
    return reward;
}

void RouletteService::UpdatePrice() {
    const RouletteStorageProvider& saved = _storage.Roulette();
    // Only the configured empty card's id is left out. With a maximum of 15, seven other wins make
    // the price 14, and eight make it 15 rather than 16.
    const double won =
        1.0 * saved.GetTotalRewardsCount() - saved.GetRewardsCount(_configuration.EmptyRouletteReward().Id());
    KeysRequirement.SetValue(Clamp(ToInt(KeysPerRewardWon * won), 0, _configuration.MaxKeysRequirement()));
}

AssetRef<BaseRouletteRewardItem> RouletteService::ChooseReward() const {
    // The wins so far are the index of this spin: with three scripted entries, totals 0 to 2 use
    // them, and from 3 on the draw is from Items.
    const auto spin = static_cast<std::size_t>(_storage.Roulette().GetTotalRewardsCount());
    const auto& scripted = _configuration.ScriptedRewards();
    // Cards of zero chance stay out, and so do upgrade cards once no stat can rise.
    std::vector<MassItem<AssetRef<BaseRouletteRewardItem>>> candidates;
    for (const auto& candidate : spin < scripted.size() ? scripted[spin].Items() : _configuration.Items())
        if (candidate.Chance() > 0 && (!candidate.Item().As<UpgradeRouletteReward>() || _drops.HasUpgrade()))
            candidates.push_back({candidate.Item(), candidate.Chance()});
    return candidates.empty() ? nullptr : GetRandom(candidates);
}

} // namespace dravelund
