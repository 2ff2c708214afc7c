/*
 * Builds three kinds of temporary helpers, turrets, decoys and clones, each from a scene template
 * plus components attached in code. Turrets and decoys carry a LifetimeComponent, while a clone is
 * timed by its own routine, which marks it for destruction at the end. The duration bar is given
 * the same duration as the helper it belongs to. A turret gets idle and cast states, a clone gets
 * a wander state and copies of the owner's abilities, and a decoy is handed to its view.
 */
#include "gameplay/abilities/logics/summon_logics.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/team.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_space.h"
#include "core/utils/math_extensions.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_extensions.h"
#include "gameplay/actors/ai/states/ability_state.h"
#include "gameplay/actors/ai/states/idle_state.h"
#include "gameplay/actors/ai/states/wander_around_state.h"
#include "gameplay/actors/projectiles/decoy_view.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/statistics_components.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/view/entity_factory_extensions.h"

#include <algorithm>

namespace dravelund {

void TurretAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("targetTurretCount", _targetTurretCount).AtLeast(0);
    fields("turretDuration", _turretDuration).Positive();
    fields("forceMultiplier", _forceMultiplier).AtLeast(0);
    fields("ability", _ability).Required();
    _durationBar.Describe(fields);
    fields("characterAnimations", _characterAnimations).Required();
    fields("characterColor", _characterColor);
    fields("turretTemplate", _turretTemplate).Required();
}

void TurretAbilityLogic::Execute(Entity owner, Targets) {
    owner.Get<OwnedTurretsCountComponent>();
    const Entity turret = CreateTurret(owner);
    // Must be the same duration as in the turret's LifetimeComponent, or the bar and the turret
    // would end at different times.
    _durationBar.Show(turret, _turretDuration);
}

Entity TurretAbilityLogic::CreateTurret(Entity owner) {
    // Paired with the decrement in the destroy callback below; a change to one needs the same
    // change to the other. Two turrets give 2, and when one is destroyed the count returns to 1.
    ++owner.Get<OwnedTurretsCountComponent>().Count;
    const Entity turret = EntityFactory::CreateEmptyEntity();
    GameObject& object = InstantiateObject(*_turretTemplate, {});
    // With the owner at (10, 4) and a spread of 3, x falls between 7 and 13 and y between 1 and 7.
    const Vec2 place = RandomOffset(PositionOf(owner), SpawnSpread);
    AddTransformComponents(turret, place, object.GetTransform());
    AddSceneObjectRef(turret, object, true);

    turret.Get<VelocityComponent>();
    turret.Get<AppliedForceComponent>();
    turret.Get<QuadrantItem>();
    turret.Get<DestroyOnExitWorldSpaceTag>();
    turret.Get<FacingDirectionComponent>().SetFacingDirection(turret, FacingDirection::Right);
    const Ref<SpriteRenderer> renderer = object.GetComponentInChildren<SpriteRenderer>();
    // The template is a plain GameObject, so its type does not promise a renderer; the error names
    // the asset at fault.
    if (!renderer) throw Error("The turret template of {0} has no sprite renderer", Address());
    AddSpriteRendererReferenceComponent(turret, *renderer, _characterColor);
    turret.Set(CharacterAnimatorComponent{_characterAnimations});
    turret.Get<SheetAnimationComponent>();

    turret.Set(TurretEntityComponent{owner});
    GiveSummonStats(owner, turret, _forceMultiplier);
    // The owner is captured by value because the callback runs long after this call. A turret can
    // outlast its owner, in which case there is no count left to lower.
    turret.Get<OnDestroyCallback>().AddCallback([owner] {
        if (owner.IsAlive()) --owner.Get<OwnedTurretsCountComponent>().Count;
    });
    turret.Set(LifetimeComponent{_turretDuration});

    auto& idle = AddState<AiIdleState>(turret);
    auto& cast = AddState<AiAbilityState>(turret, UseAbilityStateData(_ability, CastRange));
    // Entered by hand so that the turret begins in idle. Both states are added first, since the
    // linking below needs references to the two of them.
    idle.OnStateEnter(turret);
    // Idle fills both remaining state arguments, as the turret has no state other than idle and
    // cast.
    AddAbilityState(cast, idle, idle);
    turret.Get<AiTargetComponent>();
    turret.Get<SelectClosestTargetCommand>();
    return turret;
}

void DecoyAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("decoyViewTemplate", _decoyViewTemplate).Required();
    fields("decoyDuration", _decoyDuration).AtLeast(0);
    fields("explosionDamage", _explosionDamage).AtLeast(0);
    _durationBar.Describe(fields);
}

