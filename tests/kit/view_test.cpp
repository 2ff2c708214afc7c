/*
 * Checks the bars, icons, orbiting parts and flashes that show an entity's state, with the same
 * fixture as the effect tests. Some views are driven through components and events on an entity,
 * others are instantiated from a template and called directly. Time is then advanced by frames or
 * seconds. Pausing the Clock while frames go on shows which views keep the run's time and which do
 * not. A Ref turns false when its object is destroyed, and many tests use that to see a view end.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/feedback/player_dash_vfx_controller.h"
#include "kit/view/buffs_view.h"
#include "kit/view/charges_view.h"
#include "kit/view/entity_factory_extensions.h"
#include "kit/view/lives_view.h"
#include "kit/view/orbiting_parts_view.h"
#include "kit/view/overlay.h"
#include "kit/view/view_events.h"
#include "shell/widgets/slider_bar_component.h"
#include "support/vfx_test.h"
#include "ui/run/effects/flash_image_transition.h"

#include <functional>

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using ViewTest = VfxTest;

TEST_F(ViewTest, TheBarAndTheLivesFollowTheHeroAndEndWithThem) {
    UseRealHero();
    const Ref<SliderBarComponent> bar = AllInScene<SliderBarComponent>().at(0);
    // The bar's own offset is taken before the hero is moved, so that subtracting it later leaves
    // the hero's movement alone.
    const Vec2 offset = bar->GetTransform().Position2D();
    PutHeroAt({4, 2});
    // A quarter of the health is taken away, so the bar's fill has to stand at 0.75.
    AddDamageEvent(Hero, {.Damage = Hero.Get<HealthComponent>().CurrentHealth / 4});
    Hero.Set(ModifyLivesEvent{3});
    RunFrames(3);
    EXPECT_THAT(bar->GetTransform().Position2D() - offset, IsAt(4, 2));
    EXPECT_FLOAT_EQ(bar->GetObject().Find("Frame/Fill")->GetComponent<Image>()->FillAmount(), 0.75f);
    EXPECT_THAT(AllInScene<LiveView>(), SizeIs(3));

    Hero.Set(ModifyLivesEvent{-2});
    RunFrames();
    EXPECT_THAT(AllInScene<LiveView>(), SizeIs(1));

    // Get adds the component when the entity has none, so this call by itself asks for the hero's
    // destruction.
    Hero.Get<DestroyEntityEvent>();
    RunFrames(2);
    EXPECT_FALSE(bar);
    EXPECT_THAT(AllInScene<LivesView>(), IsEmpty());
}

// A summon's bar rides its scene object; a massacre's follows its owner as an overlay. Either is made from the
// template that its ability names, drains on the run's clock, moves with its owner and goes when its entity's time is
// up, though the owner lives on.
TEST_F(ViewTest, ADurationBarDrainsOnTheClockOfTheRunAndGoesAtItsTime) {
    WriteContent("test/bar", "like: presentation/slider_bar\nchildren: {Marker: {}}");
    for (const bool overlay : {false, true}) {
        SCOPED_TRACE(overlay ? "overlay" : "rider");
        const Entity owner = NewEntityAt({});
        // The owner gets a real scene object, since the bar that is not an overlay needs one to
        // ride on.
        GameObject& object = *Instantiate(LoadTemplate("abilities/turret/view"));
        AddTransformComponents(owner, {}, object.GetTransform());
        AddSceneObjectRef(owner, object, true);
        const Entity holder = RequestDurationBar({.Owner = owner,
                                                  .Bar = LoadTemplate("test/bar"),
                                                  .Duration = 2,
                                                  .Offset = {0, 1.5f},
                                                  .Color = Color(0, 1, 1, 1),
                                                  .Overlay = overlay});
        RunFrames();
        const auto bars = AllInScene<SliderBarComponent>();
        // A single bar also shows that the round before has left none behind.
        ASSERT_THAT(bars, SizeIs(1));
        const Ref<SliderBarComponent>& bar = bars[0];
        EXPECT_TRUE(bar->GetObject().Find("Marker")) << "the bar of the template that was asked for";
        const Ref<Image> fill = bar->GetObject().Find("Frame/Fill")->GetComponent<Image>();
        EXPECT_EQ(fill->GetColor(), Color(0, 1, 1, 1));
        const Vec2 offset = bar->GetTransform().Position2D();
        EXPECT_GT(offset.y, 1);

        owner.Get<PositionComponent>().SetPosition({4, 2});
        RunSeconds(1);
        EXPECT_THAT(bar->GetTransform().Position2D() - offset, IsAt(4, 2));
        Clock->PauseGame();
        // The pause is longer than the one second that the bar has left. Draining on any clock but
        // the run's would have emptied it by now.
        RunSeconds(3);
        EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.03f);
        Clock->UnpauseGame();
        // Half of the two seconds remains, about 60 frames.
        EXPECT_NEAR(RunUntil([&] { return !bar; }), 60, 4);
        EXPECT_TRUE(holder.IsDead());
        EXPECT_TRUE(owner.IsAlive());
        // The owner has outlived its bar, so it is removed here and the next round starts without
        // it.
        owner.Get<DestroyEntityEvent>();
        RunFrames();
    }
}

// The times belong to the steps between the points: 0.1 seconds up to 1.2 is about 6 frames, and
// 0.05 back to 1 about 3. The scale is compared exactly, so the chain has to land on each point
// and not step over it.
TEST_F(ViewTest, AScaleChainReachesEachOfItsPointsAndTheSprite) {
    UseRealHero();
    AddScaleSplineComponent(Hero, {0, 1.2f, 1}, {0, 0.1f, 0.05f});
    const Transform& sprite = SceneObjectOf(Hero)->GetTransform();
    EXPECT_NEAR(RunUntil([&] { return sprite.LocalScale().x == 1.2f; }), 6, 1);
    EXPECT_NEAR(RunUntil([&] { return sprite.LocalScale().x == 1; }), 3, 1);
    RunFrames();
    // The finished chain has to take its component away, or it would go on holding the scale.
    EXPECT_FALSE(Hero.Has<ScaleSplineComponent>());
}

// After one of its two seconds the buff is half run down. Three paused seconds must not change
// that, and the second that is left then takes about 60 frames.
TEST_F(ViewTest, ABuffRunsDownOnTheClockOfTheRun) {
    UseRealHero();
    WriteContent("buff", "{type: BuffViewConfig, buffIcon: art/effects/markers/life}");
    Hero.Set(CreateBuffViewEvent{2, Content::Load<BuffViewConfig>("buff")});
    RunSeconds(1);
    const Ref<BuffsViewElement> buff = AllInScene<BuffsViewElement>().at(0);
    Clock->PauseGame();
    RunSeconds(3);
    EXPECT_NEAR(buff->GetObject().Find("Timer")->GetComponent<Image>()->FillAmount(), 0.5f, 0.03f);
    Clock->UnpauseGame();
    EXPECT_NEAR(RunUntil([&] { return !buff; }), 60, 4);
}

TEST_F(ViewTest, ChargesShowWhatIsInHandAndWhatIsOnItsWay) {
    const auto view = Instantiate(LoadTemplate<ChargesView>("presentation/views/charges"));
    const auto pips = [&] { return view->GetObject().GetComponentsInChildren<Image>(); };
    // One charge of three is in hand and a second is on its way for one second. Two pips are
    // expected: the third charge has none, as it is neither held nor coming.
    view->UpdateView({1, 3});
    view->OnStartChargeGain(1);
    RunSeconds(0.5);
    ASSERT_THAT(pips(), SizeIs(2));
    EXPECT_NEAR(pips()[1]->FillAmount(), 0.5f, 0.04f);

    // Together with the half second above this passes the full second, so the gain is over before
    // the new count arrives.
    RunSeconds(0.6);
    view->UpdateView({2, 3});
    ASSERT_THAT(pips(), SizeIs(2));
    EXPECT_EQ(pips()[0]->GetTransform().LocalScale().x, 1);
    // The pip that has just been gained starts small and grows to full size within the next half
    // second, while the first stays as it was.
    EXPECT_LT(pips()[1]->GetTransform().LocalScale().x, 0.5f);
    RunSeconds(0.5);
    EXPECT_EQ(pips()[1]->GetTransform().LocalScale().x, 1);
}

// Evenly spread parts cancel out, so their local positions add up to zero around the centre.
TEST_F(ViewTest, OrbitingPartsSpreadEvenlyAndTheOldestLeaveFirst) {
    const auto view = Instantiate(LoadTemplate<RageChargesView>("presentation/views/rage"));
    const GameObject& orbit = *view->GetObject().Find("Tilt/Orbit");
    view->HandleChargesCountChange(3);
    RunSeconds(1);
    Vec3 sum;
    for (const GameObject* part : orbit.Children()) {
        sum += part->GetTransform().LocalPosition();
        // A quaternion whose w is 1 or -1 stands for no rotation, so the parts stay upright
        // although the orbit that carries them is tilted.
        EXPECT_NEAR(std::abs(part->GetTransform().Rotation().w), 1, 1e-4);
    }
    EXPECT_NEAR(glm::length(sum), 0, 1e-3);

    // Children are kept in the order they were added, so the first is the oldest. Going from 3
    // charges to 1 has to remove the first two.
    const Ref<GameObject> oldest = orbit.Child(0), youngest = orbit.Child(2);
    const Vec3 firstPlace = oldest->GetTransform().LocalPosition();
    view->HandleChargesCountChange(1);
    oldest->Destroy(); // Its routines must not outlive it.
    RunSeconds(3);
    EXPECT_THAT(orbit.Children(), ElementsAre(youngest.Get()));
    // The survivor moves up to the place that the oldest had. The position is local to the orbit,
    // so the orbit's own turning does not enter into it.
    EXPECT_EQ(youngest->GetTransform().LocalPosition(), firstPlace);

    Clock->PauseGame();
    const Vec3 place = youngest->GetTransform().Position();
    RunFrames(5);
    EXPECT_EQ(youngest->GetTransform().Position(), place);
}

// The ice shield's shards and rage's embers are under way from the step that sets them off; the dark matrix's plates
// stand at the centre for that step and leave it on the next.
TEST_F(ViewTest, ANewPartSetsOutFromTheCentreOfTheOrbit) {
    // The three views name their methods differently, so each is wrapped to take a plain
    // GameObject and can stand in one table.
    const auto rage = [](GameObject& view) { view.GetComponent<RageChargesView>()->HandleChargesCountChange(1); };
    const auto ice = [](GameObject& view) { view.GetComponent<ColdEmbraceShieldView>()->HandleShieldChargesChange(1); };
    const auto matrix = [](GameObject& view) {
        view.GetComponent<DarkMatrixShieldView>()->HandleShieldChargesChange(1);
    };
    const struct {
        const char* view;
        std::function<void(GameObject&)> showOne;
        bool leavesAtOnce;
    } cases[] = {{"presentation/views/rage", rage, true},
                 {"presentation/views/ice_shield", ice, true},
                 {"abilities/dark_matrix/shield_view", matrix, false}};
    for (const auto& [path, showOne, leavesAtOnce] : cases) {
        SCOPED_TRACE(path);
        RunFrames(); // A frame that has taken time, which the first step may count.
        const Ref<GameObject> view = Instantiate(LoadTemplate(path));
        showOne(*view);
        const Transform& part = view->Find("Tilt/Orbit")->Child(0).GetTransform();
        // Read with no frame between showing the part and looking, so this is the state after the
        // first step alone. After the next frame each of the three has to be off the centre.
        EXPECT_EQ(glm::length(part.LocalPosition()) > 0, leavesAtOnce);
        RunFrames();
        EXPECT_GT(glm::length(part.LocalPosition()), 0);
        view->Destroy();
    }
}

// The burst is found before it is detached, since the search goes through the view. The two waits,
// 4.9 and 5.1 seconds in all, close in on the five from both sides, with the run's clock paused
// throughout.
TEST_F(ViewTest, TheBurstOfABrokenMatrixOutlivesItsViewForFiveSecondsPausedOrNot) {
    const auto view = Instantiate(LoadTemplate<DarkMatrixShieldView>("abilities/dark_matrix/shield_view"));
    const Ref<GameObject> burst = view->GetObject().Find("Burst");
    view->PlayAndDetachParticle();
    view->GetObject().Destroy();
    Clock->PauseGame();
    RunSeconds(4.9);
    EXPECT_TRUE(burst);
    RunSeconds(0.2);
    EXPECT_FALSE(burst);
}

// No frame runs between the two changes, so the parts are broken at the very start of forming. A
// broken part has left the orbit at once, and destroying it early must not upset the routines that
// still run in the two seconds after.
TEST_F(ViewTest, AShieldPartCanBreakWhileItIsStillForming) {
    const auto view = Instantiate(LoadTemplate<ColdEmbraceShieldView>("presentation/views/ice_shield"));
    view->HandleShieldChargesChange(2);
    const Ref<GameObject> part = view->GetObject().Find("Tilt/Orbit")->Child(0);
    view->HandleShieldChargesChange(0);
    EXPECT_FALSE(part->Parent());
    part->Destroy();
    RunSeconds(2);
    EXPECT_EQ(view->GetObject().Find("Tilt/Orbit")->ChildCount(), 0);
}

TEST_F(ViewTest, TheDashWakePointsBackAndKeepsItsAngleWithoutADirection) {
    PlayerDashVfxController& controller = PlayerDashVfxController::GetInstance();
    // An empty ability has no particle template, which is reported as an error. TakeErrors
    // collects it, so it is checked here as the expected outcome.
    controller.ShowDashEffect({}, {1, 0});
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Dash particle system is missing")));

    const DashAbilityComponent dash{.ParticleTemplate = LoadTemplate<ParticleSystem>("abilities/dash/frost_wake")};
    // The second direction has length zero and gives no angle, so the one from the first call has
    // to stay.
    for (const Vec2& direction : {Vec2(1, 0), Vec2()}) {
        controller.ShowDashEffect(dash, direction);
        EXPECT_NEAR(controller.GetTransform().Angle(), -Pi / 2, 1e-3);
    }
    // Both calls with a template share one particle system instead of adding a second.
    EXPECT_THAT(controller.GetObject().GetComponentsInChildren<ParticleSystem>(), SizeIs(1));
}

TEST_F(ViewTest, AFlashStartsAgainFromFull) {
    WriteContent("flash", "components: [Image: {color: bone/0}, FlashImageTransition: {transitionImage: .}]");
    const auto flash = Instantiate(LoadTemplate<FlashImageTransition>("flash"));
    const Image& image = *flash->GetComponent<Image>();
    // The second round begins while the first flash is still at about a quarter, so it shows that
    // a start goes back to full at once, before any frame has run.
    for (int i = 0; i < 2; ++i) {
        flash->StartTransition();
        EXPECT_EQ(image.GetColor().A, 1);
        RunSeconds(0.2);
        EXPECT_NEAR(image.GetColor().A, 0.25f, 0.04f);
    }
    RunSeconds(1);
    EXPECT_EQ(image.GetColor().A, 0);
}

} // namespace
} // namespace dravelund
