/*
 * Carries out a dash in seven small systems, each handling one side of it: charge, invincibility,
 * player effects, trail, teleport, force and linked abilities. They share DashSystem's filter,
 * which picks entities that have both a PerformDashEvent and a DashAbilityComponent, and they run
 * in the order InjectSystems adds them. The event lasts one frame, so a dash is started once, and
 * routines carry on whatever must happen later. Only the charge system looks at the charges, so
 * whoever raises the event decides whether a dash may happen.
 */
#include "gameplay/abilities/dash/dash_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/tweens.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/feedback/player_dash_vfx_controller.h"
#include "kit/audio/audio_manager.h"
#include "kit/quads/quad_components.h"
#include "kit/vfx/vfx_events.h"

namespace dravelund {

namespace {

// One step of a dash.
class DashSystem : public System {
public:
    void Run() override {
        // Perform is not handed the event; a step that needs the direction reads it from the
        // dasher.
        for (auto [dasher, event, dash] : _dashers)
            Perform(dasher, dash);
    }

private:
    virtual void Perform(Entity dasher, const DashAbilityComponent& dash) = 0;

    Filter<PerformDashEvent, DashAbilityComponent> _dashers{World()};
};

class DashSpendChargesSystem : public DashSystem {
    void Perform(Entity dasher, const DashAbilityComponent& dash) override {
        // The event goes to the tracker, where the count lives. Lowering Amount, rather than
        // setting it, lets this spend add up with other changes to the same tracker. The count
        // itself changes when the charges module handles the event.
        if (HasDashCharge(dasher)) --Globals<ChangeChargeCountEvent>::RefPublishDelayed(dash.DashChargesTracker).Amount;
    }
};

class DashInvincibilitySystem : public DashSystem {
    static constexpr float SecondsAfterDash = 0.25f;

    void Perform(Entity dasher, const DashAbilityComponent& dash) override {
        if (!dash.ApplyInvincibility) return;
        const auto* present = dasher.TryGet<InvincibilityEffectComponent>();
        // Time left from an earlier effect is added in, so a dash does not cut it short. With 1
        // second left and a 0.5 second dash the new effect lasts 1.75 seconds; with none left,
        // 0.75.
        const float seconds = (present ? present->LeftDuration : 0) + SecondsAfterDash + dash.DashDuration;
        Globals<ApplyInvincibilityEffectEvent>::PublishDelayed(dasher, {seconds});
    }
};

class DashPlayerVfxSystem : public DashSystem {
    void Perform(Entity dasher, const DashAbilityComponent& dash) override {
        // Other dashers still get the remaining steps, but no sound or dash effect.
        if (!dasher.Has<PlayerTag>()) return;
        if (dash.Audio) AudioManager::PlayAudioClip(dash.Audio);
        // The controller is optional, and without one the dash goes on with no effect shown.
        if (auto* vfx = TryInjected<PlayerDashVfxController>())
            vfx->ShowDashEffect(dash, dasher.Get<VelocityComponent>().Velocity);
    }
};

class DashTrailEffectSystem : public DashSystem {
    void Perform(Entity dasher, const DashAbilityComponent& dash) override {
        if (dash.UseTeleportEffect) return;
        if (const AssetRef<Sprite> sprite = SpriteOf(dasher))
            Globals<CreateTrailEvent>::Publish(World(), {dasher, sprite, dash.DashDuration});
    }

    // A RenderQuad takes precedence over a SpriteRenderer. With neither the result is null and no
    // trail is made.
    static AssetRef<Sprite> SpriteOf(Entity dasher) {
        if (const auto* quad = dasher.TryGet<RenderQuad>()) return quad->Sprite;
        const auto* renderer = dasher.TryGet<RefComponent<SpriteRenderer>>();
        return renderer ? renderer->Reference->GetSprite() : nullptr;
    }
};

class DashTeleportEventSystem : public DashSystem {
    static constexpr float ScaleDuration = 0.15f;

    void Perform(Entity dasher, const DashAbilityComponent& dash) override {
        if (dash.UseTeleportEffect) StartRoutine(Teleport(dasher, dash.DashDuration));
    }

    // Shrinks the dasher, keeps it small and grows it back. For a 0.5 second dash it shrinks for
    // 0.15, waits 0.35 and starts growing as the dash ends, so full size returns at about 0.65
    // seconds.
    static Routine Teleport(Entity dasher, float duration) {
        // A copy, because the shrinking overwrites the live component and the old values are still
        // needed.
        const ScaleComponent before = dasher.Get<ScaleComponent>();
        co_await TweenExtensions::ReverseProgress(ScaleDuration, ScaleToShareOf(before.Scale(), dasher));
        co_await WaitForSeconds(duration - ScaleDuration);
        // Growth aims at the default scale, not the one held before the dash, so a temporary size
        // is not restored.
        co_await TweenExtensions::Progress(ScaleDuration, ScaleToShareOf(before.DefaultScale, dasher));
    }

    // The setter runs over many frames, so it captures by value and checks that the dasher is
    // still alive each time.
    static std::function<void(float)> ScaleToShareOf(float scale, Entity dasher) {
        return [=](float share) {
            if (dasher.IsAlive()) dasher.Get<ScaleComponent>().SetScale(scale * share);
        };
    }
};

class DashForceSystem : public DashSystem {
    void Perform(Entity dasher, const DashAbilityComponent& dash) override {
        // A direction of (0.6, 0.8) with a force of 25 gives (15, 20). The direction must be of
        // unit length, or the push changes strength with it.
        const Vec2 force = dasher.Get<PerformDashEvent>().NormalizedDirection * dash.DashForce;
        dasher.Set(GForceComponent{.Force = force, .SmoothingEffect = Easing::Linear, .Duration = dash.DashDuration});
        // The obstacle limit lasts exactly as long as the force it accompanies.
        dasher.Set(LimitVelocityAgainstObstacleMapComponent{dash.DashDuration});
    }
};

class DashStartEndAbilitySystem : public DashSystem {
    void Perform(Entity dasher, const DashAbilityComponent& dash) override {
        // Both linked abilities are executed with no targets, so one that returns on empty
        // targets, as SpawnEggAbility does, has no effect here.
        if (dash.AbilityOnStart) dash.AbilityOnStart->Execute(dasher, {});
        if (dash.AbilityOnEnd) StartRoutine(ExecuteAfter(dash.DashDuration, dash.AbilityOnEnd, dasher));
    }

    // The dasher may die during the wait, so its life is checked again before the end ability
    // runs.
    static Routine ExecuteAfter(float seconds, AssetRef<BaseAbilityLogic> ability, Entity dasher) {
        co_await TimeTracker::WaitForSeconds(seconds);
        if (dasher.IsAlive()) ability->Execute(dasher, {});
    }
};

} // namespace

void DashAbilitySubmoduleInjector::InjectSystems(SystemList& systems) const {
    // The start ability comes last, so it executes after the force and the other steps have been
    // set up on the dasher.
    systems.Add<DashSpendChargesSystem>()
        .Add<DashInvincibilitySystem>()
        .Add<DashPlayerVfxSystem>()
        .Add<DashTrailEffectSystem>()
        .Add<DashTeleportEventSystem>()
        .Add<DashForceSystem>()
        .Add<DashStartEndAbilitySystem>();
}

void DashAbilitySubmoduleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<PerformDashEvent>();
}

} // namespace dravelund
