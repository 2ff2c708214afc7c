/*
 * Reports claimed quest rewards under one shared event name, with the kind of quest as a property.
 * QuestClaimedRewardEvent holds the name and builds the property list, while its subclasses only
 * pick the kind and, where there is one, an id with its key. The routing table is keyed by the
 * exact class, so a new kind needs a subclass here and also a place in the quest row of
 * routing_table.cpp, although the event name stays the same.
 */
#pragma once

#include "commerce/monetisation/analytics/analytics_constants.h"
#include "commerce/monetisation/analytics/base_analytics_event.h"

namespace dravelund {

// The player has collected a quest's reward. There is a class for each kind of quest.
class QuestClaimedRewardEvent : public BaseAnalyticsEvent {
protected:
    // For kinds that have no id to give. The constructor is protected, so outside code has to go
    // through a subclass and cannot put in a quest name of its own.
    explicit QuestClaimedRewardEvent(const char* quest)
        : BaseAnalyticsEvent(EventName, {{AnalyticsConstants::QuestEventsConstants::QuestName, quest}}) {}
    // The key says what sort of id follows: a boss quest with the id "ogre" sends KillBoss as
    // QuestName and "ogre" under BossId.
    QuestClaimedRewardEvent(const char* quest, const char* key, const std::string& id)
        : BaseAnalyticsEvent(EventName, {{AnalyticsConstants::QuestEventsConstants::QuestName, quest}, {key, id}}) {}

private:
    // Has to be static, because it is used as an argument to the base constructor, before any
    // member of the object would be initialised.
    static constexpr const char* EventName = AnalyticsConstants::QuestEventsConstants::QuestClaimedReward;
};

struct AbilityLevelClaimedRewardEvent : QuestClaimedRewardEvent {
    explicit AbilityLevelClaimedRewardEvent(const std::string& abilityId)
        : QuestClaimedRewardEvent(AnalyticsConstants::QuestEventsConstants::AbilityLevel,
                                  AnalyticsConstants::QuestEventsConstants::AbilityId, abilityId) {}
};

struct CompleteStageQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    // Sends the same hero key as HeroLevelQuestClaimedRewardEvent, so QuestName is what tells the
    // two apart.
    explicit CompleteStageQuestClaimedRewardEvent(const std::string& heroId)
        : QuestClaimedRewardEvent(AnalyticsConstants::QuestEventsConstants::CompleteStage,
                                  AnalyticsConstants::HeroIdPropertyName, heroId) {}
};

struct HeroLevelQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    explicit HeroLevelQuestClaimedRewardEvent(const std::string& heroId)
        : QuestClaimedRewardEvent(AnalyticsConstants::QuestEventsConstants::HeroLevel,
                                  AnalyticsConstants::HeroIdPropertyName, heroId) {}
};

struct KillAllEnemiesQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    KillAllEnemiesQuestClaimedRewardEvent()
        : QuestClaimedRewardEvent(AnalyticsConstants::QuestEventsConstants::KillAllEnemies) {}
};

struct KillAnyEnemyQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    KillAnyEnemyQuestClaimedRewardEvent()
        : QuestClaimedRewardEvent(AnalyticsConstants::QuestEventsConstants::KillAnyEnemy) {}
};

struct KillBossQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    // Bosses and enemies have separate keys, so a search by EnemyId does not find boss quests.
    explicit KillBossQuestClaimedRewardEvent(const std::string& bossId)
        : QuestClaimedRewardEvent(AnalyticsConstants::QuestEventsConstants::KillBoss,
                                  AnalyticsConstants::QuestEventsConstants::BossId, bossId) {}
};

struct KillEnemyQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    explicit KillEnemyQuestClaimedRewardEvent(const std::string& enemyId)
        : QuestClaimedRewardEvent(AnalyticsConstants::QuestEventsConstants::KillEnemy,
                                  AnalyticsConstants::QuestEventsConstants::EnemyId, enemyId) {}
};

struct MetaUpgradeQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    // Sends the kind alone; which upgrade met the quest is not reported.
    MetaUpgradeQuestClaimedRewardEvent()
        : QuestClaimedRewardEvent(AnalyticsConstants::QuestEventsConstants::MetaUpgrade) {}
};

struct UpgradeAllAbilitiesQuestClaimedRewardEvent : QuestClaimedRewardEvent {
    UpgradeAllAbilitiesQuestClaimedRewardEvent()
        : QuestClaimedRewardEvent(AnalyticsConstants::QuestEventsConstants::UpgradeAllAbilities) {}
};

} // namespace dravelund
