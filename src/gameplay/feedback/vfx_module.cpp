/*
 * Watches the events and components of the fight and answers them with colours, corpses,
 * particles, outlines, bars and sounds. The systems do not call one another but meet in
 * components: the freeze and fire systems write an entity's ColorComponent, and SetColorSystem is
 * added after them to pass colours on. Effects that last are undone in the frame in which their
 * component is marked for removal, the last chance to find the entity through the filter. Bars and
 * life counters are only updated here; the systems that handle their creation events make them.
 */
#include "gameplay/feedback/vfx_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/particles/particle_system.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/effects/shield_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/feedback/effect_requests.h"
#include "gameplay/feedback/navigation_arrows.h"
#include "gameplay/feedback/player_dash_vfx_controller.h"
#include "gameplay/feedback/set_color_system.h"
#include "kit/animation/animation_components.h"
#include "kit/audio/audio_manager.h"
#include "kit/camera/camera_controller.h"
#include "kit/post_processing/post_processing_controller.h"
#include "kit/vfx/capture_effects.h"
#include "kit/vfx/death_label_effect.h"
#include "kit/vfx/effect_pools.h"
#include "kit/vfx/interface_effects.h"
#include "kit/vfx/material_effects.h"
#include "kit/vfx_data.h"
#include "kit/view/lives_view.h"
#include "kit/view/orbiting_parts_view.h"
#include "kit/view/overlay.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/widgets/slider_bar_component.h"

namespace dravelund {
namespace {

using Vulnerable = Without<InvincibilityEffectComponent>;

// Nothing at half health or more, and full at none.
class VignetteControlSystem : public System {
public:
    // The value's place between from1 and to1, carried to the same place between from2 and to2.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        // Does not clamp, so a value outside the first range lands outside the second. The first
        // range must not be empty, since its width is the divisor.
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }

    void Run() override {
        // The filter holds the hero only in frames with a health change; in all others the
        // vignette keeps its last power.
        if (_heroes.IsEmpty()) return;
        auto [hero, health, maxHealth, change] = _heroes.First();
        const float share = health.CurrentHealth / maxHealth.GetClampedValue();
        // A quarter of the health is remapped to 0.5 and gives a power of 0.5. Three quarters are
        // remapped to 1.5, which would give -0.5, and the clamp makes that 0.
        Injected<CameraController>().SetVignettePower(Clamp01(1 - Remap(share, 0, 0.5f, 0, 1)));
    }

private:
    Filter<HealthComponent, MaxHealthComponent, ModifyHealthEvent, PlayerTag> _heroes{World()};
};

// Starts one flash for each struck entity, however many hits it took in the frame. An entity with
// an OwnHitFlashComponent uses that flash in place of the common one.
class HitEffectSystem : public System {
public:
    void Run() override {
        const HitFlash& run = Injected<VfxData>().HitFlash;
        for (auto [target, hits, own] : _struck) {
            const auto* figure = target.TryGet<OwnHitFlashComponent>();
            const HitFlash& flash = figure ? figure->Flash : run;
            // Fades to the entity's default colour and not to its present one, so that a hit in
            // the middle of a flash cannot leave a tint behind.
            target.Set(LerpColorComponent{.StartColor = flash.Tint,
                                          .TargetColor = own.Color,
                                          .StartPower = flash.Power,
                                          .LerpTime = flash.Duration});
        }
    }

private:
    Filter<TakeDamageEvent, DefaultColorComponent, Vulnerable> _struck{World()};
};

// The stage is over once its exit portal stands: the screen's passive effect fades.
class DisablePostProcessingOnSpawnPortalEvent : public System {
public:
    // Asks with TryInjected because a missing controller is allowed; Run tests the pointer before
    // using it.
    void Init() override { _postProcessingController = TryInjected<PostProcessingController>(); }

    void Run() override {
        if (!_portals.IsEmpty() && _postProcessingController) _postProcessingController->SmoothDisableEffects();
    }

private:
    PostProcessingController* _postProcessingController = nullptr; // A world without a screen has none.
    Filter<SpawnPortalEvent> _portals{World()};
};

// Leaves a corpse, an entity of its own from the pool, where a body died. The corpse copies what
// it needs from the body: colour, scale, place, facing and any push still acting on it.
class DeathEffectSystem : public System {
public:
    void Init() override { _preferencesProvider = &Injected<IStorageService>().Preferences(); }

