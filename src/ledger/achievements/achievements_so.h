/*
 * Holds the references through which trackers and screens reach the achievements. Describe fills
 * them from authored content, and the accessors only read, so the asset stays the same while in
 * use.
 */
#pragma once

#include "ledger/achievements/achievement_data.h"

namespace dravelund {

// Every achievement, twice: in the order that the screen lists them, and by kind for tracking and for the save.
class AchievementsSo : public Asset {
public:
    void Describe(Fields& fields) override;

    // Mixes the kinds under their base type. It is authored apart from the lists by kind, and
    // nothing here checks that the two agree.
    const std::vector<AssetRef<BaseAchievementData>>& BaseAchievements() const { return _achievements; }

    // Null if the asset names none, as with the other accessors that return a single reference.
    AssetRef<KillAnyEnemyAchievementData> KillAnyEnemyAchievement() const { return _killAnyEnemyAchievementData; }
    // The lists by kind come back by reference: they are not copied, and are valid only as long as
    // this asset.
    const std::vector<AssetRef<KillEnemyAchievementData>>& KillEnemyAchievements() const {
        return _killEnemyAchievements;
    }
    const std::vector<AssetRef<CompleteStageAchievementData>>& CompleteStageAchievements() const {
        return _completeStageAchievements;
    }
    const std::vector<AssetRef<HeroLevelAchievementData>>& HeroLevelAchievements() const {
        return _heroLevelAchievements;
    }
    // The type is written with its namespace because the method has the same name, which hides the
    // type inside the class.
    AssetRef<dravelund::KillAllEnemiesAchievementData> KillAllEnemiesAchievementData() const {
        return _killAllEnemiesAchievementData;
    }
    const std::vector<AssetRef<KillBossAchievementData>>& KillBossAchievementsData() const {
        return _killBossAchievementsData;
    }
    const std::vector<AssetRef<AbilityLevelAchievementData>>& AbilityAchievementsData() const {
        return _abilityAchievementsData;
    }
    AssetRef<dravelund::UpgradeAllAbilitiesAchievementData> UpgradeAllAbilitiesAchievementData() const {
        return _upgradeAllAbilitiesAchievementData;
    }
    // Not read by the trackers of a run in achievement_module.cpp.
    AssetRef<dravelund::MetaUpgradeAchievementData> MetaUpgradeAchievementData() const {
        return _metaUpgradeAchievementData;
    }

private:
    std::vector<AssetRef<BaseAchievementData>> _achievements;
    AssetRef<KillAnyEnemyAchievementData> _killAnyEnemyAchievementData;
    std::vector<AssetRef<KillEnemyAchievementData>> _killEnemyAchievements;
    std::vector<AssetRef<CompleteStageAchievementData>> _completeStageAchievements;
    std::vector<AssetRef<HeroLevelAchievementData>> _heroLevelAchievements;
    AssetRef<dravelund::KillAllEnemiesAchievementData> _killAllEnemiesAchievementData;
    std::vector<AssetRef<KillBossAchievementData>> _killBossAchievementsData;
    std::vector<AssetRef<AbilityLevelAchievementData>> _abilityAchievementsData;
    AssetRef<dravelund::UpgradeAllAbilitiesAchievementData> _upgradeAllAbilitiesAchievementData;
    AssetRef<dravelund::MetaUpgradeAchievementData> _metaUpgradeAchievementData;
};

} // namespace dravelund
