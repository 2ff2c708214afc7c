#pragma once

#include "core/ecs/entity_data.h"
#include "core/utils/pool_game_object.h"
#include "engine/base/color.h"
#include "engine/render/sprite_renderer.h"

namespace dravelund {

class AudioClipData;
class SheetAnimationSo;

// One kind of loot. This class gives it its looks and its life on the ground; drop_kinds.h gives it an effect.
class DropData : public PoolEntityData<PoolComponent<SpriteRenderer>> {
public:
    void Describe(Fields& fields) override;
    // Nowhere in particular: use TrySpawnDropAt.
    Entity CreateEntity() override;

    // False while all the objects of a capped pool are in use. A quad needs none.
    bool CanSpawn() { return _useQuadRenderer || CanCreate(); }
    // Null when it can't spawn. With popMovement it hops aside; with limitLifetime it is lost after long out of view.
    Entity TrySpawnDropAt(Vec2 position, bool popMovement, bool limitLifetime);

    static void AddLifetimeComponents(Entity drop);
    static void RemoveLifetimeComponents(Entity drop);

    static constexpr std::string_view EmissionPower = "_EmissionPower";

protected:
    PoolSettings GetPoolSettings() const override {
        return {._poolIncreaseSize = 2, ._maxSize = 300, ._capMaxSize = true};
    }

private:
    static constexpr float _attractSpeed = 10; // Towards the hero who draws it in.
    static constexpr float _lifetime = 30;     // Seconds out of view before it is lost.
    static constexpr float _popDistance = 1.75f;
    static constexpr float _popTime = 0.5f;

    std::shared_ptr<IPoolObject> CreatePoolEntity() override;
    AssetRef<Sprite> FirstSprite() const;
    void AddQuadView(Entity drop) const;
    void AddSpriteView(Entity drop);

    bool _attractToHeroOnSpawn = false;
    bool _hasSheetAnimation = false; // Then it plays its sheet animation in place of the sprite.
    AssetRef<Sprite> _sprite;
    AssetRef<SheetAnimationSo> _sheetAnimation;
    Color _tint = Color::White;
    float _scale = 1;
    AssetRef<Material> _material;
    bool _useQuadRenderer = false;
    AssetRef<AudioClipData> _audioOnPickup;
};

// A drop that is swept into one of a better kind when too many lie about.
class UpgradableDropData : public DropData {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;

    // Authored beside the drop's tier; nothing reads it.
    int DropLevel() const { return _dropLevel; }
    int RequiredForUpgrade() const { return _requiredForUpgrade; }
    const AssetRef<DropData>& UpgradeVersion() const { return _upgradeVersion; }

private:
    int _dropLevel = 1;
    int _requiredForUpgrade = 100;
    AssetRef<DropData> _upgradeVersion; // Without one it never merges.
};

} // namespace dravelund
