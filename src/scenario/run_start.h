#pragma once

#include "engine/ecs/entity.h"
#include "ledger/run_hero.h"

#include <optional>

namespace dravelund {

class DescentWorldConfig;
struct HeroGiftRun;
class RunScenario;
class SkinData;
class StatUpgradesPack;

// What a run is started with, as the game between runs chose it. The run reads it here and nowhere else; a rule of the
// run may choose the hero itself (the tutorial does), and that choice is kept for the runs to come.
class IRunStart : public IRunHero {
public:
    // Each is empty until something chooses it. A rule may already have pointed the scenario at the next run's: the
    // present stage's own is on the scenario entity.
    virtual AssetRef<dravelund::RunScenario> RunScenario() const = 0;
    virtual AssetRef<SkinData> HeroSkin() const = 0;
    virtual const dravelund::StatUpgradesPack& StatUpgradesPack() const = 0;

    // The hero's power from their mind; empty for a hero without one.
    virtual std::optional<int> HeroPower() const = 0;
    // Gives the spawned hero what their mind holds and, in a try run, the borrowed thoughts.
    virtual void ApplyMind(Entity hero, const HeroGiftRun& gifts) const = 0;

    // The world of the descent that is chosen, and its heat: empty, and nothing to add, until a descent is chosen.
    virtual const DescentWorldConfig& DescentWorld() const = 0;
    virtual bool IsHighScoreWorld() const = 0;
    virtual std::optional<int> HeatLevel() const = 0;
    // Adds the heat's modifiers to the present run's scenario entity.
    virtual void ApplyHeat() const = 0;

    virtual void SetHero(HeroData& hero) = 0;
    virtual void SetHeroSkin(SkinData& skin) = 0;
};

} // namespace dravelund
