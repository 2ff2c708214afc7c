#pragma once

#include "core/events/notification.h"
#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "shell/localisation/localization_key.h"

// The toasts of achievements reached in a run. Each kind has a view of its own; the statistics keep the same records
// for the result screen.
namespace dravelund {

// Only its kinds are made.
class BaseAchievementNotification : public INotification {
public:
    explicit BaseAchievementNotification(LocalizationKey description) : _description(std::move(description)) {}
    ~BaseAchievementNotification() override = 0;

    // Shown without arguments, in the language of the moment.
    const LocalizationKey& Description() const { return _description; }

private:
    LocalizationKey _description;
};

inline BaseAchievementNotification::~BaseAchievementNotification() = default;

class AbilityLevelAchievementNotification : public BaseAchievementNotification {
public:
    using BaseAchievementNotification::BaseAchievementNotification;
};

class CompletedStageAchievementNotification : public BaseAchievementNotification {
public:
    using BaseAchievementNotification::BaseAchievementNotification;
};

class HeroLevelAchievementNotification : public BaseAchievementNotification {
public:
    using BaseAchievementNotification::BaseAchievementNotification;
};

class KillAllEnemiesAchievementNotification : public BaseAchievementNotification {
public:
    using BaseAchievementNotification::BaseAchievementNotification;
};

class KillAnyEnemyAchievementNotification : public BaseAchievementNotification {
public:
    using BaseAchievementNotification::BaseAchievementNotification;
};

class KillBossAchievementNotification : public BaseAchievementNotification {
public:
    using BaseAchievementNotification::BaseAchievementNotification;
};

class KillEnemyAchievementNotification : public BaseAchievementNotification {
public:
    KillEnemyAchievementNotification(LocalizationKey description, AssetRef<Sprite> enemyIcon)
        : BaseAchievementNotification(std::move(description)), EnemyIcon(enemyIcon) {}

    AssetRef<Sprite> EnemyIcon;
};

// Made in the main menu, when a soul upgrade passes a threshold.
class MetaUpgradeAchievementNotification : public BaseAchievementNotification {
public:
    using BaseAchievementNotification::BaseAchievementNotification;
};

class UpgradeAllAbilitiesAchievementNotification : public BaseAchievementNotification {
public:
    using BaseAchievementNotification::BaseAchievementNotification;
};

} // namespace dravelund
