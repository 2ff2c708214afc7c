/*
 * Builds a hero entity in two layers: CreateHero has the base class make the character, then adds
 * the inventory, start abilities, start artefacts, render layer and empty statistics, while
 * SetupStats fills in the stat components on top of the base ones. Both CreateEntity overloads end
 * in CreateHero and differ only in which animation sets and position they pass. Describe binds the
 * authored fields these steps read, and the registry at the end rejects a hero list with repeats.
 */
#include "gameplay/actors/hero_data.h"

#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/abilities/dash/dash_ability_config.h"
#include "gameplay/abilities/evasion/evasion_effect.h"
#include "gameplay/abilities/weapons/expand_zone_weapon_logic.h"
#include "gameplay/actors/skins.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/statistics_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {
namespace {

// Get is called for its side effect: it creates the component with its default value where the
// entity has none, so the result is dropped. The fold makes one such call per listed type, from
// left to right.
template <class... Components>
void AddEmpty(Entity hero) {
    (hero.Get<Components>(), ...);
}

} // namespace

void HeroData::Describe(Fields& fields) {
    CharacterData::Describe(fields);
    fields("descriptionKey", _descriptionKey);
    fields("criticalHitChance", _criticalHitChance).Between(0, 100);
    fields("criticalHitDamageMultiplier", _criticalHitDamageMultiplierComponent);
    fields("heroAbilitiesPool", _heroAbilitiesPool).Required();
    fields("fireElementDamage", _fireElementDamage);
    fields("coldElementDamage", _coldElementDamage);
    fields("magicElementDamage", _magicElementDamage);
    fields("bloodElementDamage", _bloodElementDamage);
    fields("berserkAnimations", _berserkAnimations);
    fields("addAimingComponent", _addAimingComponent);
    fields("startAbilities", _startAbilities).Required();
    fields("startArtefacts", _startArtefacts).Required();
    fields("levelUpExpandZoneWeaponLogic", _levelUpExpandZoneWeaponLogic).Required();
    // Not Required, like the berserk animations: SetupDashAbility and CreateHero test these
    // references before using them. The start lists and the evasion effect are used without such a
    // test.
    fields("dashAbilityConfig", _dashAbilityConfig);
    fields("evasionEffect", _evasionEffectComponent).Required();
}

// Both animation sets come from the skin, so a skin without berserk animations gives a hero
// without MassacreAnimatorComponents, even if the hero's own asset has a set.
Entity HeroData::CreateEntity(const SkinData& skin, Vec2 position) {
    return CreateHero(skin.Animations(), skin.BerserkAnimations(), position);
}

Entity HeroData::CreateHero(AssetRef<CharacterAnimations> animations, AssetRef<CharacterAnimations> berserkAnimations,
                            Vec2 position) {
    const Entity hero = CreateCharacter(animations, position);
    // Created ahead of the two loops, so the inventory exists before the first Equip call.
    hero.Get<InventoryComponent>();
    for (const AssetRef<AbilityData> ability : _startAbilities)
        ability->Equip(hero);
    // Artefacts follow abilities, so each artefact is equipped on a hero that already has its
    // start abilities.
    for (const AssetRef<ArtefactData> artefact : _startArtefacts)
        artefact->Equip(hero);
    if (const auto* view = hero.TryGet<RefComponent<SpriteRenderer>>())
        view->Reference->SetLayer(SortingLayer::MainHero);
    if (berserkAnimations) hero.Set(MassacreAnimatorComponents{berserkAnimations});
    AddEmpty<AbilitiesUsageStatisticsComponent, TotalDamageReceivedComponent, HeroResurrectionsTrackerComponent,
             ExperienceGainedStatisticsComponent>(hero);
    return hero;
}

void HeroData::SetupStats(Entity hero) const {
    CharacterData::SetupStats(hero);
    // Elemental damage is a percentage with 100 as its base: an authored 20 gives 120, and the
    // default 0 leaves plain 100.
    hero.Set(MagicDamageComponent(100.f + _magicElementDamage));
    hero.Set(BloodDamageComponent(100.f + _bloodElementDamage));
    hero.Set(ColdDamageComponent(100.f + _coldElementDamage));
    hero.Set(FireDamageComponent(100.f + _fireElementDamage));
    hero.Get<InputMovementDirectionComponent>();
    if (_addAimingComponent) hero.Get<InputAimingDirectionComponent>();
    AddEmpty<CollectedCoinsComponent, CollectedKeysComponent, ExperienceComponent>(hero);
    hero.Set(ExperienceGainComponent(100));
    hero.Set(CooldownComponent(100));
    hero.Set(CriticalHitChanceComponent(static_cast<float>(_criticalHitChance)));
    hero.Set(CriticalHitDamageMultiplierComponent(_criticalHitDamageMultiplierComponent));
    hero.Set(PickUpRangeComponent(PickUpRange));
    // A modifier does nothing to a stat that is missing, so those that start at 0 are there too; kill chance among
    // them, or the passive that raises it would do nothing.
    AddEmpty<VampirismComponent, RegenerationComponent, HealModifierComponent, ProjectileCountComponent>(hero);
    hero.Set(CoinsGainComponent(100));
    AddEmpty<AdditionalAbilitiesComponent, KillChanceComponent>(hero);
    hero.Get<IgnoreLimitVelocityAgainstObstacleMapTag>();
    SetupDashAbility(hero);
    hero.Set(LevelUpExpandZoneComponent{_levelUpExpandZoneWeaponLogic});
    // Set returns the stored component, so its radius can be overwritten in place: the default
    // radius comes from this hero's collider, whatever the evasion asset holds.
    hero.Set(_evasionEffectComponent->Component()).DefaultRadius = _collider.Radius;
    hero.Get<KillCountComponent>();
    hero.Set(UpgradedPickUpRangeComponent{.LevelUpgrades = {0, 0.9f, 1.4f, 1.4f}});
}

void HeroData::SetupDashAbility(Entity hero) const {
    if (_dashAbilityConfig) _dashAbilityConfig->SetupDashAbility(hero, _healthBarYOffset);
}

void HeroesRegistry::Describe(Fields& fields) {
    fields("heroes", _heroes).Required();
    fields.Check([this] { return ValidateThatHeroesAreUnique(); }, "lists a hero twice");
}

// Counts each entry over the whole list, where it finds at least itself, so a count of 1 means
// unique. With A, B, A the count for A is 2 and the check fails; an empty list passes.
bool HeroesRegistry::ValidateThatHeroesAreUnique() const {
    return std::ranges::all_of(_heroes,
                               [&](AssetRef<HeroData> hero) { return std::ranges::count(_heroes, hero) == 1; });
}

} // namespace dravelund
