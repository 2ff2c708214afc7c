/*
 * Runs a timed stretch in which enemies are strengthened and tinted, meteors bring enemy groups
 * and blood rains near the hero. StartEvent builds the modifiers, filters, timers and view that
 * the later calls use, so it must run before UpdateEvent and StopEvent. An update first buffs
 * newcomers, then looks at the two timers. UnderEffectOfBloodMoonTag links buffing to undoing: it
 * marks who carries the modifiers, and StopEvent reverts those.
 */
#include "scenario/stage_events/blood_moon_event.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/team.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "core/utils/instantiator.h"
#include "core/utils/sampling.h"
#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/ecs/filter.h"
#include "gameplay/abilities/weapons/blizzard_weapon_logic.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/projectiles/falling_projectiles.h"
#include "gameplay/combat/run_events.h"
#include "kit/color/color_components.h"
#include "kit/vfx/blood_moon_view.h"
#include "kit/vfx/interface_effects.h"
#include "kit/view/entity_factory_extensions.h"
#include "scenario/scenario_events.h"
#include "scenario/stage_events/notification_data.h"

#include <utility>

namespace dravelund {
namespace {

constexpr float FilterFadeSeconds = 2;
constexpr float VignettePower = 0.4f;
constexpr float MeteorScatter = 10;
constexpr float LandingScatter = 3;
constexpr Vec2 OutOfSight{-1000, -1000};

// The spread is per axis, so the points fill a square and not a circle: spread 3 round (10, 0)
// gives x from 7 to 13 and y from -3 to 3.
Vec2 Scattered(Vec2 centre, float spread) {
    return centre + Vec2{Random::Range(-spread, spread), Random::Range(-spread, spread)};
}

} // namespace

void BloodMoonSpawnData::Describe(Fields& fields) {
    fields("spawnCount", SpawnCount).AtLeast(0);
    fields("enemiesContainer", EnemiesContainer).Required();
}

void BloodMoonEvent::Describe(Fields& fields) {
    BaseStageEvent::Describe(fields);
    fields("speedIncrease", _speedIncrease);
    fields("damageIncrease", _damageIncrease);
    fields("maxHealthIncrease", _maxHealthIncrease);
    fields("filterColor", _filterColor);
    fields("enemiesColorFilter", _enemiesColorFilter);
    fields("spawnRate", _spawnRate).AtLeast(0);
    fields("spawnsData", _spawnsData).NotEmpty();
    fields("bloodRainAbility", _bloodRainAbility);
    fields("bloodRainAbilityRate", _bloodRainAbilityRate).AtLeast(0);
    fields("bloodRainSpread", _bloodRainSpread).AtLeast(0);
    fields("bloodRainAmount", _bloodRainAmount).AtLeast(0);
    fields("meteor", _meteor).Required();
    fields("bloodMoonViewPrefab", _bloodMoonViewPrefab).Required();
    fields("notification", _notification);
    // Buffs, tint and dark edges are taken back in StopEvent, so data without a positive time
    // limit fails this check.
    fields.Check([this] { return LimitDuration() && Duration() > 0; }, MustEndByTime);
}

void BloodMoonEvent::StartEvent() {
    _speedModifier.emplace(_speedIncrease, StackingMethod::Multiplicative);
    _forceModifier.emplace(_damageIncrease, StackingMethod::Multiplicative);
    _maxHealthModifier.emplace(_maxHealthIncrease, StackingMethod::Multiplicative);
    const RunWorlds& worlds = Run().Worlds;
    if (_notification) Globals<ShowNotificationEvent>::PublishDelayed(worlds.GuiWorld(), {_notification->Share()});
    // The blood rain zones are created with this entity as their owner, and it carries the enemy
    // team for them. StopEvent destroys it.
    _eventOwner = worlds.ScenarioWorld().NewEntity();
    _eventOwner.Set(TeamComponent{TeamEnum::Enemy});
    _enemiesNoTag.emplace(worlds.GameWorld());
    _enemiesWithTag.emplace(worlds.GameWorld());
    Globals<SetColorFilterEvent>::PublishDelayed(worlds.GuiWorld(), {_filterColor, FilterFadeSeconds});
    _bloodMoonView = Run().Instantiator.Instantiate(Ref<BloodMoonView>(_bloodMoonViewPrefab), &*Run().RootCanvas);
    _bloodMoonView->Appear();

    const float now = Run().Clock.TotalTime();
    // Both timers are reset to the present time, so the first meteor and the first rain are timed
    // from the event's start.
    _spawnRateComponent = {_spawnRate, 0};
    _spawnRateComponent.Reset(now);
    _bloodAbilityRateComponent = {_bloodRainAbilityRate, 0};
    _bloodAbilityRateComponent.Reset(now);

    // A field already darker, by blindness, is left as it is.
    if (Run().BlackVignette && Run().BlackVignette->Power <= VignettePower) {
        // Remembered so that StopEvent lightens the edges only if this event darkened them.
        _didSetBlackVignette = true;
        DarkenEdges(true);
    }
}

void BloodMoonEvent::DarkenEdges(bool darker) const {
    // The veil ends with the stage, as these do.
    const auto setPower = [vignette = Run().BlackVignette](float progress) {
        // Progress 0.5 gives power 0.2. The vignette is captured by value and tested at each step,
        // so the fade needs nothing of the event itself and can run on after StopEvent returns.
        if (vignette) vignette->SetPower(progress * VignettePower);
    };
    Run().Routines.StartRoutine(darker ? TweenExtensions::Progress(FilterFadeSeconds, setPower)
                                       : TweenExtensions::ReverseProgress(FilterFadeSeconds, setPower));
}

// Newcomers are buffed even while the hero is dead. Meteors and rain wait for a living one, since
// both are placed from the hero's position.
void BloodMoonEvent::UpdateEvent() {
    BuffNewEnemies();
    const float now = Run().Clock.TotalTime();
    const bool heroLives = Run().Worlds.Hero().IsAlive();
    // A dead hero leaves the meteor due, for the first frame with a living one.
    if (_spawnRateComponent.CanInvoke(now) && heroLives) {
        _spawnRateComponent.Reset(now);
        DropMeteor();
    }
    if (heroLives && _eventOwner.IsAlive() && _bloodAbilityRateComponent.CanInvoke(now)) {
        _bloodAbilityRateComponent.Reset(now);
        RainBlood();
    }
}

void BloodMoonEvent::BuffNewEnemies() const {
    // The tag set in this loop takes the enemy out of the filter, so the modifiers are applied
    // once and not again at the next update. Bosses do not match the filter.
    for (Entity enemy : _enemiesNoTag->Entities()) {
        enemy.Get<UnderEffectOfBloodMoonTag>();
        _speedModifier->Apply(enemy);
        _forceModifier->Apply(enemy);
        _maxHealthModifier->Apply(enemy);
        enemy.Get<DefaultColorComponent>().Color = _enemiesColorFilter;
        enemy.Set(LerpColorComponent{engine::Color::White, _enemiesColorFilter, 1, 2, 0, 1, 0});
    }
}

void BloodMoonEvent::DropMeteor() {
    const Vec2 start = Scattered(Run().Worlds.Hero().Get<PositionComponent>().Position(), MeteorScatter);

    // A meteor is no shot: a plain entity, far away until the controller places it, that goes with its object.
    const Entity entity = Run().Worlds.GameWorld().NewEntity();
    const Ref<FallingMissileProjectileController> meteor =
        Run().Instantiator.Instantiate(Ref<FallingMissileProjectileController>(_meteor));
    AddTransformComponents(entity, OutOfSight, meteor->GetTransform());
    AddSceneObjectRef(entity, meteor->GetObject(), true);
    entity.Get<PositionComponent>();
    meteor->SetProjectile(entity, start, start);

    // The group is drawn now, but its enemy type only when the meteor lands: one type for the
    // whole group.
    const BloodMoonSpawnData& spawn = SampleOne(_spawnsData);
    std::vector<Vec2> landing;
    landing.reserve(static_cast<std::size_t>(spawn.SpawnCount));
    for (int index = 0; index < spawn.SpawnCount; ++index)
        landing.push_back(Scattered(start, LandingScatter));

    // The callback runs after this method has returned, so it holds its own container, count and
    // positions instead of the local reference, and it keeps the event alive.
    meteor->OnLand.Subscribe(&Run().Routines, [keep = KeepAlive(), worlds = &Run().Worlds,
                                               container = spawn.EnemiesContainer, count = spawn.SpawnCount,
                                               landing = std::move(landing)] {
        Globals<SpawnEnemyEvent>::PublishDelayed(
            worlds->ScenarioWorld(),
            {.EnemyData = SampleOne(container->Enemies()), .Count = count, .SpawnPositions = landing});
    });
}

void BloodMoonEvent::RainBlood() {
    if (!_bloodRainAbility) return;
    const Vec2 hero = Run().Worlds.Hero().Get<PositionComponent>().Position();
    // The amount is a float, so a fraction adds a whole zone: 3 gives zones 0, 1 and 2, and 2.5
    // gives the same three.
    for (float zone = 0; zone < _bloodRainAmount; ++zone)
        _bloodRainAbility->CreateBlizzardZoneAt(_eventOwner, Scattered(hero, _bloodRainSpread));
}

void BloodMoonEvent::StopEvent() {
    EcsWorld& gui = Run().Worlds.GuiWorld();
    Globals<SetColorFilterEvent>::PublishDelayed(gui, {engine::Color::Clear, FilterFadeSeconds});
    _bloodMoonView->Disappear();
    if (_eventOwner.IsAlive()) _eventOwner.Destroy();

    // Only tagged enemies are visited, so one that came after the last update and was never buffed
    // has nothing reverted.
    for (Entity enemy : _enemiesWithTag->Entities()) {
        _speedModifier->Revert(enemy);
        _forceModifier->Revert(enemy);
        _maxHealthModifier->Revert(enemy);
        enemy.Del<UnderEffectOfBloodMoonTag>();
        enemy.Get<DefaultColorComponent>().Color = engine::Color::White;
        // The fade to white starts from the colour the enemy has at this moment, because the tint
        // may still be under way.
        const engine::Color now = enemy.Get<ColorComponent>().Color();
        enemy.Set(LerpColorComponent{now, engine::Color::White, 1, 1, 0, 1, 0});
    }

    // The exchange clears the flag, so a repeated stop would not run the fade again.
    if (std::exchange(_didSetBlackVignette, false)) DarkenEdges(false);
}

} // namespace dravelund
