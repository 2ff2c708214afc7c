/*
 * Plays out a decoy's life in four routines that Setup starts together: turning, blinking, luring
 * and exploding. They share no clock but count from the same moment and the same lifetime. Lure
 * redirects enemies through Draw and notes them in a list, which Release uses to send them on,
 * either shortly before the end or from the destroy callback. Explode times its blast so that the
 * animation finishes with the decoy.
 */
#include "gameplay/actors/projectiles/decoy_view.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/world_offers.h"
#include "kit/animation/sheet_animator.h"
#include "kit/color/color_components.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/view/entity_factory_extensions.h"

namespace dravelund {

namespace {

constexpr float SlowBlinkPower = 1.25f, FastBlinkPower = 1.5f, BlinkEndPower = 0.75f;
// The blinking quickens for its last second and three steps.
constexpr float FastPhaseSeconds = 1;
constexpr int FastPhaseSteps = 3;
constexpr float ShrinkDuration = 0.2f;

// Something without a team is not foreign, so it is neither lured nor hurt.
bool IsForeign(Entity other, TeamEnum team) {
    const auto* otherTeam = other.TryGet<TeamComponent>();
    return otherTeam && otherTeam->Team != team;
}

} // namespace

void DecoyView::Describe(Fields& fields) {
    fields("sprite", _sprite).Required();
    fields("lookDirectionSwitchTime", _lookDirectionSwitchTime).Positive();
    fields("enemyTriggerCollider", _enemyTriggerCollider).Required();
    fields("defaultColor", _defaultColor);
    fields("explosionColor", _explosionColor);
    fields("tickDuration", _tickDuration).Positive();
    fields("explosionView", _explosionView).Required();
    fields("explosionCollider", _explosionCollider).Required();
    fields("animator", _animator).Required();
}

void DecoyView::Setup(Entity decoyEntity, Entity owner, float damage) {
    AddSpriteRendererReferenceComponent(decoyEntity, *_sprite, _sprite->GetColor());
    // The lifetime and the team are read here once, so both must be on the entity before Setup is
    // called.
    const float lifetime = decoyEntity.Get<LifetimeComponent>().Lifetime;
    _team = decoyEntity.Get<TeamComponent>().Team;
    _worlds = TryOfferedTo<const RunWorlds>(decoyEntity.World());
    decoyEntity.Get<OnDestroyCallback>().AddCallback(this, [this] { Release(); });
    StartRoutine(LookAround(decoyEntity));
    StartRoutine(Blink(decoyEntity, lifetime));
    StartRoutine(Lure(decoyEntity, lifetime));
    StartRoutine(Explode(decoyEntity, owner, damage, lifetime));
}

Routine DecoyView::LookAround(Entity decoy) {
    for (int turn = 0; decoy.IsAlive(); ++turn) {
        decoy.Get<FacingDirectionComponent>().SetFacingDirection(decoy, turn % 2 == 0 ? FacingDirection::Right
                                                                                      : FacingDirection::Left);
        // The random extra keeps several decoys from turning in step.
        co_await TimeTracker::WaitForSeconds(_lookDirectionSwitchTime + Random::Value());
    }
}

Routine DecoyView::Blink(Entity decoy, float lifetime) {
    float remaining = lifetime;
    for (int step = 0;; ++step) {
        // With a tick of 0.25 the slow phase lasts while more than 1.75 seconds remain. A decoy of
        // 5 seconds blinks every 0.5 seconds at first, on even steps, and from step 13 on every
        // 0.25.
        const bool slow = remaining - FastPhaseSeconds > FastPhaseSteps * _tickDuration;
        if ((!slow || step % 2 == 0) && decoy.IsAlive())
            decoy.Set(LerpColorComponent{.StartColor = _explosionColor,
                                         .TargetColor = _defaultColor,
                                         .StartPower = slow ? SlowBlinkPower : FastBlinkPower,
                                         .TargetPower = BlinkEndPower,
                                         .LerpTime = _tickDuration});
        co_await engine::WaitForSeconds(_tickDuration);
        remaining -= _tickDuration;
    }
}

Routine DecoyView::Lure(Entity decoy, float lifetime) {
    _lured.clear();
    _enemyTriggerCollider->CreateColliders(decoy, 1);
    // Draw points enemies at this entity, so it is set before the listener can fire.
    _luringEntity = decoy;
    _luring =
        decoy.Get<CollisionListenersContainer>().AddEnterListener(this, [this](Entity, Entity other) { Draw(other); });
    co_await engine::WaitForSeconds(lifetime - ReleaseLead);
    Release();
}

void DecoyView::Draw(Entity other) {
    if (!IsForeign(other, _team)) return;
    auto* target = other.TryGet<AiTargetComponent>();
    if (!target) return;
    target->Target = _luringEntity;
    // An enemy that enters twice is listed twice, which merely sets its target twice on release.
    _lured.push_back(other);
}

void DecoyView::Release() {
    // The subscription doubles as the flag for work still to do: whichever of Lure and the destroy
    // callback comes second finds None and leaves.
    if (_luring == Subscription::None) return;
    if (_luringEntity.IsAlive()) _luringEntity.Get<CollisionListenersContainer>().RemoveEnterListener(_luring);
    _luring = Subscription::None;
    // The owner may be a clone that has gone: the hero is who they hunt.
    const Entity hero = _worlds ? _worlds->Hero() : Entity();
    // Enemies may have died or lost their target component since they were lured. Whatever they
    // hunted before is not remembered, and without the run's worlds their target becomes an empty
    // entity.
    for (const Entity enemy : _lured)
        if (enemy.IsAlive())
            if (auto* target = enemy.TryGet<AiTargetComponent>()) target->Target = hero;
}

Routine DecoyView::Explode(Entity decoy, Entity owner, float damage, float lifetime) {
    // With a lifetime of 5 and an animation of 0.8 seconds, the blast starts at 4.2.
    co_await engine::WaitForSeconds(lifetime - _animator->GetAnimationByName(ExplosionAnimation).Duration());
    if (decoy.IsDead()) co_return;
    // The blast has an entity of its own, so its contacts do not reach the listener that lures. As
    // a child of the decoy it goes with it.
    const Entity explosion = EntityFactory::CreateEmptyEntity();
    explosion.Set(decoy.Get<PositionComponent>());
    SetParent(explosion, decoy);
    _explosionView->SetActive(true);
    _animator->SetAnimation(ExplosionAnimation);
    _explosionCollider->CreateColliders(explosion, 1);
    _explosionCollider->EnableOneFrame();
    const TeamEnum team = _team;
    // Added before the next wait, so that it is in place for the one frame in which the colliders
    // are on. The values are captured as copies, and the owner is named as the dealer even if it
    // has gone by now.
    explosion.Get<CollisionListenersContainer>().AddEnterListener(
        this, [owner, decoy, damage, team](Entity, Entity other) {
            if (IsForeign(other, team))
                AddDamageEvent(other, {.DamageDealer = owner, .DamageSource = decoy, .Damage = damage});
        });
    co_await TweenExtensions::Scale(_sprite->GetTransform(), Vec3(0), ShrinkDuration);
}

} // namespace dravelund
