#pragma once

#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/wallet/currency.h"

namespace dravelund {
namespace engine {
class Sprite;
class AudioClip;
} // namespace engine

class SheetAnimationSo;

// Something that the player can buy: how it looks in the shop, and what it gives.
class ProductData : public Asset {
public:
    void Describe(Fields& fields) override;

    // Drawn by its sheet animation in place of its icon.
    bool HasAnimation() const { return _hasAnimation; }
    // The animation's first frame, if it is drawn by one.
    AssetRef<Sprite> ProductIcon() const;
    const AssetRef<SheetAnimationSo>& ProductSheetAnimation() const { return _productSheetAnimation; }
    std::string Title() const { return _productNameKey.GetString(); }
    const LocalizationKey& TitleLocalizationKey() const { return _productNameKey; }
    virtual std::string Description() const { return _productDescriptionKey.GetString(); }
    bool HighlightInShop() const { return _highlightInShop; }
    bool ShowGodRaysInShop() const { return _showGodRaysInShop; }
    // Shown as a badge from 1 up.
    int ValueIncrease() const { return _valueIncrease; }
    const AssetRef<AudioClip>& ShopAppearAudio() const { return _shopAppearAudio; }

    // Gives what has been paid for.
    virtual void GetReward() = 0;

protected:
    AssetRef<Sprite> _productIcon;
    bool _hasAnimation = false;
    AssetRef<SheetAnimationSo> _productSheetAnimation;
    bool _highlightInShop = false;
    bool _showGodRaysInShop = false;
    LocalizationKey _productNameKey;
    LocalizationKey _productDescriptionKey;
    int _valueIncrease = 0;
    AssetRef<AudioClip> _shopAppearAudio;
};

// A product that is paid for from the wallet. A plain one is only a price: whoever sells it gives the goods.
class GameProductData : public ProductData {
public:
    void Describe(Fields& fields) override;
    void GetReward() override {}

    CurrencyEnum Currency() const { return _currency; }
    virtual int Price() const { return _price; }

private:
    CurrencyEnum _currency = CurrencyEnum::Gold;
    int _price = 0;
};

} // namespace dravelund
