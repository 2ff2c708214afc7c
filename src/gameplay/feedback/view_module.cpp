/*
 * Makes and updates the views that ride on entities, such as bars, aim markers, life counters and
 * buffs, and animates scales. Creation is asked for by one-frame events: a handler instantiates
 * the template, attaches it to the owner and, where later updates need it, stores a reference on
 * the owner for other systems to find. Scale runs as a chain, in which the spline system hands out
 * single tweens, the tween system moves the ScaleComponent, and the last system copies it to the
 * sprite's transform.
 */
#include "gameplay/feedback/view_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/time.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/charges/charge_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/feedback/flip_sprite_renderer_system.h"
#include "gameplay/feedback/lerp_color_system.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/quads/quad_components.h"
#include "kit/quads/quad_renderer.h"
#include "kit/vfx/aim_view.h"
#include "kit/vfx_data.h"
#include "kit/view/buffs_view.h"
#include "kit/view/charges_view.h"
#include "kit/view/emissive_sprite_blinker.h"
#include "kit/view/entity_factory_extensions.h"
#include "kit/view/lives_view.h"
#include "kit/view/orbiting_parts_view.h"
#include "kit/view/overlay.h"
#include "kit/view/view_components.h"
#include "kit/view/view_events.h"
#include "shell/widgets/slider_bar_component.h"

namespace dravelund {
namespace {

// Shared by the health bar, the duration bar and the life counter; the aim marker is attached
// without it.
constexpr float InFront = QuadRenderer::DEFAULT_OVERLAY_DEPTH_OFFSET;

class FlipRenderQuadBasedOnVelocitySystem : public System {
public:
    void Run() override {
        // Looks at the direction only on every fifth frame, so a quad may turn up to four frames
        // late.
        if (Time::FrameCount() % 5 != 0) return;
        // A horizontal speed of exactly 0 counts as not moving left, so a standing entity faces as
        // it does when moving right.
        for (auto [entity, quad, motion] : _quads)
            quad.TurnTo(motion.Velocity.x < 0);
    }

private:
    Filter<RenderQuad, VelocityComponent, FlipRenderQuadBasedOnVelocityTag> _quads{World()};
};

class UpdateChargesViewSystem : public System {
public:
    void Run() override {
        for (auto [holder, view, change, charges] : _changed)
            view.ChargesView->UpdateView({charges.CurrentCharges, charges.MaxCharges});
        // A filter of its own, because the start of a gain is shown even when the count has not
        // changed in this frame.
        for (auto [holder, view, gain] : _gaining)
            view.ChargesView->OnStartChargeGain(gain.Duration);
    }

private:
    Filter<ChargesViewComponent, ChangeChargeCountEvent, ChargesComponent> _changed{World()};
    Filter<ChargesViewComponent, StartChargeGainEvent> _gaining{World()};
};

class HandleCreateHealthBarEventSystem : public System {
public:
    void Run() override {
        for (auto [owner, request] : _requests) {
            const auto bar = Instantiate(Injected<VfxData>().SliderBarTemplate, {.Parent = SceneObjectOf(owner)});
            const Vec2 offset(0, request.HeightOffset);
            owner.Set(HealthBarCarrierComponent{AttachOverlay(owner, bar->GetObject(), offset, InFront), offset});
            // Starts full. After this UpdateHealthBarSystem moves it, through the reference set
            // below, in frames with a health change.
            bar->SetValueNormalized(1);
            bar->SetColor(request.Color);
            bar->SetWidth(request.Width);
            bar->SetHeight(request.Height);
            owner.Set(RefComponent<SliderBarComponent>{bar});
        }
    }

private:
    Filter<CreateHealthBarEvent> _requests{World()};
};

class HandleCreateDurationBarEventSystem : public System {
public:
    void Run() override {
        for (auto [holder, request] : _requests) {
            // The owner is a different entity from the holder of the request and may have died
            // since it was made.
            if (request.Owner.IsDead()) continue;
            const Ref<SliderBarComponent> bar = request.Overlay ? Overlay(holder, request) : Rider(holder, request);
            // Rider returns null when the owner has no scene object to carry the bar; the request
            // then passes without one.
            if (!bar) continue;
            bar->SetColor(request.Color);
            StartRoutine(Drain(bar, request.Duration));
        }
    }

private:
    // The bar of the template that the ability names, made under parent.
    static Ref<SliderBarComponent> Make(const CreateDurationBarEvent& request, GameObject* parent) {
        const Ref<GameObject> object = Instantiate(request.Bar, {.Parent = parent});
        const Ref<SliderBarComponent> bar = object->GetComponent<SliderBarComponent>();
        if (bar) return bar;
        object->Destroy();
        throw Error("The duration bar's template {0} holds no slider bar", object->Name());
    }

