#pragma once

#include "core/ecs/entity_data.h"
#include "core/ecs/physics/collider_components.h"
#include "core/utils/pool_game_object.h"
#include "engine/base/color.h"
#include "gameplay/actors/actor_components.h"
#include "kit/view/view_components.h"
#include "shell/localisation/localization_key.h"

#include <optional>

namespace dravelund {
namespace engine {
class Sprite;
}

class CharacterAnimations;
class SheetAnimationSo;

// What heroes and enemies have in common. One asset serves every entity of its kind.
class CharacterData : public PoolEntityData<PoolGameObject> {
public:
    void Describe(Fields& fields) override;
    // At the origin and without a team: see MonoFactory.
    Entity CreateEntity() override { return CreateCharacter(Animations, {}); }

    // The key's text, or the plain name where that text is empty.
    std::string CharacterName() const {
        std::string name = NameKey ? NameKey.GetString() : std::string();
        return name.empty() ? _characterName : name;
    }
    AssetRef<SheetAnimationSo> IdleAnimation() const;
    AssetRef<Sprite> PreviewSprite() const;
    // For the characters made from here on.
    void SetMexHealth(int value) { MaxHealth = value; }

    std::string CharacterId; // The save and the statistics know it by this.
    LocalizationKey NameKey;
    int MaxHealth = 0;
    float MovementSpeed = 0;
    AssetRef<CharacterAnimations> Animations;

    // Of its picture in the menus.
    Vec2 PreviewImageOffset() const { return _previewImageOffset; }
    float PreviewImageScale() const { return _previewImageScale; }

protected:
    PoolSettings GetPoolSettings() const override { return {}; }
    std::shared_ptr<IPoolObject> CreatePoolEntity() override;

    // Its view, body, stats and bars. It is counted as alive from here on.
    Entity CreateCharacter(AssetRef<CharacterAnimations> animations, Vec2 position);
    virtual void SetupStats(Entity entity) const;

    ColliderComponent _collider{};
    float _healthBarYOffset = 0;

private:
    Vec2 _previewImageOffset{};
    float _previewImageScale = 1;
    void SetupSpriteView(Entity entity, Vec2 position);
    void SetupLooks(Entity entity, AssetRef<CharacterAnimations> animations) const;
    void SetupBody(Entity entity) const;
    void CreateHealthBar(Entity entity) const;
    void CreateLivesView(Entity entity) const;

    std::string _characterName;
    float _knockbackImmunity = 0;
    bool _canGoThroughObstacles = false;
    MovementSpace _movementType = MovementSpace::Ground;

    bool _useQuadRenderer = true; // Otherwise it is a pooled copy of the template.
    Template<GameObject> _template;
    float _height = 0;
    float _scale = 1;
    Color _tint{1, 1, 1, 1};
    std::optional<HitFlash> _hitFlash; // The run's otherwise.
    bool _rotateToTarget = true;
    bool _useOutline = false;
    Color _defaultOutlineColor{};
    bool _overrideCorpseLifetime = false;
    float _corpseLifetime = 10;

    bool _healthBar = false;
    float _width = 0.75f;
    float _healthBarHeight = 0.5f;
    bool _livesView = false;
    Vec2 _livesViewSize{1, 0.5f};
    Vec2 _livesViewLocalPositionOffset{0.4f, 1.7f};
};

} // namespace dravelund
