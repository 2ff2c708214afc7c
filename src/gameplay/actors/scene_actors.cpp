/*
 * Runs a skull that hunts the hero, and holds two small scene helpers, one that spawns enemies and
 * one that gives an entity its team. The skull waits for its hero, then moves and ages in two
 * parallel routines. Contact with the hero stops the ageing and starts the explosion; without
 * contact it plays through its stages and dies. Both endings set _isDying, which fixes the heading
 * while the movement goes on.
 */
#include "gameplay/actors/scene_actors.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/game_entity.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/world_offers.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/post_processing/post_processing_events.h"
#include "kit/view/entity_factory_extensions.h"

namespace dravelund {
namespace {

constexpr float ExplosionDelay = 0.1f;
constexpr float SpeedEasing = 0.1f; // Of the gap to the wanted speed, each frame.

// The angle whose heading is (-sin a, cos a): 0 is straight up.
Vec2 Heading(float angle) {
    return {-std::sin(angle), std::cos(angle)};
}

// The inverse of Heading: (1, 0) gives -Pi / 2, whose heading is (1, 0) again.
float AngleOf(Vec2 direction) {
    return std::atan2(-direction.x, direction.y);
}

// The smaller angle between the two, from 0 to Pi. For 170 and -170 degrees the plain difference
// is 340, and the wrap brings it to 20.
float Difference(float a, float b) {
    return std::abs(Repeat(a - b + Pi, 2 * Pi) - Pi);
}

} // namespace

void FlameSkullController::Describe(Fields& fields) {
    fields("gameEntity", _gameEntity).Required();
    fields("explosionCollider", _explosionCollider).Required();
    fields("spriteRenderer", _spriteRenderer).Required();
    fields("baseSpeed", _baseSpeed).AtLeast(0);
    fields("maxSpeedMlt", _maxSpeedMlt).AtLeast(0);
    fields("rotationSpeed", _rotationSpeed).Positive();
    fields("lifetime", _lifetime).Positive();
    fields("damage", _damage).AtLeast(0);
    fields("knockbackForce", _knockbackForce);
    fields("dropsOnDeath", _dropsOnDeath);
    fields("stage1MoveAnimation", _stage1MoveAnimation).Required();
    fields("stage1TransitionAnimation", _stage1TransitionAnimation).Required();
    fields("stage2MoveAnimation", _stage2MoveAnimation).Required();
    fields("stage2TransitionAnimation", _stage2TransitionAnimation).Required();
    fields("stage3MoveAnimation", _stage3MoveAnimation).Required();
    fields("deathAnimation", _deathAnimation).Required();
    fields("explosionAnimation", _explosionAnimation).Required();
}

// The return type is written in full because, inside the class, this method's name hides the type.
engine::Entity FlameSkullController::Entity() const {
    return _gameEntity->GetEntity();
}

void FlameSkullController::Start() {
    StartRoutine(StartUp());
}

Routine FlameSkullController::StartUp() {
    // The hero is the one of the skull's world, so the skull must be in it first.
    co_await WaitUntil([this] { return Entity().IsAlive() && HeroOf(Entity().World()).IsAlive(); });
    _target = HeroOf(Entity().World());
    const engine::Entity skull = Entity();
    AddSpriteRendererReferenceComponent(skull, *_spriteRenderer, Color::White);
    skull.Get<SheetAnimationComponent>();
    StartRoutine(Move());
    // The handle is kept so that OnCollision can stop the ageing, and it is set before the
    // listener below is added.
    _lifetimeRoutine = StartRoutine(Live());
    _explosionCollider->CreateColliders(skull, 1);
    skull.Get<CollisionListenersContainer>().AddEnterListener(this, &FlameSkullController::OnCollision);
    skull.Set(GZoneComponent{.Force = _knockbackForce,
                             .Easing = dravelund::Easing::Linear,
                             .Duration = 0.3f,
                             .SelfTeam = TeamEnum::Enemy,
                             .CollisionType = CollisionType::OnEnter});
}

// Steps with the unpaused frames only: a skull must not close in during a level-up choice or the pause.
Routine FlameSkullController::Move() {
    const engine::Entity skull = Entity();
    auto& rotation = skull.Get<RotationComponent>();
    rotation.SetRadAngle(Random::Range(-Pi, Pi));
    float speed = 0;
    // Read once, so later changes to the hero's speed do not reach a skull already in flight.
    const float topSpeed = _target.Get<SpeedComponent>().GetClampedValue() * _maxSpeedMlt;
    while (_target.IsAlive() && skull.IsAlive()) {
        const float delta = Time::Delta();
        auto& position = skull.Get<PositionComponent>();
        const Vec2 toHero = _target.Get<PositionComponent>().Position() - position.Position();
        const float heading = rotation.RadAngle();
        // Exactly on the hero there is no direction to turn to, so heading and speed stay as they
        // were.
        if (SqrLength(toHero) > 0) {
            const float wanted = AngleOf(toHero);
            // Turns by at most _rotationSpeed * delta, which lets a quick hero slip past.
            const float turned = RadAngleTowards(heading, wanted, _rotationSpeed * delta);
            // A dying or exploding skull keeps its last heading.
            if (!_isDying) rotation.SetRadAngle(turned);
            // While the hero is more than a quarter turn off its heading, the skull eases towards
            // the base speed, otherwise towards the top speed. From 0 to a wanted 5, the first
            // frames give 0.5 and then 0.95.
            speed += ((Difference(turned, wanted) > Pi / 2 ? _baseSpeed : topSpeed) - speed) * SpeedEasing;
            _spriteRenderer->SetFlipY(toHero.x < 0);
        }
        // Steps along the heading it had before this frame's turn.
        position.SetPosition(position.Position() + Heading(heading) * (speed * delta));
        co_await TimeTracker::CoroutineYield();
    }
}

Routine FlameSkullController::Live() {
    AddSceneObjectRef(Entity(), GetObject(), true);
    // The lifetime is shared among the three moving stages. The transitions and the death
    // animation come on top, so a lifetime of 9 means three stages of 3 seconds plus those
    // animations.
    const float stage = _lifetime / 3;
    co_await Play(_stage1MoveAnimation, stage);
    co_await Play(_stage1TransitionAnimation, _stage1TransitionAnimation->Animation().Duration());
    co_await Play(_stage2MoveAnimation, stage);
    co_await Play(_stage2TransitionAnimation, _stage2TransitionAnimation->Animation().Duration());
    co_await Play(_stage3MoveAnimation, stage);
    // From here on Move no longer turns the skull.
    _isDying = true;
    co_await Play(_deathAnimation, _deathAnimation->Animation().Duration());
    const engine::Entity skull = Entity();
    if (skull.IsDead()) co_return;
    if (_dropsOnDeath) skull.Set(DropsOnDeathComponent{_dropsOnDeath->Drops});
    // A skull that runs out of time dies by this event, with its drops set just before. One that
    // explodes is destroyed directly and gets no drops here.
    skull.Get<DeathEvent>();
}

// Waits the full time even when the skull is dead and has no animation to switch.
Routine FlameSkullController::Play(const AssetRef<SheetAnimationSo>& animation, float seconds) {
    if (Entity().IsAlive()) SwitchCurrentAnimation(Entity().Get<SheetAnimationComponent>(), animation);
    co_await TimeTracker::WaitForSeconds(seconds);
}

void FlameSkullController::OnCollision(engine::Entity, engine::Entity other) {
    // Only the hero sets it off. Other contacts leave it flying.
    if (other != _target) return;
    // Otherwise the ageing would go on under the explosion, switching animations and ending in a
    // death with drops.
    _lifetimeRoutine.Stop();
    StartRoutine(Explode());
}

Routine FlameSkullController::Explode() {
    _isDying = true;
    const engine::Entity skull = Entity();
    // Taken while the skull is alive, since it may be gone after the wait.
    const Ref<EcsWorld> world = skull.World();
    SwitchCurrentAnimation(skull.Get<SheetAnimationComponent>(), _explosionAnimation);
    // Off at once, so that the explosion cannot be set off by another contact.
    _explosionCollider->DisableColliders();
    co_await TimeTracker::WaitForSeconds(ExplosionDelay);
    // The hero may have died during the delay.
    if (_target.IsAlive())
        AddDamageEvent(
            _target,
            {.DamageDealer = skull, .DamageSource = skull, .Damage = _damage, .DamageType = DamageTypeEnum::Fire});
    if (world) Globals<StartVertigoEffectEvent>::Publish(*world, {false});
    // The delay is already part of the animation's time: of 0.8 seconds, 0.7 are left.
    co_await TimeTracker::WaitForSeconds(_explosionAnimation->Animation().Duration() - ExplosionDelay);
    if (skull.IsAlive()) skull.Get<DestroyEntityEvent>();
}

void EnemySpawner::Describe(Fields& fields) {
    fields("randonRadius", _randonRadius).AtLeast(0);
}

engine::Entity EnemySpawner::InstantiateEnemy(EnemyData& enemyData) const {
    return MonoFactory::CreateEnemy(enemyData, GetTransform().Position2D() + Random::InsideUnitCircle());
}

void TeamEntityComponent::Describe(Fields& fields) {
    fields("team", _team);
}

void TeamEntityComponent::SetupEntity(engine::Entity entity) {
    // Passes the team chosen in the described field on to the entity's components.
    entity.Set(TeamComponent{_team});
}

} // namespace dravelund
