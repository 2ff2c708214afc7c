#pragma once

#include "engine/base/color.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localized_text.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

#include <memory>

namespace dravelund {

class CurrencyToStringSo;
class GameProductData;
class MaskedAreaView;
class PurchasableUpgradesProvider;
struct RewardViewModel;
class RouletteView;
class StatUpgradeController;
class UpgradeLevelStatsDisplay;
struct MainMenuMasksContext;

// A localised text with the price as its one parameter, kept for a change of language.
class UpgradePriceText : public LocalizedText {
public:
    void SetPrice(std::string price);
    void UpdateValue() override { SetTextValue(_price); }

private:
    std::string _price;
};

// The soul level, as a localised text with the level as its one parameter.
class MetaUpgradeLevelView : public LocalizedText {
public:
    void SetLevel(int level);
    void UpdateValue() override { SetTextValue(_level); }

private:
    int _level = 0;
};

// The gold upgrade's button. Deactivated, it also hides its price.
class UpgradeButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPrice(std::string price) const { _upgradePriceText->SetPrice(std::move(price)); }
    void Enable() const { Look(true, true, _activeColor); }
    void Disable() const { Look(false, true, _inactiveColor); }
    void Deactivate() const { Look(false, false, _inactiveColor); }

    Event<> OnButtonClickEvent;

private:
    void Awake() override;
    void Look(bool interactable, bool priceShown, Color color) const;

    Color _activeColor = Color::White, _inactiveColor = Color::White;
    Ref<UpgradePriceText> _upgradePriceText;
    Ref<engine::Button> _button;
    Ref<engine::Image> _image;
};

// The key roulette's button: its key price, or the free text when the next spin costs nothing.
class KeyRouletteButton : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateView(int price);
    void Enable() const;
    void Disable() const;
    void Deactivate() const;
    void Activate() const;

    Event<> ButtonClickedEvent;

private:
    void Awake() override;

    Color _activeColor = Color::White, _inactiveColor = Color::White;
    Ref<LocalizedTextWithParameters> _priceText;
    Ref<LocalizedText> _freeText;
    Ref<engine::Button> _button;
    Ref<engine::Image> _image;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    bool _freeRoulette = false;
};

// An upgrade paid for by watching ads: its charges so far, or the free upgrade once they are all in.
class AdUpgradeButton : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowChargesView() const { Views(true, false, _activeColor); }
    void ShowFreeUpgradeView() const { Views(false, true, _activeColor); }
    void DisableViews() const { Views(false, false, _inactiveColor); }
    void EnableButton() const { _button->SetInteractable(true); }
    void DisableButton() const { _button->SetInteractable(false); }
    void UpdateCounter(int current, int required) const;

    Event<> ButtonClickedEvent;

private:
    void Awake() override;
    void Views(bool charges, bool free, Color color) const;

    Color _activeColor = Color::White, _inactiveColor = Color::White;
    Ref<GameObject> _chargesView, _freeUpgradeView;
    Ref<engine::Label> _chargesCounter;
    Ref<engine::Button> _button;
    Ref<engine::Image> _image;
};

// A one-time run upgrade, bought once with soft currency and shown as bought from then on.
class PurchasableUpgradeButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void ShowBuyView();
    void ShowBoughtView();
    const GameProductData& Item() const { return *_item; }

    Event<const GameProductData&> SuccessfullyBoughtItemEvent;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RefreshAffordability() const;
    void Buy();

    AssetRef<GameProductData> _item;
    Ref<engine::Button> _button;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    Ref<engine::Label> _priceLabel;
    Ref<GameObject> _boughtView;
    Ref<IStorageService> _storage;
    bool _bought = false;
};

// The four run upgrades. A purchase sets its saved flag.
class PurchasableUpgradesPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(PurchasableUpgradesProvider& provider, IAnalyticsService& analytics);

private:
    Ref<PurchasableUpgradeButton> _secondDashChargeUpgrade, _dashCooldownReductionUpgrade, _extraLevelUpOptionUpgrade,
        _extraLifeUpgrade;
    IAnalyticsService* _analyticsService = nullptr;
};

// The soul-upgrade screen: a gold upgrade, the key roulette, the soul stats' strip, the soul level and the bonuses
// bought. While a purchase or a spin plays, every button but the strip's waits.
class UpgradeScreenMobileView : public BaseView<UpgradeScreenViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Initialize() override;
    void Dispose() override;

    void DeactivateUpgradeButton() const;
    void DeactivateKeyRouletteButton() const;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Show() const;
    void Hide() const { _root->SetActive(false); }
    void UpdateUpgradeButton() const;
    void UpdateKeyRouletteButton() const;
    void UpdateBonuses() const;
    void OnUpgraded(const StatUpgradeData& stat);
    void OnSelectionFinished();
    Routine Spin(AssetRef<BaseRouletteRewardItem> won);
    void Back();

    Ref<engine::Button> _backButton;
    Ref<UpgradeButton> _upgradeButton;
    Ref<KeyRouletteButton> _keyRouletteButton;
    Ref<engine::Button> _purchasableUpgradesButton;
    Ref<StatUpgradeController> _statUpgradeController;
    Ref<RouletteView> _rouletteView;
    Ref<MetaUpgradeLevelView> _metaUpgradeLevelView;
    Ref<GameObject> _root;
    Ref<UpgradeLevelStatsDisplay> _upgradeLevelStatsDisplay;
    std::vector<AssetRef<StatUpgradeData>> _statUpgrades;
    Ref<MaskedAreaView> _upgradeButtonMask, _rouletteButtonMask, _backButtonMask;
    Ref<PurchasableUpgradesPanel> _purchasableUpgradesPanel;

    Ref<RewardViewModel> _rewardViewModel;
    Ref<MainMenuMasksContext> _masks;
    Ref<IStorageService> _storage;
    // Opened where no menu leads to it, the screen makes its own view model from these.
    Ref<IAnalyticsService> _analytics;
    Ref<IRouletteService> _roulette;
    Ref<StatUpgradeCostData> _costs;
    Ref<UpgradeDropData> _drops;
    Ref<MainMenuStateMachine> _stateMachine;
    std::unique_ptr<UpgradeScreenViewModel> _ownModel;
};

} // namespace dravelund
