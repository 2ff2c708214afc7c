/*
 * Describes achievements as content: threshold ones have a list of parts, each with its own
 * reward, and single-goal ones have one reward. Derived Describe methods call their base's first,
 * to read the shared fields. The id getters follow a reference to the enemy, hero or ability, so
 * they may be called only once it is bound.
 */
#include "progression/achievements/achievement_data.h"

#include "app/storage/wallet/gameplay_reward_item.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/character_data.h"

namespace dravelund {

void AchievementPartData::Describe(Fields& fields) {
    fields("reward", Reward).Required();
    fields("description", Description);
}

void ThresholdAchievementData::Describe(Fields& fields) {
    fields("parts", Parts).NotEmpty();
}

void KillEnemyAchievementData::Describe(Fields& fields) {
    // Without this call the parts would be neither read nor checked.
    ThresholdAchievementData::Describe(fields);
    fields("targetEnemy", _targetEnemy).Required();
    fields("enemyIcon", EnemyIcon);
}

const std::string& KillEnemyAchievementData::EnemyId() const {
    // The string belongs to the enemy's asset, so the reference is good only while that asset
    // lives.
    return _targetEnemy->CharacterId;
}

void HeroAchievementData::Describe(Fields& fields) {
    ThresholdAchievementData::Describe(fields);
    fields("targetHero", _targetHero).Required();
}

const std::string& HeroAchievementData::HeroId() const {
    return _targetHero->CharacterId;
}

void SingleGoalAchievementData::Describe(Fields& fields) {
    fields("reward", Reward).Required();
    fields("description", Description);
}

void AbilityLevelAchievementData::Describe(Fields& fields) {
    SingleGoalAchievementData::Describe(fields);
    fields("ability", _ability).Required();
}

const std::string& AbilityLevelAchievementData::AbilityId() const {
    // Not checked for an empty reference; it relies on the field being required.
    return _ability->AbilityId;
}

void KillAllEnemiesAchievementData::Describe(Fields& fields) {
    SingleGoalAchievementData::Describe(fields);
    fields("targetEnemies", TargetEnemies).NotEmpty();
}

void UpgradeAllAbilitiesAchievementData::Describe(Fields& fields) {
    SingleGoalAchievementData::Describe(fields);
    fields("abilities", Abilities).NotEmpty();
}

} // namespace dravelund
