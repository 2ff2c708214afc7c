/*
 * Carries out the screen's requests on the save and the menu's state machine, and adds up the
 * rewards that are ready. Taking everything and summing skip the same achievements: empty
 * references and those without a reward.
 */
#include "ui/menu/achievements/achievements_view_model.h"

#include "engine/base/log.h"
#include "ledger/achievements/achievement_data.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/gameplay_reward_item.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "ui/menu/host/main_menu_states.h"

namespace dravelund {

void AchievementsViewModel::Close() {
    // This only changes the menu's state. The view is switched off by Hide(), which raises a
    // separate event.
    _stateMachine.Enter<MainMenuState>();
}

void AchievementsViewModel::TakeEverything() {
    // The records are obtained once and passed to every achievement in the loop.
    const AchievementRecords records = AchievementRecordsOf(_storage);
    for (const AssetRef<BaseAchievementData>& achievement : Achievements.BaseAchievements())
        if (achievement && achievement->HasReward(records)) achievement->ReceiveAllAvailableRewards(records);
}

int AchievementsViewModel::GoldAmount() const {
    // The wallet is read at each call, so a caller that wants to compare has to keep the earlier
    // value.
    return _storage.Wallet().Gold().Value();
}

int AchievementsViewModel::KeyAmount() const {
    return _storage.Wallet().Keys().Value();
}

ReadyAchievementRewards SumReadyRewards(const std::vector<AssetRef<BaseAchievementData>>& achievements,
                                        AchievementRecords records) {
    ReadyAchievementRewards sum;
    for (const AssetRef<BaseAchievementData>& achievement : achievements) {
        if (!achievement || !achievement->HasReward(records)) continue;
        for (const AssetRef<GameplayRewardItem>& reward : achievement->GetAllAvailableRewards(records)) {
            // An empty reward is skipped without losing the achievement's others. Ready rewards of
            // 50 gold, 100 gold and 2 keys give Gold 150 and Keys 2.
            if (!reward) continue;
            switch (reward->Currency()) {
            case CurrencyEnum::Gold: sum.Gold += reward->Value(); break;
            case CurrencyEnum::Key: sum.Keys += reward->Value(); break;
            // The loop goes on after the error, so if mind dust is all that is ready the sum stays
            // empty.
            case CurrencyEnum::MindDust: Log::Error("Unsupported currency reward MindDust"); break;
            }
        }
    }
    return sum;
}

} // namespace dravelund
