/*
 * Reports every collected quest reward under one event name and tells the quests apart by the
 * quest_name property. The base class holds that shared name, and each derived class supplies its
 * quest's name and, where the quest has a target, an id under a key that fits it. Derived classes
 * add no data, but they are needed as types, since the routing table lists each of them and not
 * the base.
 */
#pragma once

#include "services/monetisation/analytics/base_analytics_event.h"

namespace dravelund {

// The player has collected a quest's reward. There is a class for each kind of quest.
class QuestClaimedRewardEvent : public BaseAnalyticsEvent {
protected:
    // Protected, so a reward can only be reported through one of the classes below. This form is
    // for quests without a particular target.
    explicit QuestClaimedRewardEvent(const char* quest) : BaseAnalyticsEvent(EventName, {{"quest_name", quest}}) {}
    // The key is chosen by the derived class: for a boss quest the properties are quest_name with
    // "kill_boss" and boss_id with the boss's id.
    QuestClaimedRewardEvent(const char* quest, const char* key, const std::string& id)
        : BaseAnalyticsEvent(EventName, {{"quest_name", quest}, {key, id}}) {}

private:
    // It has to be static, because it is used as an argument for the base class, which is built
    // before any ordinary member.
    static constexpr const char* EventName = "quest_claimed_reward";
};

struct AbilityLevelClaimedRewardEvent : QuestClaimedRewardEvent {
    explicit AbilityLevelClaimedRewardEvent(const std::string& abilityId)
        : QuestClaimedRewardEvent("ability_name", "ability_id", abilityId) {}
};

// Shares the hero_id key with the hero level quest, so quest_name is what separates the two.
struct CompleteStageQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    explicit CompleteStageQuestClaimedRewardEvent(const std::string& heroId)
        : QuestClaimedRewardEvent("complete_stage", "hero_id", heroId) {}
};

struct HeroLevelQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    explicit HeroLevelQuestClaimedRewardEvent(const std::string& heroId)
        : QuestClaimedRewardEvent("hero_level", "hero_id", heroId) {}
};

struct KillAllEnemiesQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    KillAllEnemiesQuestClaimedRewardEvent() : QuestClaimedRewardEvent("kill_all_enemies") {}
};

// Any enemy counts for this quest, so no id is sent, in contrast to the quest for one kind of
// enemy.
struct KillAnyEnemyQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    KillAnyEnemyQuestClaimedRewardEvent() : QuestClaimedRewardEvent("kill_any_enemies") {}
};

struct KillBossQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    explicit KillBossQuestClaimedRewardEvent(const std::string& bossId)
        : QuestClaimedRewardEvent("kill_boss", "boss_id", bossId) {}
};

struct KillEnemyQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    explicit KillEnemyQuestClaimedRewardEvent(const std::string& enemyId)
        : QuestClaimedRewardEvent("kill_enemy", "enemy_id", enemyId) {}
};

struct MetaUpgradeQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    MetaUpgradeQuestClaimedRewardEvent() : QuestClaimedRewardEvent("meta_upgrade") {}
};

struct UpgradeAllAbilitiesQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    UpgradeAllAbilitiesQuestClaimedRewardEvent() : QuestClaimedRewardEvent("upgrade_all_abilities") {}
};

} // namespace dravelund