    static Ref<SliderBarComponent> Overlay(Entity holder, const CreateDurationBarEvent& request) {
        const auto bar = Make(request, SceneObjectOf(request.Owner));
        AttachOverlay(holder, request.Owner, bar->GetObject(), request.Offset, InFront);
        return bar;
    }

    static Ref<SliderBarComponent> Rider(Entity holder, const CreateDurationBarEvent& request) {
        const auto* object = request.Owner.TryGet<RefComponent<GameObject>>();
        // Tested before Make, so that no bar is instantiated without a parent.
        if (!object || !object->Reference) return nullptr;
        const auto bar = Make(request, object->Reference.Get());
        // The position is local to the owner's object, which therefore carries the bar along
        // without further updates.
        bar->GetTransform().SetLocalPosition({request.Offset, 0});
        AddSceneObjectRef(holder, bar->GetObject(), true);
        return bar;
    }

    // Takes its arguments by value because it runs on for many frames, long after the one-frame
    // request that started it is gone.
    static Routine Drain(Ref<SliderBarComponent> bar, float duration) {
        for (float t = 0; t <= duration; t += Time::Delta()) {
            // The bar can be destroyed between two steps, so it is tested again after each wait.
            if (!bar) co_return;
            // For a duration of 2 seconds the bar stands at 0.75 after 0.5 seconds. The routine
            // only drains the bar and does not remove it.
            bar->SetValueNormalized(1 - t / duration);
            co_await TimeTracker::CoroutineYield();
        }
    }