    void Run() override {
        // The cheap test for deaths comes first, so most frames touch neither the preferences nor
        // the pool.
        if (_dying.IsEmpty() || !_preferencesProvider->ShowCorpses.Value()) return;
        DeathEffectPool& pool = *Injected<VfxData>().DeathEffectPool();
        for (auto [body, place, death, own, scale] : _dying) {
            // Ends the whole pass, not just this body: once the pool can make no more, the
            // remaining dead of the frame leave no corpse.
            if (!pool.CanCreate()) return;
            if (!death.DeathAnimation) continue;
            const Entity corpse = pool.CreateDeathEffect(death.DeathAnimation->Animation(), own.Color, scale.Scale(),
                                                         false, body.Has<RenderQuad>(), death.CorpseLifetime);
            PlaceEffect(corpse, place.Position());
            // The corpse knows nothing of the body's facing, so it is carried over by hand.
            const FacingDirection facing = body.Get<FacingDirectionComponent>().FacingDirection();
            corpse.Get<FacingDirectionComponent>().SetFacingDirection(corpse, facing);
            SlideOn(corpse, body);
        }
    }

private:
    // A body that was knocked back goes the rest of the way dead.
    static void SlideOn(Entity corpse, Entity body) {
        const auto* push = body.TryGet<GForceComponent>();
        // A body without a push leaves a corpse that gets none of the motion components below.
        if (!push) return;
        corpse.Set(*push);
        corpse.Set(body.Get<FrictionComponent>());
        // The results of these two calls are dropped: they are made so that the corpse has the
        // components, beside the push and friction copied above.
        corpse.Get<AppliedForceComponent>();
        corpse.Get<VelocityComponent>();
    }

    const PreferencesProvider* _preferencesProvider = nullptr;
    // The hero is left out, so this system makes no corpse for the hero.
    Filter<PositionComponent, DeathAnimationComponent, DefaultColorComponent, ScaleComponent, DeathEvent,
           Without<PlayerTag>>
        _dying{World()};
};

class HeroHitEffectSystem : public System {
public:
    // One particle system is made for the whole life of this system and moved to each wound, in
    // place of a new one for every hit.
    void Init() override { _blood = Instantiate(Injected<VfxData>().BloodSplatterParticle()); }

    void Run() override {
        for (auto [hero, hits, place] : _struck) {
            // The move has to come before Emit, or the drops would start at the place of the last
            // wound.
            _blood->GetTransform().SetPosition(ToVector3(place.Position()));
            _blood->Emit(DropCount);
        }
    }

private:
    static constexpr int DropCount = 30;

    Ref<ParticleSystem> _blood;
    Filter<PlayerTag, TakeDamageEvent, PositionComponent, Vulnerable> _struck{World()};
};

// Each sound at most once a frame, however many fall.
class CombatSoundsSystem : public System {
public:
    void Run() override {
        const CombatSounds& sounds = Injected<VfxData>().Sounds;
        // Asks only whether a filter is empty and never walks it, which is what keeps ten deaths
        // in a frame to one sound.
        if (!_struckHeroes.IsEmpty()) AudioManager::PlayAudioClip(sounds.HeroHit);
        if (!_struckEnemies.IsEmpty()) AudioManager::PlayAudioClip(sounds.EnemyHit);
        if (!_deadEnemies.IsEmpty()) AudioManager::PlayAudioClip(sounds.EnemyDeath);
        // Bosses and mini bosses share one test, so that both dying in the same frame do not play
        // the clip twice.
        if (!_deadBosses.IsEmpty() || !_deadMiniBosses.IsEmpty()) AudioManager::PlayAudioClip(sounds.BossDeath);
    }

private:
    Filter<TakeDamageEvent, PlayerTag, Vulnerable> _struckHeroes{World()};
    // Leaves out enemies that die in this frame: a killing blow is heard as a death and not also
    // as a hit.
    Filter<TakeDamageEvent, EnemyTag, Vulnerable, Without<DeathEvent>> _struckEnemies{World()};
    Filter<DeathEvent, EnemyTag> _deadEnemies{World()};
    Filter<DeathEvent, BossTag> _deadBosses{World()};
    Filter<DeathEvent, MiniBossTag> _deadMiniBosses{World()};
};

// Only a full freeze stops the animation.
class FreezeEffectViewSystem : public System {
public:
    void Run() override {
        for (auto [entity, freeze, sheet, own, color] : _frozen) {
            // When the component is about to go, a power of 0 restores the entity's own colour and
            // lets the animation run again. A frame later the filter would no longer find the
            // entity, and it would stay blue and still.
            const float power = Globals<FreezeEffectComponent>::DelDelayedExists(entity) ? 0 : freeze.Power;
            // Mixes from the default colour each time, so the tint does not build up over frames.
            // A white entity at power 0.5 becomes (0.5, 0.5, 1).
            color.SetColor(Lerp(own.Color, _freezeColor, power));
            sheet.IsPaused = power >= 1;
        }
    }

private:
    static constexpr Color _freezeColor{0, 0, 1, 1};

