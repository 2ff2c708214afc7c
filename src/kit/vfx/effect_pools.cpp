/*
 * Builds short-lived effects as world entities that borrow a scene object from a pool. The usual
 * path is to make an entity, tie a pooled object to it through AddPoolObjectRef, dress that object
 * and give the entity a LifetimeComponent. Sprite kinds go through AddSprite, template kinds
 * through CreatePooledEntity. A reused object still has the look of its last effect, so whatever
 * varies between effects must be written again at each creation. Corpses drawn as quads take no
 * pooled object.
 */
#include "kit/vfx/effect_pools.h"

#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/world_space.h"
#include "core/utils/math_extensions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "kit/animation/animation_components.h"
#include "kit/audio/audio_manager.h"
#include "kit/color/color_components.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/quads/quad_renderer.h"
#include "kit/view/entity_factory_extensions.h"

namespace dravelund {
namespace {

constexpr float CorpseFadeDuration = 2;
// The living walk over the dead.
constexpr float CorpseDepthOffset = 5;

std::shared_ptr<PoolComponent<SpriteRenderer>> NewSprite(const std::string& name, SortingLayer layer, int order = 0) {
    auto sprite = std::make_shared<PoolComponent<SpriteRenderer>>(GameObject::Create(name));
    sprite->Component->SetLayer(layer);
    sprite->Component->SetSortingOrder(order);
    return sprite;
}

// Writes the colour to the current colour, the default colour and the renderer, so that the three
// agree from the start. Quad corpses have no sprite renderer, hence the TryGet.
void Tint(Entity entity, Color color) {
    entity.Get<ColorComponent>().SetColor(color);
    entity.Set(DefaultColorComponent{color});
    if (const auto* renderer = entity.TryGet<RefComponent<SpriteRenderer>>()) renderer->Reference->SetColor(color);
}

Transform& TransformOf(Entity effect) {
    return *effect.Get<RefComponent<Transform>>().Reference;
}

} // namespace

// An effect without a transform reference gets only its position component changed; its object, if
// it has one, stays put.
void PlaceEffect(Entity effect, Vec2 position) {
    effect.Get<PositionComponent>().SetPosition(position);
    if (effect.Has<RefComponent<Transform>>()) TransformOf(effect).SetPosition(ToVector3(position));
}

SpriteRenderer& SpriteEffectPool::AddSprite(Entity entity, Color color, bool ignoreMaxSize) {
    std::shared_ptr<PoolComponent<SpriteRenderer>> element;
    try {
        // The entity exists before the pool is asked. If no element can be had, the entity is
        // destroyed so that no empty effect stays in the world, and the caller gets the exception
        // instead of a usable entity.
        element = GetPoolElement(ignoreMaxSize);
    } catch (...) {
        entity.Destroy();
        throw;
    }
    SpriteRenderer& renderer = *element->Component;
    AddPoolObjectRef(entity, element, Pool());
    AddTransformComponents(entity, {}, renderer.GetTransform());
    AddSpriteRendererReferenceComponent(entity, renderer, color);
    renderer.SetColor(color);
    // Colour and flip may be left over from the renderer's last use. Sprite and scale are not
    // reset here: the callers see to those.
    renderer.SetFlipX(false);
    return renderer;
}

Entity DeathEffectPool::CreateEntity() {
    const Entity corpse = EntityFactory::CreateEmptyEntity();
    // Called only for its effect of putting the tag on the entity. No sprite is added here,
    // because CreateDeathEffect decides later whether the corpse needs one.
    corpse.Get<DestroyOnExitWorldSpaceTag>();
    return corpse;
}

Entity DeathEffectPool::CreateDeathEffect(const SheetAnimation& deathAnimation, Color defaultColor, float scale,
                                          bool ignoreMaxSize, bool useQuadRenderer, float lifetime) {
    const Entity corpse = CreateEntity();
    // A colour of (1, 0.8, 0.6) becomes (0.5, 0.4, 0.3). Alpha is put back to 1, so the corpse
    // starts out dim but opaque.
    const Color dimmed = (defaultColor * 0.5f).WithAlpha(1);
    if (useQuadRenderer) {
        QuadRenderer::SetupUV(corpse.Get<RenderQuad>(), deathAnimation.Frames.at(0), scale);
        corpse.Get<CorpsesRendererGroupTag>();
        corpse.Get<PositionComponent>().SetDepthOffset(CorpseDepthOffset);
        Tint(corpse, dimmed);
    } else {
        SpriteRenderer& renderer = AddSprite(corpse, dimmed, ignoreMaxSize);
        // The first frame is set by hand, so that a reused renderer does not show the corpse it
        // had before until the animation takes over.
        renderer.SetSprite(deathAnimation.Frames.at(0));
        renderer.GetTransform().SetLocalScale(scale);
    }
    corpse.Set(LifetimeComponent{lifetime});
    // The fade is timed to end with the lifetime: a corpse that lasts 10 seconds waits 8 and fades
    // for 2.
    corpse.Set(LerpColorComponent{.StartColor = dimmed,
                                  .TargetColor = dimmed.WithAlpha(0),
                                  .DelayTime = lifetime - CorpseFadeDuration,
                                  .LerpTime = CorpseFadeDuration});
    corpse.Get<ScaleComponent>().SetScale(scale);
    corpse.Get<SheetAnimationComponent>().SwitchCurrentAnimation(deathAnimation);
    return corpse;
}

std::shared_ptr<IPoolObject> DeathEffectPool::CreatePoolEntity() {
    return NewSprite("DeathEffect", SortingLayer::Background);
}

void HealEffectPool::Describe(Fields& fields) {
    fields("sprite", _sprite).Required();
    fields("material", _material);
    fields("activeColor", _activeColor);
    fields("deactiveColor", _deactiveColor);
    fields("scale", _scale).Positive();
    fields("fadeOutDuration", _fadeOutDuration).Positive();
}

Entity HealEffectPool::CreateEntity() {
    const Entity glow = EntityFactory::CreateEmptyEntity();
    // The scale goes both to the object and to the entity's ScaleComponent below; change them
    // together.
    AddSprite(glow, _activeColor).GetTransform().SetLocalScale(_scale);
    glow.Get<ScaleComponent>().SetScale(_scale);
    glow.Get<QuadrantItem>();
    return glow;
}

// Builds on the plain glow above, which has no lifetime of its own, then ties it to the owner and
// sets its colour and time.
Entity HealEffectPool::CreateEntity(Entity owner, Vec2 localPosition, float force) {
    const Entity glow = CreateEntity();
    SetParent(glow, owner, localPosition);
    // The local offset becomes a world position here, so the glow's object stands beside the owner
    // at once.
    PlaceEffect(glow, owner.Get<PositionComponent>().Position() + localPosition);

    // Force scales colour and time alike. At 0.5, with a fade of 0.25 seconds, the glow starts
    // halfway between the two colours and lasts 0.125 seconds; at 1 it starts at the full active
    // colour.
    const Color color = Lerp(_deactiveColor, _activeColor, force);
    const float duration = _fadeOutDuration * force;
    Tint(glow, color);
    glow.Set(LifetimeComponent{duration});
    glow.Set(LerpColorComponent{
        .StartColor = color, .TargetColor = _deactiveColor, .StartPower = 0, .TargetPower = 0, .LerpTime = duration});
    return glow;
}

std::shared_ptr<IPoolObject> HealEffectPool::CreatePoolEntity() {
    auto glow = NewSprite(Name(), SortingLayer::Foreground);
    // Sprite and material are the same for every glow of the pool, so they are set once, when the
    // object is made, and not at each reuse.
    glow->Component->SetSprite(_sprite);
    glow->Component->SetMaterial(_material);
    // The glow's brightness comes from its colour's power alone, whatever the authored material holds.
    glow->Component->OwnMaterial().SetFloat(EmissionPower, 1);
    return glow;
}

void TrailEffectPool::Describe(Fields& fields) {
    fields("trailRate", _trailRate).Positive();
    fields("trailLifetime", _trailLifetime).Positive();
}

Entity TrailEffectPool::CreateEntity() {
    const Entity ghost = EntityFactory::CreateEmptyEntity();
    // Clear until CreateTrail tints it, so a ghost made through this method alone cannot be seen.
    AddSprite(ghost, Color::Clear);
    ghost.Set(LifetimeComponent{_trailLifetime});
    return ghost;
}

Entity TrailEffectPool::CreateTrail(Color color, AssetRef<Sprite> sprite) {
    const Entity ghost = CreateEntity();
    ghost.Get<RefComponent<SpriteRenderer>>().Reference->SetSprite(sprite);
    Tint(ghost, color);
    // The fade takes the whole lifetime, so the ghost is fully transparent by the time its object
    // goes back.
    ghost.Set(LerpColorComponent{.StartColor = color,
                                 .TargetColor = color.WithAlpha(0),
                                 .StartPower = 1.25f,
                                 .TargetPower = 0.75f,
                                 .LerpTime = _trailLifetime});
    return ghost;
}

std::shared_ptr<IPoolObject> TrailEffectPool::CreatePoolEntity() {
    return NewSprite("Trail", SortingLayer::Default, -1);
}

void TemplateEffectPool::Describe(Fields& fields) {
    fields("template", _template).Required();
}

// Takes the object before making the entity, so a pool that throws leaves no entity behind. No
// transform components are added: whoever calls this places the object through PooledObject.
Entity TemplateEffectPool::CreatePooledEntity() {
    const auto element = GetPoolElement();
    const Entity effect = EntityFactory::CreateEmptyEntity();
    AddPoolObjectRef(effect, element, Pool());
    return effect;
}

Transform& TemplateEffectPool::PooledObject(Entity effect) {
    // The cast throws std::bad_cast for any other kind of pool object, so pass only entities whose
    // object came from a template pool.
    const auto& element = dynamic_cast<const PoolGameObject&>(*effect.Get<RefComponent<IPoolObject>>().Reference);
    return element.GameObject->GetTransform();
}

Entity TemplateEffectPool::CreateEntity() {
    const Entity effect = CreatePooledEntity();
    // Adds what CreatePooledEntity leaves out, so that the object is reached through the entity's
    // transform, as CreateAt needs.
    AddTransformComponents(effect, {}, PooledObject(effect));
    return effect;
}

Entity TemplateEffectPool::CreateAt(Vec2 position, float lifetime, float scale) {
    const Entity effect = CreateEntity();
    PlaceEffect(effect, position);
    // Starts from the template's scale and not from the object's own, or each reuse would multiply
    // the last. A template at 2 with a scale of 1.5 always gives 3.
    TransformOf(effect).SetLocalScale(_template->GetTransform().LocalScale() * scale);
    effect.Set(LifetimeComponent{lifetime});
    return effect;
}

std::shared_ptr<IPoolObject> TemplateEffectPool::CreatePoolEntity() {
    return std::make_shared<PoolGameObject>(*Instantiate(_template));
}

void BlastEffectData::Describe(Fields& fields) {
    TemplateEffectPool::Describe(fields);
    fields("lifeTime", _lifeTime).Positive();
    fields("shotAudio", _shotAudio);
}

Entity BlastEffectData::CreateEntity() {
    const Entity blast = CreatePooledEntity();
    blast.Set(LifetimeComponent{_lifeTime});
    return blast;
}

Entity BlastEffectData::CreateEffect(Vec2 position, Vec2 lookDirection) {
    const Entity blast = CreateEntity();
    // This entity has no transform reference, so the object is placed and turned directly, once.
    Transform& object = PooledObject(blast);
    object.SetPosition(ToVector3(position));
    object.SetAngle(-glm::sign(lookDirection.x) * GetRadAngle({0, 1}, lookDirection));
    if (_shotAudio) AudioManager::PlayAudioClip(_shotAudio, nullptr, ToVector3(position));
    return blast;
}

Entity BlizzardZoneEffectData::CreateEffect(Vec2 position, float duration, float size) {
    const Entity zone = CreateEntity();
    zone.Set(LifetimeComponent{duration});
    Transform& object = PooledObject(zone);
    // Worked out from the template each time, so a reused zone does not keep its former size. With
    // a template scale of 1, a size of 6 gives a scale of 6.
    object.SetLocalScale(EffectTemplate()->GetTransform().LocalScale() * size);
    object.SetPosition(ToVector3(position));
    return zone;
}

} // namespace dravelund
