#include "gameplay/feedback/camera_module.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/ref_component.h"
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
#include "kit/view/screen_cover.h"
#include "kit/view/view_components.h"
#include "shell/widgets/slider_bar_component.h"

#include <algorithm>
#include <iterator>

#include <memory>

namespace dravelund {
namespace {

using HitShakes = std::span<const ShakeOnHitStruct>;

Rect Shifted(const Rect& rect, Vec2 by) {
    return {rect.X + by.x, rect.Y + by.y, rect.Width, rect.Height};
}

void PublishShake(EcsWorld& world, HitShakes shakes, HitShakes::iterator chosen) {
    if (chosen == shakes.end() || !chosen->CameraShakingConfig())
        return Log::Error("Could not find shake camera config");
    Globals<ShakeCameraEvent>::Publish(world, {chosen->CameraShakingConfig()});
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
            return std::abs(damage - static_cast<float>(shake.Damage()));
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

// A boss's health bar hangs under its feet, where the HUD may keep the screen for itself: the sticks at the foot and
// the track's caption, or below the screen's foot. There the bar rises over the boss, at most until it sits on its
// crown, to the lowest place clear of them, so that the end of its fill is never hidden; elsewhere, or where no place
// is clear, it hangs as authored. The panels of the top are left to the framing, which keeps a boss above the hero
// clear of them.
class LiftBossBarsClearOfTheFootSystem : public System {
public:
    void Run() override {
        if (_bars.IsEmpty()) return;
        const auto& camera = Injected<const CameraController>();
        const std::vector<Rect> foot = FootCovers();
        for (auto [boss, bar, carried, feet, height] : _bars) {
            if (!bar.Reference || carried.Carrier.IsDead()) continue;
            // The bar's fill lies about the middle of the bar, which hangs at the offset.
            const Rect authored = Rect::Around(feet.Position() + carried.Offset, bar.Reference->FillBounds().Size());
            const auto isClear = [&](float lift) {
                const Rect drawn = camera.DrawnOnScreen(Shifted(authored, {0, lift}));
                return std::ranges::none_of(foot, [&drawn](const Rect& cover) { return cover.Overlaps(drawn); });
            };
            // As high as sitting on the crown.
            const float most = height.Height - carried.Offset.y + authored.Height / 2;
            float lift = 0;
            while (lift <= most && !isClear(lift))
                lift += LiftStep;
            carried.Carrier.Get<ChildComponent>().LocalPosition = carried.Offset + Vec2(0, lift <= most ? lift : 0);
        }
    }

private:
    static constexpr float LiftStep = 0.05f;
    // Of the screen's height, between the bar and what it keeps clear of.
    static constexpr float GapShare = 0.01f;

    // The covers in the screen's lower half and what lies below the screen, each with the gap round it.
    static std::vector<Rect> FootCovers() {
        const Vec2 screen(Screen::Size());
        const float gap = screen.y * GapShare;
        std::vector<Rect> covers = ScreenCover::Rects(), foot;
        covers.push_back(Rect::Between({-screen.x, -screen.y}, {2 * screen.x, 0}));
        std::ranges::copy(ScreenCover::Sticks(), std::back_inserter(covers));
        for (const Rect& cover : covers)
            if (cover.Center().y < screen.y / 2)
                foot.push_back(Rect::Between(cover.Min() - Vec2(gap), cover.Max() + Vec2(gap)));
        return foot;
    }

    Filter<BossTag, RefComponent<SliderBarComponent>, HealthBarCarrierComponent, PositionComponent, HeightComponent>
        _bars{World()};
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
        .Add<CameraZoomSystem>(_vfxData.CameraZoomConfiguration(), bossZoom)
        .Add<ShakeCameraOnHeroHitSystem>(_vfxData.ShakeOnHitSettings())
        .Add<ShakeCameraOnShieldChargesLost>(_vfxData.ShakeOnHitSettings())
        .Add<HandleShakeCameraEventSystem>()
        .Add<LiftBossBarsClearOfTheFootSystem>();
}

void CameraModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<ShakeCameraEvent>();
}

void RegisterCameraTypes() {
    Types::Add<CameraController, CameraRotator, CameraShaker, CameraShakingConfig>();
}

} // namespace dravelund