    Filter<FreezeEffectComponent, SheetAnimationComponent, DefaultColorComponent, ColorComponent> _frozen{World()};
};

class FireEffectViewSystem : public System {
public:
    void Run() override {
        const float now = Injected<TimeTracker>().TotalTime();
        for (auto [entity, burn, own, color] : _burning) {
            const bool isOver = Globals<FireDotEffectComponent>::DelDelayedExists(entity);
            // The floor of 0.25 keeps a burning entity tinted throughout. The sine lies below it
            // for more than half of each wave, so the glow rests there between its peaks. The time
            // left is part of the phase, so entities that differ in it flicker out of step.
            const float flicker = std::max(0.25f, std::sin(7 * (now - burn.LeftDuration)));
            // Starts from the default colour, not from what the freeze system wrote, so fire
            // replaces a freeze tint and does not blend with it.
            color.SetColor(isOver ? own.Color : Lerp(own.Color, _fireTint, flicker));
        }
    }

private:
    static constexpr Color _fireTint{209 / 255.f, 80 / 255.f, 25 / 255.f, 1};

    Filter<FireDotEffectComponent, DefaultColorComponent, ColorComponent> _burning{World()};
};

class SpawnTelekinesisVfxSystem : public System {
public:
    void Run() override {
        for (auto [puller, transform] : _pullers) {
            // Made under the puller's own object, so that the effect moves along with it.
            GameObject& effect =
                *Instantiate(Injected<VfxData>().TelekinesisTemplate, transform.Reference->GetObject());
            effect.GetTransform().SetLocalPosition({0, 0.5f, 0});
            DestroyAfter(effect, Duration);
        }
    }

private:
    static constexpr float Duration = 3;

