#include "gameplay/abilities/logics/summon_logics.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/team.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_extensions.h"
#include "gameplay/actors/ai/states/ability_state.h"
#include "gameplay/actors/ai/states/idle_state.h"
#include "gameplay/actors/projectiles/decoy_view.h"
#include "gameplay/combat/entity_factory_extensions.h"
#include "gameplay/combat/lifetime/lifetime_components.h"
#include "gameplay/combat/world/world_components.h"
#include "presentation/animation/animation_components.h"
#include "presentation/animation/sheet_animation.h"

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
    if (_durationBar.ShowDurationBar)
        Start(RunDurationBar(_durationBar, *turret.Get<RefComponent<GameObject>>().Reference, _turretDuration));
}

Entity TurretAbilityLogic::CreateTurret(Entity owner) {
    ++owner.Get<OwnedTurretsCountComponent>().Count;
    const Entity turret = EntityFactory::CreateEmptyEntity();
    GameObject& object = InstantiateObject(*_turretTemplate, {});
    const Vec2 place = RandomOffset(PositionOf(owner), SpawnSpread);
    AddTransformComponents(turret, place, object.GetTransform());
    AddSceneObjectRef(turret, object, true);

    turret.Get<VelocityComponent>();
    turret.Get<AppliedForceComponent>();
    turret.Get<QuadrantItem>();
    turret.Get<DestroyOnExitWorldSpaceTag>();
    turret.Get<FacingDirectionComponent>().SetFacingDirection(turret, FacingDirection::Right);
    const Ref<SpriteRenderer> renderer = object.GetComponentInChildren<SpriteRenderer>();
    if (!renderer) throw Error("The turret template of {0} has no sprite renderer", Address());
    AddSpriteRendererReferenceComponent(turret, *renderer, _characterColor);
    turret.Set(CharacterAnimatorComponent{_characterAnimations});
    turret.Get<SheetAnimationComponent>();

    turret.Set(TurretEntityComponent{owner});
    GiveSummonStats(owner, turret, _forceMultiplier);
    turret.Get<OnDestroyCallback>().AddCallback([owner] {
        if (owner.IsAlive()) --owner.Get<OwnedTurretsCountComponent>().Count;
    });
    turret.Set(LifetimeComponent{_turretDuration});

    auto& idle = AddState<AiIdleState>(turret);
    auto& cast = AddState<AiAbilityState>(turret, UseAbilityStateData{.Ability = _ability, .Range = CastRange});
    idle.OnStateEnter(turret);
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
    view->Setup(decoy, owner, _explosionDamage);
    if (_durationBar.ShowDurationBar) Start(RunDurationBar(_durationBar, view->GetObject(), _decoyDuration));
}

} // namespace dravelund
