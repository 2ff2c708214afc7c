/*
 * Picks the sprite for the active language and hands it to the assigned renderer, or to the one on
 * the same object.
 */
#include "shell/localisation/localized_sprite_renderer.h"

#include "engine/scene/template.h"
#include "shell/localisation/localization_manager.h"

namespace dravelund {

void LocalizedSpriteRenderer::Describe(Fields& fields) {
    fields("sprite", _sprite);
    fields("spritesDictionary", _spritesDictionary);
    fields("defaultSprite", _defaultSprite);
    fields.Check([this] { return _sprite || GetComponent<SpriteRenderer>(); }, "it has no sprite renderer");
}

void LocalizedSpriteRenderer::UpdateValue() {
    // Needs a living manager; LocalizedComponent calls this only after one has been initialised.
    const LocaleKey language{LocalizationManager::Instance()->ActiveTwoLetterISOLanguageName()};
    // The default serves languages that have no entry. An entry with an empty sprite still counts
    // as found.
    const AssetRef<Sprite>* drawn = _spritesDictionary.Find(language);
    (_sprite ? _sprite : GetComponent<SpriteRenderer>())->SetSprite(drawn ? *drawn : _defaultSprite);
}

} // namespace dravelund
