/*
 * Declares the fields of the reward assets and works out what the shop strip's entries grant and
 * display. The gold entry computes its amount from the saved upgrade count whenever it is granted
 * or shown, while the item entry turns its item into a reward record.
 */
#include "meta/daily/daily_rewards_config.h"

#include "engine/content/fields.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

void DailyShopAdGoldReward::Describe(Fields& fields) {
    fields("minReward", _minReward).AtLeast(1);
    fields("maxReward", _maxReward).AtLeast(1);
    fields("perUpgradeLevelAdditionalReward", _perUpgradeLevelAdditionalReward).AtLeast(0);
}

void DailyShopAdGoldReward::GetItem() {
    StorageService::Instance().Wallet().Add(Currency, GetAmount());
}

std::optional<BaseReward> DailyShopAdGoldReward::AsReward() const {
    return CurrencyReward{Currency, static_cast<float>(GetAmount())};
}

int DailyShopAdGoldReward::GetAmount() const {
    const double upgrades = StorageService::Instance().StatUpgradeLevels().UpgradesCount();
    // The minimum is applied last and so wins a conflict: with a minimum of 800 and a maximum of
    // 600 the result is 800.
    return std::max(_minReward, std::min(_maxReward, ToInt(upgrades * _perUpgradeLevelAdditionalReward)));
}

void DailyShopAdItemReward::Describe(Fields& fields) {
    fields("item", _item).Required();
}

std::optional<BaseReward> DailyShopAdItemReward::AsReward() const {
    if (const auto money = _item.As<CurrencyGameItemData>())
        return CurrencyReward{money->Currency(), static_cast<float>(money->Value())};
    if (const auto book = _item.As<BookGameItemData>()) return BookReward{book->Book()};
    // Items of other kinds have nothing to show, but GetItem still hands them out.
    return std::nullopt;
}

void DailyRewardsConfig::Describe(Fields& fields) {
    fields("rewards", _rewards).NotEmpty();
    fields("dailyShopRewards", _dailyShopRewards).NotEmpty();
}

} // namespace dravelund
