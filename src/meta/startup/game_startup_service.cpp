/*
 * Holds the scenario, hero, skin and heat that the next run starts with, and tells listeners when
 * they change. Setting a hero or skin also writes it to the save, and setting a hero goes on to
 * pick a scenario. A try run swaps the choice without events, and RevertTryMode puts the earlier
 * one back.
 */
#include "meta/startup/game_startup_service.h"

#include "engine/base/per_application.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/descent/descent_game_mode_service.h"
#include "meta/descent/heat_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"

namespace dravelund {

GameStartupService::GameStartupService(const dravelund::StatUpgradesPack& statUpgrades, IStorageService& storage,
                                       const ScenariosRegistry& scenarios, const DescentGameModeService& descent,
                                       const IHeatService& heat)
    : _statUpgradesPack(statUpgrades), _storage(storage), _scenarios(scenarios), _descent(descent), _heat(heat) {
    // Each construction replaces the service that Instance gives.
    PerApplication<Ref<GameStartupService>>() = this;
}

Ref<IGameStartupService> GameStartupService::Instance() {
    return PerApplication<Ref<GameStartupService>>();
}

void GameStartupService::SetRunScenario(AssetRef<dravelund::RunScenario> scenario) {
    _choice.Scenario = scenario;
    ChangedEvent.Raise();
}

void GameStartupService::SetHeatConfiguration(dravelund::HeatConfiguration configuration) {
    _heatConfiguration = std::move(configuration);
    ChangedEvent.Raise();
}

void GameStartupService::SetHero(HeroData& hero) {
    // Set before ChooseScenarioFor, whose setters raise ChangedEvent, so that listeners already
    // find the new hero. A hero sent to the descent raises that event three times: for the
    // scenario, for the heat and here.
    _choice.Hero = hero;
    _storage.HeroesProvider().SetSelectedHeroId(hero.CharacterId());
    _storage.SaveAll();
    ChooseScenarioFor(hero);
    ChangedEvent.Raise();
    HeroChangedEvent.Raise();
}

void GameStartupService::SetHeroSkin(SkinData& skin) {
    _choice.Skin = skin;
    _storage.HeroesProvider().SetSelectedSkin(skin.SkinId());
    _storage.SaveAll();
    ChangedEvent.Raise();
    SkinChangedEvent.Raise();
}

void GameStartupService::SetTryScenario(dravelund::RunScenario& scenario, HeroData& hero, SkinData& skin,
                                        MindModifiers modifiers) {
    _isTryMode = true;
    // Kept before the choice is overwritten, as RevertTryMode restores from these three.
    _beforeTryScenario = _choice.Scenario;
    _beforeTryHero = _choice.Hero;
    _beforeTrySkin = _choice.Skin;
    _choice = {scenario, hero, skin};
    _extraMindModifiers = std::move(modifiers);
}

void GameStartupService::RevertTryMode() {
    // Without this check, a call outside a try would overwrite the present choice with the stored
    // one, which is empty if no try was ever made.
    if (!_isTryMode) return;
    _isTryMode = false;
    _choice = {_beforeTryScenario, _beforeTryHero, _beforeTrySkin};
    _extraMindModifiers.clear();
}

AssetRef<RunScenario> GameStartupService::TryGetHeroStoryScenario(const HeroData& hero) const {
    // Compares addresses, so another asset with the same CharacterId does not match.
    for (const auto& [entry, scenario] : _scenarios.HeroToStoryScenarioRule())
        if (entry.Get() == &hero) return scenario;
    return nullptr;
}

AssetRef<RunScenario> GameStartupService::TryGetHeroStoryScenario(const std::string& heroId) const {
    for (const auto& [hero, scenario] : _scenarios.HeroToStoryScenarioRule())
        if (hero->CharacterId() == heroId) return scenario;
    return nullptr;
}

AssetRef<RunScenario> GameStartupService::GetInfinityScenario() const {
    return _scenarios.InfinityGameScenario();
}

bool GameStartupService::IsImmortalChestRun() const {
    // False while no scenario is chosen. A try scenario counts, as it stands in the same choice.
    return _choice.Scenario && _choice.Scenario->GameMode() == GameModeEnum::ImmortalChest;
}

void GameStartupService::ChooseScenarioFor(const HeroData& hero) {
    const HeroesProvider& heroes = _storage.HeroesProvider();
    const auto story = TryGetHeroStoryScenario(hero);
    // The present scenario stays for a hero without a story or without saved data.
    if (!story || !heroes.HeroDataExists(hero.CharacterId())) return;
    // With 5 stages, 4 completed still give the story and 5 lead to the descent.
    if (heroes.GetHeroData(hero.CharacterId())->StoryModeData.CompletedStageNumber < story->StagesCount())
        return SetRunScenario(story);
    // Listeners called from here still see the earlier heat; both are in place at the event that
    // SetHeatConfiguration raises.
    SetRunScenario(_descent.GetSelectedWorld().RunScenario());
    SetHeatConfiguration(_heat.GetHeatConfiguration(_descent.GetSelectedWorldIdx()));
}

} // namespace dravelund
