/*
 * Builds a character entity from the settings of one asset. CreateCharacter runs the steps in
 * turn: a view, either a plain quad or a pooled copy of the template, then looks, body, stats and
 * the requests for bars, and at last the count of the living. Most of the result is components
 * that other systems work on, so whether a component is present matters as much as its value. The
 * asset itself stays shared, and what varies from one entity to the next comes in as arguments.
 */
#include "gameplay/actors/character_data.h"

#include "core/ecs/entity_factory.h"
#include "core/ecs/heat_maps/heat_map_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/world_space.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/world_offers.h"
#include "kit/animation/animation_components.h"
#include "kit/animation/sheet_animation.h"
#include "kit/color/color_components.h"
#include "kit/quads/quad_components.h"
#include "kit/view/entity_factory_extensions.h"
#include "kit/view/view_components.h"
#include "kit/view/view_events.h"

namespace dravelund {
namespace {

// Used unless the asset overrides it; the corpseLifetime field has no effect by itself.
constexpr float DefaultCorpseLifetime = 7;
constexpr float Friction = 0.9f;
constexpr Color HealthBarColor{185 / 255.f, 0, 0, 1};

} // namespace

void CharacterData::Describe(Fields& fields) {
    fields("characterId", _characterId).Required();
    fields("characterName", _characterName);
    fields("nameKey", _nameKey);
    fields("maxHealth", _maxHealth).AtLeast(0);
    fields("movementSpeed", _movementSpeed).AtLeast(0);
    fields("knockbackImmunity", _knockbackImmunity);
    fields("canGoThroughObstacles", _canGoThroughObstacles);
    fields("movementType", _movementType);
    fields("collider", _collider);

    fields("animations", _animations).Required();
    fields("useQuadRenderer", _useQuadRenderer);
    fields("template", _template);
    fields("height", _height);
    fields("scale", _scale).Positive();
    fields("tint", _tint);
    fields("hitFlash", _hitFlash);
    fields("rotateToTarget", _rotateToTarget);
    fields("useOutline", _useOutline);
    fields("defaultOutlineColor", _defaultOutlineColor);
    fields("overrideCorpseLifetime", _overrideCorpseLifetime);
    fields("corpseLifetime", _corpseLifetime);
    fields("previewImageOffset", _previewImageOffset);
    fields("previewImageScale", _previewImageScale);

    fields("healthBar", _healthBar);
    fields("width", _width);
    fields("healthBarHeight", _healthBarHeight);
    fields("healthBarYOffset", _healthBarYOffset);
    fields("livesView", _livesView);
    fields("livesViewSize", _livesViewSize);
    fields("livesViewLocalPositionOffset", _livesViewLocalPositionOffset);
    fields.Check([this] { return _useQuadRenderer || _template; }, "needs a template, as it is not drawn as a quad");
}

AssetRef<SheetAnimationSo> CharacterData::IdleAnimation() const {
    return _animations->IdleAnimation();
}

AssetRef<Sprite> CharacterData::PreviewSprite() const {
    return IdleAnimation()->Animation().Frames.at(0);
}

// Makes a new view for the pool. It needs the template, which Describe demands of every asset that
// is not drawn as a quad, and SetupSpriteView is called only for those.
std::shared_ptr<IPoolObject> CharacterData::CreatePoolEntity() {
    return std::make_shared<PoolGameObject>(*Instantiate(_template));
}

// The animations are an argument, so a caller can dress the character in others than the asset's
// own. Whatever a derived class adds to the returned entity comes after the character has been
// counted.
Entity CharacterData::CreateCharacter(AssetRef<CharacterAnimations> animations, Vec2 position) {
    const Entity entity = EntityFactory::CreateEmptyEntity();
    entity.Set(CharacterIdComponent{_characterId});
    entity.Set(PositionComponent(position));
    if (_useQuadRenderer) {
        entity.Get<RenderQuad>();
        entity.Get<CharactersRenderGroupTag>();
    } else {
        SetupSpriteView(entity, position);
    }
    SetupLooks(entity, animations);
    SetupBody(entity);
    CharacterCounter& counter = OfferedTo<CharacterCounter>(entity.World());
    // Holds the asset and the very counter that is raised below, so that the later decrease
    // reaches the same kind in the same counter.
    entity.Set(DecreaseCharacterCounterOnDeathEventComponent{this, counter});
    SetupStats(entity);
    CreateHealthBar(entity);
    CreateLivesView(entity);
    // Add raises OnTotalCountChange at once, so it comes last, when the view, body and stats are
    // in place. An enemy has no tag, target or brain yet at that moment.
    counter.Add(*this);
    return entity;
}

// Health starts full, at the maximum the asset holds now; a later SetMexHealth does not reach
// entities already made. Being virtual, this is where a derived class can change the stats, and it
// runs before the bars are requested.
void CharacterData::SetupStats(Entity entity) const {
    entity.Set(MaxHealthComponent(static_cast<float>(_maxHealth)));
    entity.Set(HealthComponent{static_cast<float>(_maxHealth)});
    entity.Set(SpeedComponent(_movementSpeed));
    entity.Set(ForceComponent(100));
    entity.Get<LivesComponent>();
}

void CharacterData::SetupSpriteView(Entity entity, Vec2 position) {
    const auto view = GetPoolElement(true);
    // Ties the view to the entity together with the pool it was taken from.
    AddPoolObjectRef(entity, view, Pool());
    Transform& transform = view->GameObject->GetTransform();
    AddTransformComponents(entity, position, transform);
    transform.SetLocalScale(Vec3(_scale));

    const Ref<SpriteRenderer> renderer = view->GameObject->GetComponent<SpriteRenderer>();
    entity.Set(RefComponent<SpriteRenderer>{renderer});
    entity.Set(EmissiveRendererComponent{renderer});
    auto& outline = entity.Get<OutlineRendererComponent>();
    outline.UseDefaultOutline = _useOutline;
    outline.DefaultOutlineColor = _defaultOutlineColor;
    outline.Renderer = renderer;
    // The settings and the renderer must be filled in first, as this call is given nothing but the
    // component.
    ApplyDefaultOutline(outline);
}

void CharacterData::SetupLooks(Entity entity, AssetRef<CharacterAnimations> animations) const {
    auto& scale = entity.Get<ScaleComponent>();
    scale.SetScale(_scale);
    // The scale is kept twice, as the current value and as the default to go back to; the tint
    // below is treated the same way.
    scale.DefaultScale = _scale;
    entity.Get<ColorComponent>().SetColor(_tint);
    entity.Set(DefaultColorComponent{_tint});
    if (_hitFlash) entity.Set(OwnHitFlashComponent{*_hitFlash});
    // Height is given for scale 1: a height of 1.5 at scale 2 is stored as 3.
    entity.Set(HeightComponent{_height * _scale});
    // Without this component LookAtCommandSystem passes the entity over, so a character that is
    // not to turn simply does not get it.
    if (_rotateToTarget) entity.Get<FacingDirectionComponent>().SetFacingDirection(entity, FacingDirection::Left);

    entity.Set(CharacterAnimatorComponent{animations});
    entity.Set(DeathAnimationComponent{animations->DeathAnimation(),
                                       _overrideCorpseLifetime ? _corpseLifetime : DefaultCorpseLifetime});
    entity.Get<SheetAnimationComponent>();
}

// Gives the entity what the movement and steering systems filter by. GoToCommandSystem can push
// only those with AppliedForceComponent, the target records read VelocityComponent, and the search
// for the closest target sees only those with QuadrantItem.
void CharacterData::SetupBody(Entity entity) const {
    entity.Get<AppliedForceComponent>();
    entity.Get<VelocityComponent>();
    entity.Get<FrictionComponent>().SetValue(Friction);
    entity.Set(KnockbackImmunityComponent{_knockbackImmunity});
    EntityFactory::AddCircleColliderComponent(entity, _collider);
    entity.Get<QuadrantItem>();
    entity.Get<HeatMapEntityComponent>();

    entity.Set(MovementLogicComponent{_movementType, _canGoThroughObstacles});
    // Exactly one of the two tags is set, and it agrees with the movement space stored above, by
    // which the steering picks its heat map. Anything but Air counts as ground.
    if (_movementType == MovementSpace::Air)
        entity.Get<AirHeatMapEntityTag>();
    else
        entity.Get<GroundHeatMapEntityTag>();
    entity.Get<RelocateOnExitWorldSpaceTag>();
}

void CharacterData::CreateHealthBar(Entity entity) const {
    // The offset grows with the character while width and height are taken as given: an offset of
    // 2 at scale 1.5 becomes 3.
    if (_healthBar)
        entity.Set(CreateHealthBarEvent{_healthBarYOffset * _scale, _width, _healthBarHeight, HealthBarColor});
}

void CharacterData::CreateLivesView(Entity entity) const {
    if (_livesView) entity.Set(CreateLivesViewEvent{_livesViewLocalPositionOffset, _livesViewSize});
}

} // namespace dravelund
