/*
 * Draws a chest's rewards by weight without repeats, waits while they are shown, and only then
 * grants them.
 */
#include "ui/run/chest/drop_chest_reward_view_model.h"

#include "engine/base/log.h"
#include "gameplay/combat/drops/game_item_data.h"

namespace dravelund {

Routine DropChestRewardViewModel::GetRewards(std::vector<MassItem<AssetRef<GameItemData>>> availableRewards,
                                             int getRewardsCount) const {
    std::vector<AssetRef<GameItemData>> rewards;
    std::erase_if(availableRewards, [](const auto& entry) { return !entry.Item->CanGetGameItem(); });
    // Ends early when the pool runs dry: three asked of two obtainable items gives two.
    while (std::ssize(rewards) < getRewardsCount && !availableRewards.empty()) {
        const AssetRef<GameItemData> picked = MassRandomExtensions::GetRandom(availableRewards);
        rewards.push_back(picked);
        // Removes every entry with the picked item, so an item listed twice with separate weights
        // still comes up once.
        std::erase_if(availableRewards, [&](const auto& entry) { return entry.Item == picked; });
    }
    co_await OnShowRewardItemsRequestedEvent.Raise(rewards);
    // A reward that fails must not cost the player the others, nor leave the run paused.
    for (const AssetRef<GameItemData> reward : rewards)
        Guarded([&] { reward->GetItem(); });
}

} // namespace dravelund
