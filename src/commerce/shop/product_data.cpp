#include "commerce/shop/product_data.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {

void ProductData::Describe(Fields& fields) {
    fields("productIcon", _productIcon);
    fields("hasAnimation", _hasAnimation);
    fields("productSheetAnimation", ProductSheetAnimation);
    fields("highlightInShop", HighlightInShop);
    fields("showGodRaysInShop", ShowGodRaysInShop);
    fields("productNameKey", TitleLocalizationKey);
    fields("productDescriptionKey", _productDescriptionKey);
    fields("valueIncrease", ValueIncrease).AtLeast(0);
    fields("shopAppearAudio", ShopAppearAudio);
    fields.Check([this] { return !_hasAnimation || bool(ProductSheetAnimation); },
                 "hasAnimation needs a productSheetAnimation");
}

AssetRef<Sprite> ProductData::ProductIcon() const {
    return HasAnimation() ? ProductSheetAnimation->Animation().Frames.at(0) : _productIcon;
}

void GameProductData::Describe(Fields& fields) {
    ProductData::Describe(fields);
    fields("currency", Currency);
    fields("price", _price).AtLeast(0);
}

} // namespace dravelund
