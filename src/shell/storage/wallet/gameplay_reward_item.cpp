/*
 * Reads a reward's currency and amount from content, and pays it into the current save's wallet.
 */
#include "shell/storage/wallet/gameplay_reward_item.h"

#include "engine/content/fields.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {

void GameplayRewardItem::Describe(Fields& fields) {
    fields("currency", _currency);
    // Add takes either sign, so a reward of -5 would lower the balance.
    fields("reward", _reward).Positive();
}

void GamePlayerRewardExtensions::Get(const GameplayRewardItem& reward) {
    StorageService::Instance().Wallet().Add(reward.Currency(), reward.Value());
}

} // namespace dravelund
