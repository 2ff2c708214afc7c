#pragma once

#include "engine/content/asset.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {

class IStorageService;
class StatUpgradeData;

class StatsChangeStringGenerator {
public:
    // "+15%", "+2.5" or "0", as suits the stat. Throws for an unknown one.
    static std::string GetChange(float value, StatEnum statEnum);

    // Whole percents: "+15%", "-3%", "0%".
    static std::string GetCooldown(float value);
    static std::string GetExperienceGain(float value);
    static std::string GetForce(float value);
    static std::string GetVampirism(float value);
    static std::string GetCoinGain(float value);
    // Percents to a tenth: "+2.5%", "0%".
    static std::string GetCriticalHitChance(float value);
    static std::string GetRegeneration(float value);
    // Whole numbers: "+13", "-3", "0".
    static std::string GetMaxHealth(float value);
    static std::string GetProjectileCount(float value);
    static std::string GetAdditionalAbilities(float value);
    // To a tenth: "+2.5", "-0.3", "0".
    static std::string GetPickUpRange(float value);
    static std::string GetSpeed(float value);
};

// A label for each soul stat, showing what its level is worth in the stat's own format.
class StatsView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void SetStats();

private:
    // One label, the upgrade whose worth it shows, and how it writes it.
    struct Row {
        Ref<engine::Label> StatsView::* Label;
        AssetRef<StatUpgradeData> StatsView::* Stat;
        std::string (*Format)(float value);
    };
    static const Row Rows[];

    Ref<engine::Label> _maxHealth, _force, _criticalHitChance, _cooldown, _speed, _projectileCount, _vampirism,
        _regeneration, _experienceGain, _pickUpRange, _coinGain, _additionalAbilities;
    AssetRef<StatUpgradeData> _maxHealthStatUpgradeData, _forceStatUpgradeData, _criticalHitChanceStatUpgradeData,
        _cooldownStatUpgradeData, _speedStatUpgradeData, _projectileCountStatUpgradeData, _vampirismStatUpgradeData,
        _regenerationStatUpgradeData, _experienceGainStatUpgradeData, _pickUpRangeStatUpgradeData,
        _coinGainStatUpgradeData, _additionalAbilitiesUpgradeData;
    Ref<IStorageService> _storage;
};

class DamageTypeImagesSo : public Asset {
public:
    void Describe(Fields& fields) override;

    // None for physical damage.
    AssetRef<Sprite> GetDamageTypeImage(DamageTypeEnum type) const;

private:
    AssetRef<Sprite> _fireDamageImage, _bloodDamageImage, _coldDamageImage, _magicDamageImage;
};

} // namespace dravelund
