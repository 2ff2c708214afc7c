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

class BaseAmbitionStageReward : public Asset {
public:
    // Grants it.
    virtual void GetReward() const = 0;
};

class CurrencyAmbitionStageReward : public BaseAmbitionStageReward {
public:
    void Describe(Fields& fields) override;
    void GetReward() const override;

    CurrencyEnum Currency = CurrencyEnum::Gold;
    int Amount = 0;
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
struct RewardData {
    void Describe(Fields& fields);

    AssetRef<Sprite> Icon;
    LocalizationKey Title;
    LocalizationKey Description;
};

// Once its three stages are claimed, its modifiers hold in every run.
class AmbitionSo : public Asset {
public:
    void Describe(Fields& fields) override;

    std::array<AmbitionStage, StagesPerAmbition> Stages;
    LocalizationKey Title;
    RewardData Reward;
    MindModifiers Modifiers;
    bool WorksOnAllHeroes() const { return _worksOnAllHeroes; }

private:
    bool _worksOnAllHeroes = false;
};

class AmbitionsRegistry : public Asset {
public:
    void Describe(Fields& fields) override;

    // In order; none for an unknown hero.
    std::vector<AssetRef<AmbitionSo>> GetHeroAmbitions(const HeroData& hero) const;

private:
    struct HeroAmbitionsGroup {
        void Describe(Fields& fields);

        AssetRef<HeroData> Hero;
        std::vector<AssetRef<AmbitionSo>> Ambitions;
    };

    std::vector<HeroAmbitionsGroup> _heroAmbitions;
};

} // namespace dravelund
