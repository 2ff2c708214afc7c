/*
 * Holds the content model of hero ambitions: a registry groups ambitions by hero, an ambition has
 * a fixed number of stages, and a stage has a reward and an experience requirement. Describe binds
 * the fields, which are then read through const getters. GetReward is the one action and pays out
 * a single stage, while RewardData and the modifiers belong to the ambition as a whole.
 */
#pragma once

#include "engine/content/asset.h"
#include "meta/hero/mind_modifiers_registry.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/wallet/currency.h"

namespace dravelund {

namespace engine {
class Sprite;
}
class HeroData;

// Stages refer to rewards through this base, so a new kind of reward can be added without changing
// AmbitionStage.
class BaseAmbitionStageReward : public Asset {
public:
    // Grants it.
    virtual void GetReward() const = 0;
};

class CurrencyAmbitionStageReward : public BaseAmbitionStageReward {
public:
    void Describe(Fields& fields) override;
    void GetReward() const override;

    CurrencyEnum Currency() const { return _currency; }
    int Amount() const { return _amount; }

private:
    CurrencyEnum _currency = CurrencyEnum::Gold;
    // Starts below the minimum of 1 that Describe sets, so content has to give an amount.
    int _amount = 0;
};

class AmbitionStage {
public:
    void Describe(Fields& fields);

    const AssetRef<BaseAmbitionStageReward>& Reward() const { return _reward; }
    const AssetRef<Sprite>& Icon() const { return _icon; }
    const LocalizationKey& TitleKey() const { return _titleKey; }
    float ExperienceRequirement() const { return _experienceRequirement; }

private:
    AssetRef<BaseAmbitionStageReward> _reward;
    AssetRef<Sprite> _icon;
    LocalizationKey _titleKey;
    float _experienceRequirement = 0; // This stage's own share.
};

// How an ambition's modifiers are shown.
class RewardData {
public:
    void Describe(Fields& fields);

    const AssetRef<Sprite>& Icon() const { return _icon; }
    const LocalizationKey& Title() const { return _titleKey; }
    const LocalizationKey& Description() const { return _descriptionKey; }

private:
    AssetRef<Sprite> _icon;
    LocalizationKey _titleKey;
    LocalizationKey _descriptionKey;
};

// Once its three stages are claimed, its modifiers hold in every run.
class AmbitionSo : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::array<AmbitionStage, StagesPerAmbition>& Stages() const { return _stages; }
    const LocalizationKey& Title() const { return _titleKey; }
    // Only an icon and texts; the effect itself is in Modifiers.
    const RewardData& Reward() const { return _reward; }
    const MindModifiers& Modifiers() const { return _modifiers; }
    bool WorksOnAllHeroes() const { return _worksOnAllHeroes; }

private:
    // The array fixes the number of stages at compile time, so Describe needs no check on their
    // count.
    std::array<AmbitionStage, StagesPerAmbition> _stages;
    LocalizationKey _titleKey;
    RewardData _reward;
    MindModifiers _modifiers;
    // GetHeroAmbitions does not look at this: it returns the ambition only for the hero whose
    // group lists it.
    bool _worksOnAllHeroes = false;
};

class AmbitionsRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    // In order; none for an unknown hero.
    std::vector<AssetRef<AmbitionSo>> GetHeroAmbitions(const HeroData& hero) const;

private:
    class HeroAmbitionsGroup {
    public:
        void Describe(Fields& fields);

        const AssetRef<HeroData>& Hero() const { return _hero; }
        const std::vector<AssetRef<AmbitionSo>>& Ambitions() const { return _ambitions; }

    private:
        AssetRef<HeroData> _hero;
        std::vector<AssetRef<AmbitionSo>> _ambitions;
    };

    // Order matters if a hero has two groups, as the lookup stops at the first.
    std::vector<HeroAmbitionsGroup> _heroAmbitions;
};

} // namespace dravelund