    Filter<CreateDurationBarEvent> _requests{World()};
};

class HandleCreateAimEventSystem : public System {
public:
    void Run() override {
        for (auto [target, request, transform] : _requests) {
            const float height = target.Get<HeightComponent>().Height;
            const Ref<AimView> marker = Instantiate(Injected<VfxData>().AimView());
            // Centres the marker on the target, 1 up for a height of 2. The lifetime goes on the
            // overlay's entity, not on the target, so that the marker ends and the target stays.
            AttachOverlay(target, marker->GetObject(), {0, height / 2}).Set(LifetimeComponent{request.Duration});
            marker->Setup(request.Duration, height);
        }
    }

private:
    Filter<CreateAimEvent, RefComponent<Transform>> _requests{World()};
};

class HandleCreateLivesViewEventSystem : public System {
public:
    void Run() override {
        for (auto [owner, request] : _requests) {
            const Ref<LivesView> view = Instantiate(Injected<VfxData>().LivesView());
            AttachOverlay(owner, view->GetObject(), request.LocalPositionOffset, InFront);
            // Written here because UpdateLivesViewSystem waits for a ModifyLivesEvent. The owner
            // must already have its LivesComponent.
            view->SetLives(owner.Get<LivesComponent>().Lives);
            view->SetSize(request.Size);
            owner.Set(RefComponent<LivesView>{view});
        }
    }

private:
    Filter<CreateLivesViewEvent> _requests{World()};
};

class HandleCreateBuffViewEventSystem : public System {
public:
    void Run() override {
        for (auto [owner, request, transform] : _requests) {
            // A reference into the owner's component, so the view made below is kept there and
            // later buffs join it in place of opening a second one.
            Ref<BuffsView>& view = owner.Get<RefComponent<BuffsView>>().Reference;
            if (!view) view = Instantiate(Injected<VfxData>().BuffsViewTemplate, transform.Reference->GetObject());
            view->DisplayNewBuff(*request.Config, request.BuffDuration);
        }
    }

private:
    Filter<CreateBuffViewEvent, RefComponent<Transform>> _requests{World()};
};

class ScaleSplineSystem : public System {
public:
    void Run() override {
        for (auto [entity, spline] : _betweenSteps) {
            // Moves on before reading, so an index of 0 leads to the second pair. With scales 1, 2
            // and 1.5 that step runs from 2 to 1.5; the next finds no pair left and removes the
            // spline.
            const int step = ++spline.CurrentStepIndex;
            if (step + 1 < std::ssize(spline.Scales))
                entity.Set(ScaleToComponent{spline.Scales[step], spline.Scales[step + 1],
                                            StepDuration(spline.StepDurations, step)});
            else
                entity.Del<ScaleSplineComponent>();
        }
    }

private:
    // An entity with a running tween is left out, which makes the spline wait until ScaleToSystem
    // has finished the step.
    Filter<ScaleSplineComponent, Without<ScaleToComponent>> _betweenSteps{World()};
};

class ScaleToSystem : public System {
public:
    void Run() override {
        for (auto [entity, scale, tween] : _scaling) {
            tween.T += Time::Delta();
            // A tween with a duration of 0 goes straight to the other branch, so the division is
            // never by zero.
            if (tween.T < tween.Duration) {
                scale.SetScale(Lerp(tween.StartScale, tween.TargetScale, tween.T / tween.Duration));
            } else {
                // The last frame usually overshoots the duration, so the target is set exactly.
                // Removing the tween then frees the spline for its next step.
                scale.SetScale(tween.TargetScale);
                entity.Del<ScaleToComponent>();
            }
        }
    }

private:
    Filter<ScaleComponent, ScaleToComponent> _scaling{World()};
};

class ScaleSpriteRendererSystem : public System {
public:
    void Run() override {
        // Reads and clears the flag in one go, so the transform is written only after a change.
        // Nothing ahead of this system may clear the flag, or the new scale would not reach the
        // sprite.
        for (auto [entity, scale, renderer, transform] : _sprites)
            if (std::exchange(scale.IsDirty, false)) transform.Reference->SetLocalScale(scale.Scale());
    }

private:
    Filter<ScaleComponent, RefComponent<SpriteRenderer>, RefComponent<Transform>> _sprites{World()};
};

} // namespace

void ViewModuleInjector::InjectSystems(SystemList& systems) const {
    // The three scale systems stand in the order of their chain, so that a new spline step gets
    // its tween and reaches the transform in one pass.
    systems.Add<FlipSpriteRendererBasedOnFacingDirectionSystem>()
        .Add<FlipRenderQuadBasedOnVelocitySystem>()
        .Add<LerpColorSystem>()
        .Add<UpdateChargesViewSystem>()
        .Add<HandleCreateHealthBarEventSystem>()
        .Add<HandleCreateDurationBarEventSystem>()
        .Add<HandleCreateAimEventSystem>()
        .Add<HandleCreateLivesViewEventSystem>()
        .Add<HandleCreateBuffViewEventSystem>()
        .Add<ScaleSplineSystem>()
        .Add<ScaleToSystem>()
        .Add<ScaleSpriteRendererSystem>();
}

void ViewModuleInjector::InjectEvents(SystemList& systems) const {
    // Each request lasts one frame, so a handler has to copy what it needs for longer, as the
    // duration bar's routine does.
    systems.OneFrame<CreateHealthBarEvent>()
        .OneFrame<CreateDurationBarEvent>()
        .OneFrame<CreateAimEvent>()
        .OneFrame<CreateLivesViewEvent>()
        .OneFrame<CreateBuffViewEvent>();
}

void RegisterViewTypes() {
    Types::Add<BuffsView, BuffsViewElement, BuffViewConfig, ChargesView, EmissiveSpriteBlinker>();
    Types::Add<ColdEmbraceShieldView, DarkMatrixShieldView, LivesView, LiveView, RageChargesView>();
}

} // namespace dravelund
