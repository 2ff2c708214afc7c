#include "gameplay/feedback/camera_module.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/effects/shield_components.h"
#include "gameplay/combat/player/player_components.h"
#include "kit/camera/camera_controller.h"
#include "kit/camera/camera_rotator.h"
#include "kit/camera/camera_shaker.h"
#include "kit/vfx_data.h"
#include "kit/view/view_components.h"

#include <memory>

namespace dravelund {
namespace {

using HitShakes = std::span<const ShakeOnHitStruct>;

void PublishShake(EcsWorld& world, HitShakes shakes, HitShakes::iterator chosen) {
    if (chosen == shakes.end() || !chosen->CameraShakingConfig) return Log::Error("Could not find shake camera config");
    Globals<ShakeCameraEvent>::Publish(world, {chosen->CameraShakingConfig});
}

class CameraFollowPlayerSystem : public System {
public:
    // It leaves in `bossZoom` how much more the view must show for the bosses on it, for the zoom to follow.
    CameraFollowPlayerSystem(const BossFraming& framing, std::shared_ptr<float> bossZoom)
        : _framing(framing), _bossZoom(std::move(bossZoom)) {}

    void Run() override {
        const Entity hero = Injected<RunWorlds>().Hero();
        if (hero.IsDead()) return;
        // An entity's depth is its y, so the camera's depth follows too.
        const Vec2 feet = hero.Get<PositionComponent>().Position();
        const Vec2 rest(feet.x, feet.y + HeightAboveFeet);
        const Vec3 goal(rest.x, rest.y + BossLean(feet, rest), feet.y - Distance);
        Transform& rig = Injected<CameraController>().GetTransform();
        rig.SetPosition(Lerp(rig.Position(), goal, SharePerFrame));
    }

private:
    static constexpr float SharePerFrame = 0.1f;
    static constexpr float HeightAboveFeet = 0.5f;
    static constexpr float Distance = 20;

    float BossLean(Vec2 heroFeet, Vec2 rest) {
        const auto& camera = Injected<const CameraController>();
        const Vec2 view(camera.WorldSpaceWidth(), camera.WorldSpaceHeight());
        float lean = 0;
        *_bossZoom = 1;
        for (auto [boss, position, height] : _bosses) {
            lean = std::max(lean, _framing.Lean(view, rest, heroFeet, position.Position(), height.Height));
            *_bossZoom = std::max(*_bossZoom, _framing.Zoom(view, camera.RestingHeight(), rest, heroFeet,
                                                            position.Position(), height.Height));
        }
        return lean;
    }

    const BossFraming& _framing;
    std::shared_ptr<float> _bossZoom;
    Filter<BossTag, PositionComponent, HeightComponent> _bosses{World()};
};

// The more enemies, the more the view shows; with a boss, as much as its framing needs.
class CameraZoomSystem : public System {
public:
    CameraZoomSystem(const CameraZoomConfiguration& configuration, std::shared_ptr<const float> bossZoom)
        : _configuration(configuration), _bossZoom(std::move(bossZoom)) {}

    void Run() override {
        const float now = Injected<TimeTracker>().TotalTime();
        if (!_rate.CanInvoke(now)) return;
        _rate.Reset(now);
        const float zoom = _bosses.IsEmpty() ? _configuration.ZoomFor(_enemies.Count()) : *_bossZoom;
        Injected<CameraController>().SetTargetZoomInOut(zoom, ZoomDuration);
    }

private:
    static constexpr float ZoomDuration = 2;

    const CameraZoomConfiguration& _configuration;
    std::shared_ptr<const float> _bossZoom;
    RateComponent _rate{.Rate = 2};
    Filter<BossTag> _bosses{World()};
    Filter<EnemyTag> _enemies{World()};
};

class ShakeCameraOnHeroHitSystem : public System {
public:
    explicit ShakeCameraOnHeroHitSystem(HitShakes shakes) : _shakes(shakes) {}

    void Run() override {
        if (_hitHeroes.IsEmpty()) return;
        float damage = 0;
        for (auto [hero, hits] : _hitHeroes)
            if (!hits.DamageContainers.empty()) damage = std::max(damage, hits.DamageContainers.front().Damage);
        const auto difference = [damage](const ShakeOnHitStruct& shake) {
            return std::abs(damage - static_cast<float>(shake.Damage));
        };
        PublishShake(World(), _shakes, std::ranges::min_element(_shakes, {}, difference));
    }

private:
    HitShakes _shakes;
    Filter<TakeDamageEvent, PlayerTag, Without<InvincibilityEffectComponent>> _hitHeroes{World()};
};

class ShakeCameraOnShieldChargesLost : public System {
public:
    explicit ShakeCameraOnShieldChargesLost(HitShakes shakes) : _shakes(shakes) {}

    void Run() override {
        for (auto [shield, charges, child, change] : _shields)
            if (change.Count < 0 && child.Parent == Injected<RunWorlds>().Hero())
                return PublishShake(World(), _shakes, _shakes.begin());
    }

private:
    HitShakes _shakes;
    Filter<ShieldChargesComponent, ChildComponent, ModifyShieldChargesEvent> _shields{World()};
};

class HandleShakeCameraEventSystem : public System {
public:
    void Run() override {
        if (_requests.IsEmpty()) return;
        auto [entity, request] = _requests.First();
        Injected<CameraController>().CameraShaker().ShakeCamera(*request.CameraShakingConfig);
    }

private:
    Filter<ShakeCameraEvent> _requests{World()};
};

} // namespace

void CameraModuleInjector::InjectSystems(SystemList& systems) const {
    const auto bossZoom = std::make_shared<float>(1.f);
    systems.Add<CameraFollowPlayerSystem>(_vfxData.BossFraming, bossZoom)
        .Add<CameraZoomSystem>(_vfxData.CameraZoomConfiguration, bossZoom)
        .Add<ShakeCameraOnHeroHitSystem>(_vfxData.ShakeOnHitSettings)
        .Add<ShakeCameraOnShieldChargesLost>(_vfxData.ShakeOnHitSettings)
        .Add<HandleShakeCameraEventSystem>();
}

void CameraModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<ShakeCameraEvent>();
}

void RegisterCameraTypes() {
    Types::Add<CameraController, CameraRotator, CameraShaker, CameraShakingConfig>();
}

} // namespace dravelund
