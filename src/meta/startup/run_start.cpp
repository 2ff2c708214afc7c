/*
 * Answers the run's questions by forwarding to the start-up, the mind service and the descent
 * service, and keeps no state of its own. Each call reads the current choice, so a hero set
 * through SetHero is the one that HeroPower and ApplyMind use next.
 */
#include "meta/startup/run_start.h"

#include "meta/descent/descent_game_mode_service.h"
#include "meta/hero/mind_service.h"
#include "meta/startup/game_startup_service.h"

namespace dravelund {

AssetRef<RunScenario> RunStart::RunScenario() const {
    return _startup.RunScenario();
}

AssetRef<HeroData> RunStart::Hero() const {
    return _startup.Hero();
}

AssetRef<SkinData> RunStart::HeroSkin() const {
    return _startup.HeroSkin();
}

bool RunStart::IsTryMode() const {
    return _startup.IsTryMode();
}

const StatUpgradesPack& RunStart::StatUpgradesPack() const {
    return _startup.StatUpgradesPack();
}

std::optional<int> RunStart::HeroPower() const {
    // The hero is dereferenced unchecked, so one must be chosen before this is called.
    HeroData& hero = *_startup.Hero();
    if (!_minds.MindExists(hero)) return std::nullopt;
    return _minds.GetHeroMind(hero).CalculateHeroPower();
}

void RunStart::ApplyMind(Entity hero, const HeroGiftRun& gifts) const {
    // A hero without a mind gets no modifiers at all, not even the extra ones of try mode.
    if (!_minds.MindExists(*_startup.Hero())) return;
    for (const auto modifier : _minds.GetUnlockedAndRelevantModifiersFor(*_startup.Hero()))
        modifier->Apply(hero, gifts);
    if (!_startup.IsTryMode()) return;
    for (const auto modifier : _startup.ExtraMindModifiers())
        modifier->Apply(hero, gifts);
}

const DescentWorldConfig& RunStart::DescentWorld() const {
    return _descent.GetSelectedWorld();
}

bool RunStart::IsHighScoreWorld() const {
    return _descent.IsHighScoreWorld();
}

std::optional<int> RunStart::HeatLevel() const {
    // No heat configuration gives nullopt, which stays distinct from a configured level of 0.
    const auto& heat = _startup.HeatConfiguration();
    return heat ? std::optional(heat->HeatLevel()) : std::nullopt;
}

void RunStart::ApplyHeat() const {
    if (const auto& heat = _startup.HeatConfiguration()) heat->Apply();
}

void RunStart::SetHero(HeroData& hero) {
    _startup.SetHero(hero);
}

void RunStart::SetHeroSkin(SkinData& skin) {
    _startup.SetHeroSkin(skin);
}

} // namespace dravelund