    Filter<RefComponent<Transform>, PullAllDropsEvent> _pullers{World()};
};

// Puts the outline on when the effect is applied; RemoveInvincibilityEffectVfxSystem takes it off
// again.
class AddInvincibilityEffectVfxSystem : public System {
public:
    void Run() override {
        for (auto [entity, event, outline] : _shielded)
            ApplyOutline(outline, Injected<VfxData>().InvincibilityOutlineColor());
    }

private:
    Filter<ApplyInvincibilityEffectEvent, OutlineRendererComponent> _shielded{World()};
};

class RemoveInvincibilityEffectVfxSystem : public System {
public:
    void Run() override {
        // Tests for the pending removal, not for a missing component, since the filter only holds
        // entities that still have the effect.
        for (auto [entity, effect, outline] : _invincible)
            if (Globals<InvincibilityEffectComponent>::DelDelayedExists(entity)) ApplyDefaultOutline(outline);
    }

private:
    Filter<InvincibilityEffectComponent, OutlineRendererComponent> _invincible{World()};
};

class UpdateColdEmbraceShieldViewSystem : public System {
public:
    void Run() override {
        // Takes the count from the component and not from the event, so the view shows the charges
        // that are left and not the change.
        for (auto [shield, view, change, charges] : _changed)
            view.Reference->HandleShieldChargesChange(charges.ChargesLeft);
    }

private:
    Filter<RefComponent<ColdEmbraceShieldView>, ModifyShieldChargesEvent, ShieldChargesComponent> _changed{World()};
};

// The bar's reference is set by HandleCreateHealthBarEventSystem. Entities that never asked for a
// bar lack it and are passed over.
class UpdateHealthBarSystem : public System {
public:
    void Run() override {
        for (auto [entity, health, maxHealth, bar, change] : _changed)
            bar.Reference->SetValueNormalized(health.CurrentHealth / maxHealth.GetClampedValue());
    }

private:
    Filter<HealthComponent, MaxHealthComponent, RefComponent<SliderBarComponent>, ModifyHealthEvent> _changed{World()};
};

class UpdateLivesViewSystem : public System {
public:
    void Run() override {
        // Handles changes only; the first count is written when the view is made.
        for (auto [entity, lives, view, change] : _changed)
            view.Reference->SetLives(lives.Lives);
    }

private:
    Filter<LivesComponent, RefComponent<LivesView>, ModifyLivesEvent> _changed{World()};
};

class PlayerHealVfxSystem : public System {
public:
    void Run() override {
        // Losses arrive through the same event with a negative value, so the sign decides. The
        // effect sits halfway up the hero: 0.9 above the origin for a height of 1.8.
        for (auto [hero, change, maxHealth, size] : _changed)
            if (change.Value > 0) Injected<VfxData>().HealEffectPool()->CreateEntity(hero, {0, size.Height / 2}, 1);
    }

private:
    Filter<ModifyHealthEvent, MaxHealthComponent, HeightComponent, PlayerTag> _changed{World()};
};

} // namespace

// SetColorSystem has to stay behind the freeze and fire systems, so that it finds the colours they
// wrote in the same pass. Fire stands after freeze, so its colour is the one left on an entity
// that has both.
void VfxModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<VignetteControlSystem>()
        .Add<HitEffectSystem>()
        .Add<DeathEffectSystem>()
        .Add<HeroHitEffectSystem>()
        .Add<CombatSoundsSystem>()
        .Add<FreezeEffectViewSystem>()
        .Add<FireEffectViewSystem>()
        .Add<SpawnTelekinesisVfxSystem>()
        .Add<AddInvincibilityEffectVfxSystem>()
        .Add<RemoveInvincibilityEffectVfxSystem>()
        .Add<UpdateColdEmbraceShieldViewSystem>()
        .Add<SetColorSystem>()
        .Add<HandleCreateNavigationArrowEventSystem>()
        .Add<MoveQuestNavigationArrowSystem>()
        .Add<HandleCreateTrailEventSystem>()
        .Add<HandleCreateQuestEnemyArrowPointingSystem>()
        .Add<HandleCreateCautionEffectEventSystem>()
        .Add<UpdateHealthBarSystem>()
        .Add<UpdateLivesViewSystem>()
        .Add<PlayerHealVfxSystem>()
        .Add<HandleSpawnEnemyFromPortalEventSystem>()
        .Add<DisablePostProcessingOnSpawnPortalEvent>();
}

// Lists only the requests for this module's own effects. The wounds, heals and deaths that the
// systems above read are not registered here.
void VfxModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<CreateQuestNavigationArrowEvent>()
        .OneFrame<CreateQuestEnemyArrowPointingEvent>()
        .OneFrame<CreateCautionEffectEvent>()
        .OneFrame<CreateTrailEvent>()
        .OneFrame<SpawnEnemyFromPortalEvent>();
}

// Needs no injector and no system list, so it can be called apart from the module's set-up.
void RegisterVfxTypes() {
    Types::Add<ArenaSpawnerEffectPool, BlastEffectData, BlizzardZoneEffectData, CautionEffectPool, DeathEffectPool,
               HealEffectPool, TrailEffectPool>();
    Types::Add<BlackHoleEffectController, TwistEffectController, OpenVfxController, VignetteController,
               GradientFadeShaderEffect, TextMixController, RichLabelMixComponent>();
    Types::Add<DissolveEffect, ShineEffect, GlitchEffect>();
    Types::Add<DeathLabelEffect, PlayerDashVfxController>();
}

} // namespace dravelund
