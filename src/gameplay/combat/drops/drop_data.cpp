/*
 * Builds loot entities and puts them into the world. TrySpawnDropAt checks that there is room,
 * calls the virtual CreateEntity, and then places the drop and settles its hop, lifetime and
 * attraction. DropData::CreateEntity adds the shared view, motion and lifetime components; each
 * override calls its base first and then adds a component of its own. The view is either a quad
 * held in components or a sprite object borrowed from a pool.
 */
#include "gameplay/combat/drops/drop_data.h"

#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/movement.h"
#include "core/events/globals.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/drops/drop_kinds.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/world_offers.h"
#include "kit/animation/animation_components.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/color/color_components.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/quads/quad_components.h"
#include "kit/quads/quad_renderer.h"
#include "kit/view/entity_factory_extensions.h"

namespace dravelund {

void DropData::Describe(Fields& fields) {
    fields("attractToHeroOnSpawn", _attractToHeroOnSpawn);
    fields("hasSheetAnimation", _hasSheetAnimation);
    fields("sprite", _sprite);
    fields("sheetAnimation", _sheetAnimation);
    fields("tint", _tint);
    fields("scale", _scale).Positive();
    fields("material", _material);
    fields("useQuadRenderer", _useQuadRenderer);
    fields("audioOnPickup", _audioOnPickup);
    // The flag decides which asset must be there: with hasSheetAnimation a lone sprite is not
    // enough, and without it a lone sheetAnimation is not. FirstSprite relies on this.
    fields.Check([this] { return _hasSheetAnimation ? bool(_sheetAnimation) : bool(_sprite); },
                 "needs a sheetAnimation when it has one, and a sprite when not");
}

Entity DropData::TrySpawnDropAt(Vec2 position, bool popMovement, bool limitLifetime) {
    // Nothing has been created yet, so a refusal leaves nothing to clean up.
    if (!CanSpawn()) return {};
    const Entity drop = CreateEntity();
    drop.Get<PositionComponent>().SetPosition(position);
    // Or it would show at the origin until the next update.
    if (const auto* view = drop.TryGet<RefComponent<Transform>>()) view->Reference->SetPosition2D(position);
    // The random value scales the distance: with 1.75, a roll of 0.4 gives a hop of 0.7.
    if (popMovement)
        Globals<ParabolicPopMovementEvent>::PublishDelayed(drop, {Random::Value() * _popDistance, _popTime});
    // CreateEntity has already added the lifetime, so a drop that should stay has it taken off
    // again.
    if (!limitLifetime) RemoveLifetimeComponents(drop);
    // With the hero set as its picker, the drop flies in from any distance without first coming
    // into pick-up range.
    if (_attractToHeroOnSpawn) drop.Get<DropItemComponent>().ActivePickUpper = HeroOf(drop.World());
    return drop;
}

Entity DropData::CreateEntity() {
    const Entity drop = EntityFactory::CreateEmptyEntity();
    // Called for its effect: it adds the component with no picker set, so the drop isn't drawn to
    // anyone yet.
    drop.Get<DropItemComponent>();
    if (_useQuadRenderer)
        AddQuadView(drop);
    else
        AddSpriteView(drop);
    drop.Get<ScaleComponent>().SetScale(_scale);
    drop.Get<ColorComponent>().SetColor(_tint);
    drop.Set(DefaultColorComponent{_tint});
    // PickUpDropsSystem finds drops through this component; without it the drop could not be
    // picked up by walking near.
    drop.Get<QuadrantItem>();
    // AttractDropsSystem reads the speed and writes the velocity, and passes over a drop that
    // lacks either.
    drop.Set(SpeedComponent(_attractSpeed));
    drop.Get<VelocityComponent>();
    AddLifetimeComponents(drop);
    if (_hasSheetAnimation) SwitchCurrentAnimation(drop.Get<SheetAnimationComponent>(), _sheetAnimation);
    if (_audioOnPickup) drop.Set(PlayAudioOnDropPickup{_audioOnPickup});
    return drop;
}

// The two components belong together: the first counts down, and the second halts the count while
// the drop is in view. RemoveLifetimeComponents takes off both.
void DropData::AddLifetimeComponents(Entity drop) {
    drop.Set(LifetimeComponent{_lifetime});
    drop.Get<StopLifetimeTickInsideFOVComponent>();
}

void DropData::RemoveLifetimeComponents(Entity drop) {
    drop.Del<LifetimeComponent>();
    drop.Del<StopLifetimeTickInsideFOVComponent>();
}

// An animated drop starts from its first frame, so its sprite field may stay empty. The animation
// needs at least one frame for this.
AssetRef<Sprite> DropData::FirstSprite() const {
    return _hasSheetAnimation ? _sheetAnimation->Animation().Frames.at(0) : _sprite;
}

void DropData::AddQuadView(Entity drop) const {
    QuadRenderer::SetupUV(drop.Get<RenderQuad>(), FirstSprite(), _scale);
    drop.Get<EffectsRendererGroupTag>();
}

void DropData::AddSpriteView(Entity drop) {
    const auto view = GetPoolElement();
    AddPoolObjectRef(drop, view, Pool());
    Transform& transform = view->GameObject->GetTransform();
    AddTransformComponents(drop, {}, transform);
    transform.SetLocalScale(_scale);
    drop.Set(RefComponent<SpriteRenderer>{view->Component});
    view->Component->SetSprite(FirstSprite());
}

// Makes a new object for the pool. What is set here stays with the object when another drop reuses
// it, so the sprite and scale are set in AddSpriteView instead.
std::shared_ptr<IPoolObject> DropData::CreatePoolEntity() {
    const auto view = std::make_shared<PoolComponent<SpriteRenderer>>(GameObject::Create(Name()));
    view->Component->SetMaterial(_material);
    view->Component->OwnMaterial().SetFloat(EmissionPower, 1);
    return view;
}

void UpgradableDropData::Describe(Fields& fields) {
    DropData::Describe(fields);
    fields("dropLevel", _dropLevel);
    fields("requiredForUpgrade", _requiredForUpgrade);
    fields("upgradeVersion", _upgradeVersion);
}

// Marks the drop with the asset that made it; merging counts and gathers drops by that reference.
Entity UpgradableDropData::CreateEntity() {
    const Entity drop = DropData::CreateEntity();
    drop.Set(UpgradableDropComponent{this});
    return drop;
}

void HealthDropData::Describe(Fields& fields) {
    UpgradableDropData::Describe(fields);
    fields("healValue", _healValue).Positive();
}

// The effect is set by hand because HealDropComponent has no Describe, which DropKind would call.
// The berserk drop below does the same.
Entity HealthDropData::CreateEntity() {
    const Entity drop = UpgradableDropData::CreateEntity();
    drop.Set(HealDropComponent{_healValue});
    return drop;
}

void BerserkBuffDropData::Describe(Fields& fields) {
    DropData::Describe(fields);
    fields("berserkAbility", _berserkAbility).Required();
}

Entity BerserkBuffDropData::CreateEntity() {
    const Entity drop = DropData::CreateEntity();
    drop.Set(BerserkBuffDropComponent{_berserkAbility});
    return drop;
}

} // namespace dravelund
