#include "gameplay/actors/character_data.h"

#include "engine/scene/template.h"
#include "presentation/animation/sheet_animation.h"

namespace dravelund {

void CharacterData::Describe(Fields& fields) {
    fields("characterId", CharacterId).Required();
    fields("characterName", _characterName);
    fields("nameKey", NameKey);
    fields("maxHealth", MaxHealth).AtLeast(0);
    fields("movementSpeed", MovementSpeed).AtLeast(0);
    fields("knockbackImmunity", _knockbackImmunity);
    fields("canGoThroughObstacles", _canGoThroughObstacles);
    fields("movementType", _movementType);
    fields("collider", _collider);

    fields("animations", Animations);
    fields("useQuadRenderer", _useQuadRenderer);
    fields("template", _template);
    fields("height", _height);
    fields("scale", _scale).Positive();
    fields("tint", _tint);
    fields("rotateToTarget", _rotateToTarget);
    fields("useOutline", _useOutline);
    fields("defaultOutlineColor", _defaultOutlineColor);
    fields("overrideCorpseLifetime", _overrideCorpseLifetime);
    fields("corpseLifetime", _corpseLifetime);
    fields("previewImageOffset", PreviewImageOffset);
    fields("previewImageScale", PreviewImageScale);

    fields("healthBar", _healthBar);
    fields("width", _width);
    fields("healthBarHeight", _healthBarHeight);
    fields("healthBarYOffset", _healthBarYOffset);
    fields("livesView", _livesView);
    fields("livesViewSize", _livesViewSize);
    fields("livesViewLocalPositionOffset", _livesViewLocalPositionOffset);
}

Entity CharacterData::CreateEntity() {
    // TODO: build the entity, here and in the heroes' and enemies' overrides.
    throw Error("Characters have no entities yet");
}

AssetRef<SheetAnimationSo> CharacterData::IdleAnimation() const {
    return Animations->IdleAnimation;
}

AssetRef<Sprite> CharacterData::PreviewSprite() const {
    return IdleAnimation()->Animation().Frames.at(0);
}

std::shared_ptr<IPoolObject> CharacterData::CreatePoolEntity() {
    return std::make_shared<PoolGameObject>(*Instantiate(_template));
}

} // namespace dravelund
