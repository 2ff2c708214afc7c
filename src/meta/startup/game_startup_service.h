#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "gameplay/combat/world/ground_sources.h"
#include "meta/descent/heat_configuration.h"
#include "meta/hero/mind_modifiers_registry.h"

#include <optional>

namespace dravelund {

class DescentGameModeService;
class HeroData;
class IHeatService;
class IStorageService;
class RunScenario;
class ScenariosRegistry;
class SkinData;
class StatUpgradesPack;

// What the next run starts with.
class IGameStartupService : public IGroundStartup {
public:
    Event<> ChangedEvent, HeroChangedEvent, SkinChangedEvent;

    // Each is empty until something sets it.
    virtual AssetRef<dravelund::RunScenario> RunScenario() const = 0;
    virtual AssetRef<HeroData> Hero() const = 0;
    virtual AssetRef<SkinData> HeroSkin() const = 0;
    virtual const MindModifiers& ExtraMindModifiers() const = 0;
    virtual const dravelund::StatUpgradesPack& StatUpgradesPack() const = 0;
    virtual const std::optional<dravelund::HeatConfiguration>& HeatConfiguration() const = 0;
    virtual bool IsTryMode() const = 0;

    virtual void SetRunScenario(AssetRef<dravelund::RunScenario> scenario) = 0;
    virtual void SetHeatConfiguration(dravelund::HeatConfiguration configuration) = 0;
    // A try run borrows a hero. Neither of these saves or raises anything.
    virtual void SetTryScenario(dravelund::RunScenario& scenario, HeroData& hero, SkinData& skin,
                                MindModifiers modifiers) = 0;
    virtual void RevertTryMode() = 0;
    // Saves the choice, and picks the hero's story or, once that is complete, the chosen world of the descent.
    virtual void SetHero(HeroData& hero) = 0;
    virtual void SetHeroSkin(SkinData& skin) = 0;

    // Empty for a hero without one. The first looks the hero's asset up, the second the first entry of that id.
    virtual AssetRef<dravelund::RunScenario> TryGetHeroStoryScenario(const HeroData& hero) const = 0;
    virtual AssetRef<dravelund::RunScenario> TryGetHeroStoryScenario(const std::string& heroId) const = 0;
    virtual AssetRef<dravelund::RunScenario> GetInfinityScenario() const = 0;
};

class GameStartupService : public IGameStartupService, public Owner {
public:
    GameStartupService(const dravelund::StatUpgradesPack& statUpgrades, IStorageService& storage,
                       const ScenariosRegistry& scenarios, const DescentGameModeService& descent,
                       const IHeatService& heat);

    // The last one made, for scenario rules and shop products that are not built with the services.
    static Ref<IGameStartupService> Instance();

    AssetRef<dravelund::RunScenario> RunScenario() const override { return _choice.Scenario; }
    AssetRef<HeroData> Hero() const override { return _choice.Hero; }
    AssetRef<SkinData> HeroSkin() const override { return _choice.Skin; }
    const MindModifiers& ExtraMindModifiers() const override { return _extraMindModifiers; }
    const dravelund::StatUpgradesPack& StatUpgradesPack() const override { return _statUpgradesPack; }
    const std::optional<dravelund::HeatConfiguration>& HeatConfiguration() const override { return _heatConfiguration; }
    bool IsTryMode() const override { return _isTryMode; }

    void SetRunScenario(AssetRef<dravelund::RunScenario> scenario) override;
    void SetHeatConfiguration(dravelund::HeatConfiguration configuration) override;
    void SetTryScenario(dravelund::RunScenario& scenario, HeroData& hero, SkinData& skin,
                        MindModifiers modifiers) override;
    void RevertTryMode() override;
    void SetHero(HeroData& hero) override;
    void SetHeroSkin(SkinData& skin) override;

    AssetRef<dravelund::RunScenario> TryGetHeroStoryScenario(const HeroData& hero) const override;
    AssetRef<dravelund::RunScenario> TryGetHeroStoryScenario(const std::string& heroId) const override;
    AssetRef<dravelund::RunScenario> GetInfinityScenario() const override;

    bool IsImmortalChestRun() const override;

private:
    struct Choice {
        AssetRef<dravelund::RunScenario> Scenario;
        AssetRef<HeroData> Hero;
        AssetRef<SkinData> Skin;
    };

    void ChooseScenarioFor(const HeroData& hero);

    Choice _choice;
    const dravelund::StatUpgradesPack& _statUpgradesPack;
    std::optional<dravelund::HeatConfiguration> _heatConfiguration;
    bool _isTryMode = false;
    // What was chosen when the present try began.
    AssetRef<dravelund::RunScenario> _beforeTryScenario;
    AssetRef<HeroData> _beforeTryHero;
    AssetRef<SkinData> _beforeTrySkin;
    MindModifiers _extraMindModifiers;
    IStorageService& _storage;
    const ScenariosRegistry& _scenarios;
    const DescentGameModeService& _descent;
    const IHeatService& _heat;
};

} // namespace dravelund
