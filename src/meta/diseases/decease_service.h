#pragma once

#include "gameplay/combat/diseases/hero_diseases.h"
#include "meta/diseases/decease_configuration.h"

namespace dravelund {

class HeroData;
class IGameStartupService;
class IStorageService;

// Deals diseases to heroes, and records those that the player accepts. Every change is saved.
class IDeceaseService : public IHeroDiseases {
public:
    virtual int MaxHeroDeceases() const = 0;
    virtual float StartGameDelay() const = 0;
    virtual const Diseases& AllDiseases() const = 0;
    virtual const std::vector<AssetRef<TreatData>>& Treats() const = 0;

    // Diseases are kept out of runs: these and `GetGameDeceases` are empty whatever a hero carries.
    Diseases GetHeroDiseases(const HeroData&) const { return {}; }
    Diseases GetHeroDiseases(const std::string& /*heroId*/) const override { return {}; }

    // Charges nothing.
    virtual bool TryTreat(const HeroData& hero, const TreatData& treat, const BaseDisease& disease) = 0;
    // These two bracket a descent, and ignore other runs.
    virtual void StartGame() = 0;
    virtual void WinGame() = 0;
    Diseases GetGameDeceases() const { return {}; }
    // The cards to choose from, which may repeat. It changes nothing.
    virtual Diseases ForceGetDeceases(const HeroData& hero) const = 0;
    virtual void AddSelectedGameDisease(const HeroData& hero, BaseDisease& disease) = 0;
};

class DeceaseService : public IDeceaseService {
public:
    DeceaseService(const DeceaseConfiguration& configuration, IStorageService& storage,
                   const IGameStartupService& startup)
        : _configuration(configuration), _storage(storage), _startup(startup) {}

    int MaxHeroDeceases() const override { return _configuration.MaxHeroDeceases; }
    float StartGameDelay() const override { return _configuration.StartGameDelay; }
    const Diseases& AllDiseases() const override { return _configuration.AllDiseases; }
    const std::vector<AssetRef<TreatData>>& Treats() const override { return _configuration.Treats; }

    bool TryTreat(const HeroData& hero, const TreatData& treat, const BaseDisease& disease) override;
    void StartGame() override;
    void WinGame() override;
    Diseases ForceGetDeceases(const HeroData& hero) const override;
    void AddSelectedGameDisease(const HeroData& hero, BaseDisease& disease) override;
    void AddSelectedGameDisease(const HeroData& hero, const Diseases& diseases);
    void RemoveDisease(const HeroData& hero, const BaseDisease& disease);

private:
    bool IsDescent() const;

    const DeceaseConfiguration& _configuration;
    IStorageService& _storage;
    const IGameStartupService& _startup;
};

} // namespace dravelund
