#pragma once

#include <string_view>

#include "core/ecs/entity_data.h"
#include "core/utils/pool_game_object.h"
#include "engine/base/color.h"

// The kinds of short-lived effect. Each makes entities of the game world, whose scene objects come from a pool of its
// own and go back to it when their lifetime ends.
namespace dravelund {

namespace engine {
class Material;
class Sprite;
class SpriteRenderer;
} // namespace engine
class AudioClipData;
struct SheetAnimation;

// A kind whose objects are bare sprite renderers.
class SpriteEffectPool : public PoolEntityData<PoolComponent<SpriteRenderer>> {
protected:
    // Gives the entity an object that follows it, tinted so.
    SpriteRenderer& AddSprite(Entity entity, Color color, bool ignoreMaxSize = false);
};

// Corpses. Only those that are not quads take an object, and so count towards the cap.
class DeathEffectPool : public SpriteEffectPool {
public:
    Entity CreateEntity() override;
    // At half brightness, and fading for the last two seconds. The caller places it.
    Entity CreateDeathEffect(const SheetAnimation& deathAnimation, Color defaultColor, float scale, bool ignoreMaxSize,
                             bool useQuadRenderer, float lifetime);

private:
    PoolSettings GetPoolSettings() const override { return {2, 70, true}; }
    std::shared_ptr<IPoolObject> CreatePoolEntity() override;
};

class HealEffectPool : public SpriteEffectPool {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;
    // A glow that follows the owner. A force below 1 makes it fainter and shorter.
    Entity CreateEntity(Entity owner, Vec2 localPosition, float force);

private:
    PoolSettings GetPoolSettings() const override { return {1, 300, true}; }
    std::shared_ptr<IPoolObject> CreatePoolEntity() override;

    static constexpr std::string_view EmissionPower = "_EmissionPower";

    AssetRef<Sprite> _sprite;
    AssetRef<Material> _material;
    Color _activeColor;
    Color _deactiveColor;
    float _scale = 1;
    float _fadeOutDuration = 0.25f;
};

// The ghosts behind a dash or a charge.
class TrailEffectPool : public SpriteEffectPool {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;
    Entity CreateTrail(Color color, AssetRef<Sprite> sprite);

    // Seconds between two ghosts.
    float TrailRate() const { return _trailRate; }

private:
    PoolSettings GetPoolSettings() const override { return {._poolIncreaseSize = 2}; }
    std::shared_ptr<IPoolObject> CreatePoolEntity() override;

    float _trailRate = 0.1f;
    float _trailLifetime = 0.5f;
};

// A kind whose objects are copies of a template. Its entities' transforms carry the object.
class TemplateEffectPool : public PoolEntityData<PoolGameObject> {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;
    // One that stands there for so many seconds of the run, at the template's size times `scale`.
    Entity CreateAt(Vec2 position, float lifetime, float scale = 1);

protected:
    PoolSettings GetPoolSettings() const override { return {}; }
    // An entity that holds one of the objects, which goes back to the pool with it, and nothing else.
    Entity CreatePooledEntity();
    // The object of an entity made above, for what is placed once and never moves.
    static Transform& PooledObject(Entity effect);
    const Template<GameObject>& EffectTemplate() const { return _template; }

private:
    std::shared_ptr<IPoolObject> CreatePoolEntity() override;

    Template<GameObject> _template;
};

// Warnings of an attack, which come in volleys.
class CautionEffectPool : public TemplateEffectPool {
    PoolSettings GetPoolSettings() const override { return {._poolIncreaseSize = 5}; }
};

// The portals that summoned enemies climb out of. The template has an ArenaSpawnerView.
class ArenaSpawnerEffectPool : public TemplateEffectPool {
    PoolSettings GetPoolSettings() const override { return {._poolIncreaseSize = 5}; }
};

// The flash at a gun's muzzle. The template points up. It stays where it was placed until its time is up.
class BlastEffectData : public TemplateEffectPool {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;
    Entity CreateEffect(Vec2 position, Vec2 lookDirection);

private:
    float _lifeTime = 1;
    AssetRef<AudioClipData> _shotAudio;
};

// The template is one unit across. It stays where it was placed until its time is up.
class BlizzardZoneEffectData : public TemplateEffectPool {
public:
    Entity CreateEntity() override { return CreatePooledEntity(); }
    Entity CreateEffect(Vec2 position, float duration, float size);
};

// Moves an effect and its object together, so that it is not seen for a frame where it last was.
void PlaceEffect(Entity effect, Vec2 position);

} // namespace dravelund
