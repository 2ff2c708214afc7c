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
    Entity CreateEntity() override { return CreateCharacter(_animations, {}); }

    int MaxHealth() const { return _maxHealth; }
    float MovementSpeed() const { return _movementSpeed; }
    const LocalizationKey& NameKey() const { return _nameKey; }
    const AssetRef<CharacterAnimations>& Animations() const { return _animations; }
    // The save and the statistics know it by this.
    const std::string& CharacterId() const { return _characterId; }
    void CharacterId(std::string characterId) { _characterId = std::move(characterId); }
    // Of its picture in the menus.
    Vec2 PreviewImageOffset() const { return _previewImageOffset; }
    float PreviewImageScale() const { return _previewImageScale; }

    // The key's text, or the plain name where that text is empty.
    std::string CharacterName() const {
        std::string name = _nameKey ? _nameKey.GetString() : std::string();
        return name.empty() ? _characterName : name;
    }
    AssetRef<SheetAnimationSo> IdleAnimation() const;
    AssetRef<Sprite> PreviewSprite() const;
    // For the characters made from here on.
    void SetMexHealth(int value) { _maxHealth = value; }

protected:
    PoolSettings GetPoolSettings() const override { return {}; }
    std::shared_ptr<IPoolObject> CreatePoolEntity() override;

    // Its view, body, stats and bars. It is counted as alive from here on.
    Entity CreateCharacter(AssetRef<CharacterAnimations> animations, Vec2 position);
    virtual void SetupStats(Entity entity) const;

private:
    void SetupSpriteView(Entity entity, Vec2 position);
    void SetupLooks(Entity entity, AssetRef<CharacterAnimations> animations) const;
    void SetupBody(Entity entity) const;
    void CreateHealthBar(Entity entity) const;
    void CreateLivesView(Entity entity) const;

    std::string _characterName;
    LocalizationKey _nameKey;
    int _maxHealth = 0;
    float _movementSpeed = 0;
    float _knockbackImmunity = 0;
    bool _canGoThroughObstacles = false;
    MovementSpace _movementType = MovementSpace::Ground;
    float _height = 0;
    bool _healthBar = false;
    float _width = 0.75f;
    float _healthBarHeight = 0.5f;

protected:
    float _healthBarYOffset = 0;

private:
    bool _livesView = false;
    Vec2 _livesViewSize{1, 0.5f};
    Vec2 _livesViewLocalPositionOffset{0.4f, 1.7f};
    bool _useQuadRenderer = true; // Otherwise it is a pooled copy of the template.
    AssetRef<CharacterAnimations> _animations;
    bool _overrideCorpseLifetime = false;
    float _corpseLifetime = 10;
    Color _tint{1, 1, 1, 1};
    std::optional<HitFlash> _hitFlash; // The run's otherwise.
    float _scale = 1;
    bool _rotateToTarget = true;
    bool _useOutline = false;
    Color _defaultOutlineColor{};
    Template<GameObject> _template;

protected:
    ColliderComponent _collider{};

private:
    std::string _characterId;
    Vec2 _previewImageOffset{};
    float _previewImageScale = 1;
};

} // namespace dravelund
