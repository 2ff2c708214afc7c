#pragma once

#include "engine/scene/component.h"
#include "shell/localisation/localization_key.h"
#include "shell/storage/wallet/currency.h"

#include <array>

namespace dravelund {

class IapProductRegistry;
class IIapService;
class IRewardService;
class LocalizedText;
class PopupPanelView;
class ProductData;
class PurchasableProductView;

// Opens when gold or keys run short, with the store's four packs of that currency, and buys one on the spot.
class BuyCurrencyPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup();
    // Gold or keys; mind dust is not sold.
    void Show(CurrencyEnum currency);
    void ShowGoldPanel();
    void ShowKeysPanel();
    void Close() const;

private:
    using Tiles = std::array<Ref<PurchasableProductView>, 4>;

    void ShowPage(bool gold);
    void Buy(ProductData& product);

    Ref<PopupPanelView> _root;
    Ref<GameObject> _goldGroup, _keysGroup;
    Tiles _goldProducts, _keyProducts;
    Ref<LocalizedText> _title;
    LocalizationKey _notEnoughGoldKey, _notEnoughKeysKey;
    Ref<IapProductRegistry> _productsRegistry;
    Ref<IIapService> _iapService;
    Ref<IRewardService> _rewardService;
};

} // namespace dravelund
