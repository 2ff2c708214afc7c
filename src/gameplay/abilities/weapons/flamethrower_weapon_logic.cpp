/*
 * Emits flames at a fixed rate along one or three lines, by two separate paths. Fire serves the
 * ability: it plays the sound, works out its aim afresh for each step and hands the sound to
 * FadeAway at the end. ShootInDirection serves callers outside the ability and starts Stream,
 * which is silent and keeps one given direction. Both paths launch through Spray and let only some
 * of the flames carry colliders.
 */
#include "gameplay/abilities/weapons/flamethrower_weapon_logic.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_direction.h"
#include "gameplay/actors/projectiles/flame.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_manager.h"
#include "kit/lifetime/lifetime_components.h"

#include <array>

namespace dravelund {

namespace {

constexpr float SoundRise = 0.3f;
constexpr float Scatter = 0.5f;
constexpr float MuzzleLead = 0.5f;
constexpr int MostLines = 3;

// Stops the stream's own play, and nothing once that is over or its emitter is gone.
void Silence(const Sound& sound) {
    if (sound.Source()) sound.Stop();
}

} // namespace

void FlamethrowerWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("flamethrowerProjectile", FlamethrowerProjectile).Required();
    fields("audio", _audio);
    fields("distance", _distance).AtLeast(0.1f);
    fields("duration", _duration).AtLeast(0);
    fields("fireDotModifier", _fireDotModifier);
    fields("collidersRatio", _collidersRatio);
}

Routine FlamethrowerWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    Sound sound = _audio ? AudioManager::PlayAudioClip(_audio) : Sound();
    if (sound.Source()) {
        sound.Source()->Volume = 0;
        sound.FadeOut(SoundRise);
        if (auto* view = owner.TryGet<RefComponent<Transform>>()) sound.SetParent(view->Reference->GetObject());
    }

    const int lines = owner.Has<EnableFlamethrowerThreeSides>() ? MostLines : 1;
    // Sized for the most lines, while the span below covers just those in use, so a single line
    // fills and reads only the first point.
    std::array<Vec2, MostLines> points{};
    std::array<int, MostLines> counters{};
    const std::span<Vec2> aims(points.data(), static_cast<std::size_t>(lines));
    // With a duration of 3 and a step of 0.08 the last flame leaves at 2.96, which makes 38 for
    // each line. Because of the <=, a duration of 0 still gives one.
    for (float time = 0; time <= _duration; time += _fireRate) {
        // Position and speed are read again at each step, since the owner may move during the
        // stream.
        const Vec2 from = PositionOf(owner);
        const float speed = FlameSpeed(owner);
        if (owner.Has<PlayerTag>()) {
            FillTargetPositionInAimingDirection(owner, verticalOffset, aims);
        } else if (targets.IsEmpty()) {
            // The sound is already playing here, and an early exit never reaches FadeAway, so it
            // must be stopped by hand.
            Silence(sound);
            co_return;
        } else {
            FillTargetPositionInTargetDirection(owner, verticalOffset, aims,
                                                Normalized(targets.Nearest().EntityPosition - from));
        }
        for (int line = 0; line < lines; ++line) {
            const Vec2 direction = GetModifiedDirection(owner, Normalized(points[line] - from));
            const Vec2 aim = RandomOffset(GetModifiedTargetPosition(owner, from, points[line]), Scatter);
            // Each line counts its own flames. With a ratio of 3, flames 0, 3, 6 and so on have
            // colliders, and the two between are only for show.
            const bool hits = counters[line]++ % _collidersRatio == 0;
            // Lifetime is distance over speed, so a faster flame lives for less time and still
            // covers the same ground: 2 units take 0.5 seconds at speed 4 and 0.25 at speed 8.
            Spray(owner, from + Vec2(0, verticalOffset) + direction * MuzzleLead, aim, speed, _distance / speed, hits);
        }
        if (!co_await Survives(owner, _fireRate)) {
            Silence(sound);
            co_return;
        }
    }
    // The fade runs as a routine of its own, so Fire ends without waiting for it.
    Start(owner.World(), FadeAway(std::move(sound)));
}

void FlamethrowerWeaponLogic::ShootInDirection(Entity owner, float verticalOffset, Vec2 direction, bool localSpace) {
    if (owner.IsAlive()) Start(owner.World(), Stream(owner, verticalOffset, direction, localSpace));
}

Routine FlamethrowerWeaponLogic::Stream(Entity owner, float verticalOffset, Vec2 direction, bool localSpace) {
    constexpr float Reach = 5;
    int counter = 0;
    for (float time = 0; time <= _duration; time += _fireRate, ++counter) {
        const Vec2 from = PositionOf(owner);
        // The angle is read for each flame, so the stream bends with the owner: at 15 degrees a
        // second, a stream of 3 seconds sweeps about 45 degrees.
        const float turn = localSpace ? owner.Get<RotationComponent>().RadAngle() : 0;
        const Vec2 heading = GetModifiedDirection(owner, RotateVector(direction, turn));
        // Reach only sets how far off the aim point lies, and so how much the scatter turns the
        // flame. The lifetime decides how far it flies.
        const Vec2 aim = RandomOffset(from + heading * Reach + Vec2(0, verticalOffset), Scatter);
        // The 0.25 is one over _speed, which gives the same reach as in Fire. If _speed changes,
        // this factor must change with it, and so must the one in FadeAway.
        Spray(owner, from + Vec2(0, verticalOffset) + heading * MuzzleLead, aim, _speed, _distance * 0.25f,
              counter % _collidersRatio == 0);
        if (!co_await Survives(owner, _fireRate)) co_return;
    }
}

Routine FlamethrowerWeaponLogic::FadeAway(Sound sound) const {
    // As long as a flame at the plain speed lives, so the sound dies down together with the last
    // flames.
    const float fade = _distance * 0.25f;
    if (sound.Source()) sound.FadeIn(fade);
    co_await TimeTracker::TaskWaitForSeconds(fade);
    Silence(sound);
}

Entity FlamethrowerWeaponLogic::Spray(Entity owner, Vec2 from, Vec2 aim, float speed, float lifetime,
                                      bool hasColliders) {
    const Entity flame = Launch<FlamethrowerProjectileController>(
        *FlamethrowerProjectile, owner,
        [&](FlamethrowerProjectileController& controller, Entity entity) {
            controller.Setup(hasColliders);
            entity.Set(SpeedComponent(speed));
            entity.Set(LifetimeComponent{lifetime});
            entity.Set(ProjectileFireDotEffectOnHitComponent{_fireDotModifier});
        },
        from, aim);
    return flame;
}

// The owner's own pace is added, so that a running hero does not overtake his flames.
float FlamethrowerWeaponLogic::FlameSpeed(Entity owner) const {
    const auto* velocity = owner.TryGet<VelocityComponent>();
    const float moving = velocity ? Length(velocity->Velocity) : 0;
    // Takes the smaller of the speed stat and the real velocity. An owner with speed 3 who is
    // thrown along at 5 adds 3, giving 7; one who stands still adds nothing.
    const float extra = std::min(owner.Get<SpeedComponent>().GetClampedValue(), moving);
    // NaN needs its own test, because comparing it with 0 is false and it would otherwise pass
    // into the flame's speed.
    return std::isnan(extra) || extra < 0 ? _speed : _speed + extra;
}

} // namespace dravelund
