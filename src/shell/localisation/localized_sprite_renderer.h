#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/render/sprite_renderer.h"
#include "shell/localisation/locale_key.h"
#include "shell/localisation/localized_component.h"

namespace dravelund {

// Shows the sprite that was drawn for the active language, or else a default one.
class LocalizedSpriteRenderer : public LocalizedComponent {
public:
    void Describe(Fields& fields) override;
    void UpdateValue() override;

private:
    // Without one, the one on its own object.
    Ref<SpriteRenderer> _sprite;
    SerializedDictionary<LocaleKey, AssetRef<Sprite>> _spritesDictionary;
    AssetRef<Sprite> _defaultSprite;
};

} // namespace dravelund
