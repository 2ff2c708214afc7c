#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_groups.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/shop/shop_view_model.h"

namespace dravelund {

class DailyAdRewardsPanel;
class DisableAdsShopOfferView;
class FastSelection;
class FlashImageTransition;
class PurchasableProductsView;
class RewardStockpilePanel;

// The shop's second page: the books of the mind.
class BookShopView : public Component {
public:
    void Describe(Fields& fields) override;

    void Open() const;
    void Close() const { _root->SetActive(false); }

    Event<> CloseRequestedEvent;

private:
    void Awake() override;

    Ref<GameObject> _root;
    Ref<Button> _backButton;
    Ref<FlashImageTransition> _flashTransition;
};

// The shop: one long page of sections under a bar that jumps between them, and the book shop.
class ShopView : public BaseView<ShopViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void Dispose() override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide() const { _root->SetActive(false); }
    void OpenBookShop() const;
    void OpenMainPage() const;
    void ShowLibraryAndHideOnBack();
    void ShowStockpile() const;
    // The page is laid out again once its sections have settled.
    Routine Relayout();
    Routine ScrollToDailyRewards();

    Ref<GameObject> _root;
    Ref<Button> _backButton;
    std::vector<Ref<FastSelection>> _fastSelections;
    Ref<VerticalLayoutGroup> _verticalContent;
    Ref<Button> _openBookShopButton;
    Ref<GameObject> _mainShopView;
    Ref<BookShopView> _bookShopView;
    Ref<PurchasableProductsView> _purchasableProductsView;
    Ref<GameObject> _newcomerShopOfferView;
    Ref<RewardStockpilePanel> _rewardStockpilePanel;
    std::vector<Ref<GameObject>> _bookProducts;
    Ref<DisableAdsShopOfferView> _disableAdsOffer;
    Ref<DailyAdRewardsPanel> _dailyAdRewardsPanel;
    std::vector<Ref<RectTransform>> _dailyAdRewardSections;
};

} // namespace dravelund
