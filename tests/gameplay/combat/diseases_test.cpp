/*
 * Checks how diseases reach the hero, first in a small world with only the disease module and then
 * on a stage with its screen effects. The stub service deals nothing, so in the small world a
 * disease comes only from an ApplyDiseaseEvent that the test sets itself. The module handles that
 * event when frames run, and must do so just once.
 */
#include "core/ecs/world_provider.h"
#include "engine/content/content.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/diseases/decease_module.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/vfx/interface_effects.h"
#include "meta/diseases/decease_service.h"
#include "support/ecs_test.h"
#include "support/stage_test.h"
#include "ui/run/hud/hud_panels.h"

namespace dravelund {
namespace {

// The module asks only for a hero's diseases, and a run is dealt none.
class NoDeceases : public IDeceaseService {
    int MaxHeroDeceases() const override { return 0; }
    float StartGameDelay() const override { return 0; }
    const Diseases& AllDiseases() const override { return _none; }
    const std::vector<AssetRef<TreatData>>& Treats() const override { return _treats; }
    bool TryTreat(const HeroData&, const TreatData&, const BaseDisease&) override { return false; }
    void StartGame() override {}
    void WinGame() override {}
    Diseases ForceGetDeceases(const HeroData&) const override { return {}; }
    void AddSelectedGameDisease(const HeroData&, BaseDisease&) override {}

    // Diseases is here the service's collection, not the fixture of that name below. AllDiseases
    // and Treats return references, so these empty lists have to live as members.
    Diseases _none;
    std::vector<AssetRef<TreatData>> _treats;
};

class Diseases : public EcsTest {
protected:
    Diseases() {
        // The lambdas hold the module by reference, so they can be used only while this
        // constructor runs.
        const DeceaseModuleInjector module(_service, *Content::Load<DeceaseConfiguration>("diseases/registry"));
        StartGameWorld([&](SystemList& systems) { AddModule(systems, module); },
                       [&](SystemList& systems) { AddModuleEvents(systems, module); });
        Hero.Get<PlayerTag>();
        Hero.Set(CharacterIdComponent{"orphan"});
        Hero.Set(SpeedComponent(3));
    }

    static AssetRef<BaseDisease> Disease(const std::string& name) {
        return Content::Load<BaseDisease>("diseases/diseases/" + name);
    }

    NoDeceases _service;
    const Entity Hero = NewEntityAt({});
};

TEST_F(Diseases, EachHeroEntityIsAskedOnceAndARunDealsNone) {
    // It has the player's tag but no CharacterIdComponent, so it must be passed over without
    // getting HasDiseasesTag.
    const Entity nameless = NewEntityAt({});
    nameless.Get<PlayerTag>();
    RunFrames(2);
    EXPECT_TRUE(Hero.Has<HasDiseasesTag>());
    EXPECT_FALSE(nameless.Has<HasDiseasesTag>());
    EXPECT_FALSE(Hero.Has<ApplyDiseaseEvent>());
    EXPECT_EQ(Hero.Get<SpeedComponent>().GetRawValue(), 3);
}

TEST_F(Diseases, DiseasesHandedInApplyInOrderAndTwiceWhenListedTwice) {
    Hero.Set(ApplyDiseaseEvent{{Disease("lameness"), Disease("madness"), Disease("lameness")}});
    RunFrames(1);
    // Each lameness takes 20 percent of the base speed of 3, so two leave 1.8; compounding would
    // give 1.92. The same check two frames later shows that they aren't applied again.
    EXPECT_NEAR(Hero.Get<SpeedComponent>().GetRawValue(), 3 - 2 * 0.2f * 3, 1e-5);
    RunFrames(2);
    EXPECT_FALSE(Hero.Has<ApplyDiseaseEvent>());
    EXPECT_NEAR(Hero.Get<SpeedComponent>().GetRawValue(), 3 - 2 * 0.2f * 3, 1e-5);
}

using DiseasesOnScreen = StageTest;

TEST_F(DiseasesOnScreen, BlindnessDarkensTheEdgesOverFiveSecondsAndDementiaJumblesTheLabels) {
    StartStage();
    RunSeconds(1);
    const auto disease = [](const std::string& name) {
        return Content::Load<BaseDisease>("diseases/diseases/" + name);
    };
    WorldProvider::Hero().Set(ApplyDiseaseEvent{{disease("blindness"), disease("dementia")}});
    // Halfway through the five seconds the power must lie clearly between 0 and its final 0.5. The
    // reference taken below stays bound to the vignette, so the later check sees its new power.
    RunSeconds(2.5);
    const VignetteController& vignette = GameplayGuiManager::GetInstance().BlackVignette();
    EXPECT_GT(vignette.Power, 0.1f);
    EXPECT_LT(vignette.Power, 0.4f);
    RunSeconds(3);
    EXPECT_FLOAT_EQ(vignette.Power, 0.5f) << "upright, and it stays at its full strength";
    EXPECT_TRUE(TextMixController::GetInstance().MixEnabled.Value());
}

} // namespace
} // namespace dravelund
