/*
 * Declares the adapter through which a run reads its starting choices and can change the hero and
 * skin. It owns none of the three services, so they must outlive it.
 */
#pragma once

#include "scenario/run_start.h"

namespace dravelund {

class DescentGameModeService;
class IGameStartupService;
class IMindService;

// The run's view of what the game between runs chose for it: the start-up's choice, the hero's mind and the descent.
class RunStart final : public IRunStart {
public:
    RunStart(IGameStartupService& startup, IMindService& minds, const DescentGameModeService& descent)
        : _startup(startup), _minds(minds), _descent(descent) {}

    // The type needs its namespace here because the method of the same name hides it inside the
    // class.
    AssetRef<dravelund::RunScenario> RunScenario() const override;
    AssetRef<HeroData> Hero() const override;
    AssetRef<SkinData> HeroSkin() const override;
    bool IsTryMode() const override;
    const dravelund::StatUpgradesPack& StatUpgradesPack() const override;

    std::optional<int> HeroPower() const override;
    void ApplyMind(Entity hero, const HeroGiftRun& gifts) const override;

    const DescentWorldConfig& DescentWorld() const override;
    bool IsHighScoreWorld() const override;
    std::optional<int> HeatLevel() const override;
    void ApplyHeat() const override;

    void SetHero(HeroData& hero) override;
    void SetHeroSkin(SkinData& skin) override;

private:
    IGameStartupService& _startup;
    IMindService& _minds;
    // Const, as the run only reads the descent, while SetHero and SetHeroSkin write to the
    // start-up.
    const DescentGameModeService& _descent;
};

} // namespace dravelund