// Unlike a turret or a clone, the decoy gets no velocity or force component, no summon stats and
// no AI state. It takes the owner's team, or Neutral if the owner has none.
void DecoyAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    const Ref<DecoyView> view = Instantiate(_decoyViewTemplate);
    const Entity decoy = EntityFactory::CreateEmptyEntity();
    const auto* team = owner.TryGet<TeamComponent>();
    decoy.Set(TeamComponent{team ? team->Team : TeamEnum::Neutral});
    decoy.Get<QuadrantItem>();
    decoy.Get<DestroyOnExitWorldSpaceTag>();
    decoy.Set(LifetimeComponent{_decoyDuration});
    AddTransformComponents(decoy, PositionOf(owner), view->GetTransform());
    AddSceneObjectRef(decoy, view->GetObject(), true);
    // Comes after the components are attached, so the view receives an entity that already has its
    // team, position and scene object.
    view->Setup(decoy, owner, _explosionDamage);
    _durationBar.Show(decoy, _decoyDuration);
}

void CharacterCloneAbility::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("cloneDuration", _cloneDuration).AtLeast(0);
    fields("clonesCount", _clonesCount).AtLeast(0);
    fields("forceMultiplier", _forceMultiplier).AtLeast(0);
    fields("wanderDistance", _wanderDistance).Positive();
    _durationBar.Describe(fields);
    fields("cloneTemplate", _cloneTemplate).Required();
    fields("ignoredAbilities", _ignoredAbilities);
}

void CharacterCloneAbility::Execute(Entity owner, Targets) {
    // One routine per clone, so each has its own timer. A count of 0 is allowed and makes none.
    for (int i = 0; i < _clonesCount; ++i)
        Start(owner.World(), CreateClone(owner));
}

// Everything up to the wait builds the clone; the rest only ends it. After the wait only the clone
// handle is used, neither the owner nor the fields of this logic.
Routine CharacterCloneAbility::CreateClone(Entity owner) {
    const Entity clone = EntityFactory::CreateEmptyEntity();
    GameObject& object = InstantiateObject(*_cloneTemplate, {});
    AddTransformComponents(clone, RandomOffset(PositionOf(owner), SpawnSpread), object.GetTransform());
    AddSceneObjectRef(clone, object, true);

    clone.Get<VelocityComponent>();
    clone.Get<AppliedForceComponent>();
    clone.Get<FrictionComponent>().SetValue(0.9f);
    clone.Get<QuadrantItem>();
    clone.Get<DestroyOnExitWorldSpaceTag>();
    clone.Get<FacingDirectionComponent>().SetFacingDirection(clone, FacingDirection::Right);
    const Ref<SpriteRenderer> renderer = object.GetComponentInChildren<SpriteRenderer>();
    if (!renderer) throw Error("The clone template of {0} has no sprite renderer", Address());
    AddSpriteRendererReferenceComponent(clone, *renderer, Color(0, 1, 1, 1));
    // The clone borrows the owner's animations. If the owner has no animator, the clone gets none
    // either and keeps the look of its template.
    if (const auto* animator = owner.TryGet<CharacterAnimatorComponent>())
        clone.Set(CharacterAnimatorComponent{animator->Animations});
    clone.Get<SheetAnimationComponent>();

    clone.Set(CloneEntityComponent{owner});
    GiveSummonStats(owner, clone, _forceMultiplier);
    // The state is given the owner as well as the distance, since the clone wanders around the
    // owner and not around its own starting point.
    AddState<AiWanderAroundState>(clone, owner, _wanderDistance).OnStateEnter(clone);
    clone.Get<AbilitiesUsageStatisticsComponent>();
    clone.Get<InventoryComponent>();
    // Comes after the stats and the empty inventory, so that abilities are equipped onto a clone
    // that already has both.
    EquipCopies(owner, clone);

    _durationBar.Show(clone, _cloneDuration);
    co_await TimeTracker::WaitForSeconds(_cloneDuration);
    // The clone may have gone earlier, for instance by leaving the world space, so it is checked
    // before the event is added to it.
    if (clone.IsAlive()) clone.Get<DestroyEntityEvent>();
}

// Equips the clone afresh from the data of each ability the owner holds, so the owner's ability
// entities are not shared. An owner without an inventory leaves the clone with no abilities.
void CharacterCloneAbility::EquipCopies(Entity owner, Entity clone) const {
    auto* inventory = owner.TryGet<InventoryComponent>();
    if (!inventory) return;
    // In place: the owner's own order stays shuffled.
    Shuffle(inventory->Abilities);
    // The loop walks a copy, because Equip works on entities and their components while the loop
    // is running, and the owner's list lives inside such a component.
    const std::vector<Entity> abilities = inventory->Abilities;
    for (const Entity ability : abilities) {
        if (ability.IsDead()) continue;
        const AbilityComponent& held = ability.Get<AbilityComponent>();
        const BaseAbilityLogic& logic = *held.AbilityLogic;
        // typeid on a reference to a polymorphic object gives its actual class, not
        // BaseAbilityLogic, and that is the name the ignore list is compared with.
        const std::string type = TypeName(typeid(logic));
        // The default list names CharacterCloneAbility itself, which keeps clones from making
        // clones of their own. A list set in the asset has to keep that entry for this to hold.
        if (std::ranges::find(_ignoredAbilities, type) != _ignoredAbilities.end()) continue;
        held.AbilityDataRef->Equip(clone);
    }
}

} // namespace dravelund
