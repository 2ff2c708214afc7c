/*
 * Describes the fields of a shop product with their limits, and picks the picture that stands for
 * it.
 */
#include "commerce/shop/product_data.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {

void ProductData::Describe(Fields& fields) {
    fields("productIcon", _productIcon);
    fields("hasAnimation", _hasAnimation);
    fields("productSheetAnimation", _productSheetAnimation);
    fields("highlightInShop", _highlightInShop);
    fields("showGodRaysInShop", _showGodRaysInShop);
    fields("productNameKey", _productNameKey);
    fields("productDescriptionKey", _productDescriptionKey);
    fields("valueIncrease", _valueIncrease).AtLeast(0);
    fields("shopAppearAudio", _shopAppearAudio);
    // A sheet without the flag passes and the icon is used; the flag without a sheet is refused.
    fields.Check([this] { return !_hasAnimation || bool(_productSheetAnimation); },
                 "hasAnimation needs a productSheetAnimation");
}

// Follows the sheet without testing it, relying on the check in Describe. The sheet needs at least
// one frame.
AssetRef<Sprite> ProductData::ProductIcon() const {
    return HasAnimation() ? _productSheetAnimation->Animation().Frames.at(0) : _productIcon;
}

void GameProductData::Describe(Fields& fields) {
    // The base goes first, which brings in the shared fields and the animation check.
    ProductData::Describe(fields);
    fields("currency", _currency);
    fields("price", _price).AtLeast(0);
}

} // namespace dravelund
