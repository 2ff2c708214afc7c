/*
 * Starts a stage before and after the four upgrades are bought and compares the hero's dash,
 * level-up options and lives. Each reading is a copy of plain numbers, so the first can still be
 * compared after the second start. The run then moves on a stage and is read again, to show that
 * the values carry over.
 */
#include "core/ecs/clock/rate_component.h"
#include "gameplay/abilities/charges/charge_components.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/offer_components.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/storage_service.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

struct HeroAtStart {
    int DashCharges = 0;
    float DashRecharge = 0;
    int LevelUpOptions = 0;
    int Lives = 0;
};

class BoughtRunUpgrades : public StageTest {
protected:
    static HeroAtStart Read() {
        // The charges and their rate sit on a tracker entity that the dash component points at,
        // not on the hero.
        const Entity charges = Hero().Get<DashAbilityComponent>().DashChargesTracker;
        return {charges.Get<ChargesComponent>().MaxCharges, charges.Get<RateComponent>().Rate,
                Hero().Get<LevelUpConfigurationComponent>().LevelUpOptionsCount, Hero().Get<LivesComponent>().Lives};
    }

    HeroAtStart Spawn() {
        StartStage("", "rules: {initRules: [scenarios/registry/story_offers]}");
        // Read asks the hero for components straight away, so the hero must have been set up
        // first.
        RunUntil([] { return Hero().Has<LevelUpConfigurationComponent>(); });
        RunSeconds(0.3);
        return Read();
    }

    // Bought between two runs, as on the soul screen.
    static void Buy(bool bought) {
        PurchasableUpgradesProvider& upgrades = StorageService::Instance().PurchasableUpgrades();
        upgrades.SetSecondDashCharge(bought);
        upgrades.SetDashCooldownReduction(bought);
        upgrades.SetAdditionalLevelUpOption(bought);
        upgrades.SetExtraLife(bought);
    }
};

// What the soul screen sells is in every stage of the run; the life, once for the whole run.
TEST_F(BoughtRunUpgrades, EachOneTakesEffectAsTheHeroSpawns) {
    const HeroAtStart plain = Spawn();
    Buy(true);
    const HeroAtStart bought = Spawn();
    EXPECT_EQ(bought.DashCharges, plain.DashCharges + 1);
    // The reduction multiplies the rate: a plain 4 would become 3.
    EXPECT_FLOAT_EQ(bought.DashRecharge, plain.DashRecharge * 0.75f);
    EXPECT_EQ(bought.LevelUpOptions, plain.LevelUpOptions + 1);
    EXPECT_EQ(bought.Lives, plain.Lives + 1);

    GoToNextStage();
    RunUntil([] { return Hero().Has<LevelUpConfigurationComponent>(); });
    RunSeconds(0.3);
    const HeroAtStart later = Read();
    EXPECT_EQ(later.DashCharges, bought.DashCharges);
    EXPECT_FLOAT_EQ(later.DashRecharge, bought.DashRecharge);
    EXPECT_EQ(later.LevelUpOptions, bought.LevelUpOptions);
    // Equal, not one more: with 0 plain lives and 1 bought, a 2 here would mean that the life was
    // granted again.
    EXPECT_EQ(later.Lives, bought.Lives);
}

} // namespace
} // namespace dravelund
