#include "app/storage/wallet/gameplay_reward_item.h"

#include "app/storage/storage_service.h"
#include "app/storage/wallet/wallet_provider.h"
#include "engine/content/fields.h"

namespace dravelund {

void GameplayRewardItem::Describe(Fields& fields) {
    fields("currency", Currency);
    fields("reward", Value).Positive();
}

void GameplayRewardItem::Get() const {
    StorageService::Instance().Wallet().Add(Currency, Value);
}

} // namespace dravelund
