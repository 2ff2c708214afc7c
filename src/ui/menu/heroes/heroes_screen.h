#pragma once

#include "core/utils/ex_coroutine.h"
#include "core/utils/serialized_dictionary.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/menu/heroes/hero_selection.h"
#include "ui/menu/heroes/skin_selection.h"

namespace dravelund {

class AmbitionSlotView;
class CharactersPool;
class ChronologyScreen;
class CharactersShopRegistry;
class CurrencyToStringSo;
class HeroPowerLabel;
class IHeroUpgradeService;
class IInstantiator;
class IMindService;
class ImageSheetAnimator;
class MainMenuContext;
class MaskedAreaView;
class NotificationCircleView;
class ScrollSnap;

// One card of a carousel, for a hero or one of its skins. A card that is not chosen plays no animation and wears
// the glitch look, locked or not.
class HeroSelectionElement : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(HeroData& hero, SkinData& skin, std::string_view displayName);
    void ShowFirstElementView() const { ShowChains(false, true); }
    void ShowMiddleElementView() const { ShowChains(true, true); }
    void ShowLastElementView() const { ShowChains(true, false); }
    void ShowUnlockedView(bool isUnlocked) const;
    void ShowSelectedView(bool isSelected);

    // The first frame of the skin's idle animation.
    static void SetCharacterSprite(engine::Image& image, AssetRef<Sprite> sprite);

    AssetRef<dravelund::HeroData> HeroData;
    AssetRef<dravelund::SkinData> SkinData;

private:
    void Awake() override;
    void ShowChains(bool left, bool right) const;
    Routine AnimateSelection(bool isSelected);
    void ApplySelectedMaterial(bool isSelected) const;

    Ref<GameObject> _leftChain, _rightChain;
    Ref<engine::Label> _heroNameLabel;
    Ref<ImageSheetAnimator> _heroIcon;
    Ref<engine::Image> _selectedFillImage, _highlightImage;
    Color _notSelectedColor{0.45f, 0.42f, 0.5f, 1};
    AssetRef<engine::Material> _glitchMaterial;
    std::optional<ExCoroutine> _selection;
};

// The carousel's cards, rebuilt from a list of (hero, skin) pairs; the first card has only its right chain.
class SelectionCarousel {
public:
    void Describe(Fields& fields);

    void Build(IInstantiator& instantiator, const std::vector<std::pair<AssetRef<HeroData>, AssetRef<SkinData>>>& cards,
               const std::function<std::string(const HeroData&, const SkinData&)>& name);
    std::vector<Ref<HeroSelectionElement>>& Cards() { return _cards; }
    ScrollSnap& Snap() const { return *_scrollSnap; }
    void ShowScrollHint(bool shown) const { _arrowBlinkingImage->SetActive(shown); }

private:
    Ref<RectTransform> _elementsRoot;
    Ref<HeroSelectionElement> _elementTemplate;
    Ref<ScrollSnap> _scrollSnap;
    Ref<GameObject> _arrowBlinkingImage;
    std::vector<Ref<HeroSelectionElement>> _cards;
};

// A locked hero's or skin's price, which fades in a second after it is chosen.
class UnlockPanelView {
public:
    void Describe(Fields& fields);

    void Show(Owner& owner, const std::string& price);
    void Hide() const;

    Ref<engine::Button> UnlockButton;
    Ref<engine::Label> PriceLabel;

private:
    Routine Appear();

    Ref<GameObject> _root;
    Ref<engine::CanvasGroup> _canvasGroup;
    RoutineHandle _show;
};

// The hub's heroes button: a dot while some hero has an upgrade that the gold covers or an ambition stage to claim,
// and a pulse when the hub presses it for the player. The hub's own view wires its presses.
class HeroesMainMenuButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void UpdateNotificationCircle() const;
    Routine ClickEffect();

private:
    void OnEnable() override { UpdateNotificationCircle(); }

    Ref<Transform> _root;
    Ref<NotificationCircleView> _notificationCircleView;
    float _upDuration = 0.35f, _downDuration = 0.35f, _scale = 1.1f;
    Ref<IHeroUpgradeService> _heroUpgrades;
    Ref<MaskedAreaView> _maskedAreaView;
};

// Opens the previewed hero's mind: unlocked only for an unlocked hero once the tutorial has opened minds.
class MindButton : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void ConfigureMindButton(const HeroData& previewHero) const;

    Event<> ClickedEvent;

private:
    void Awake() override;

    Ref<engine::Button> _mindButton;
    Ref<engine::Image> _icon;
    Ref<MaskedAreaView> _mindScreenMask;
    Ref<GameObject> _mindButtonUnlockedView, _mindButtonLockedView;
    SerializedDictionary<AssetRef<dravelund::HeroData>, AssetRef<Sprite>> _heroMindIconsMap;
    Ref<IStorageService> _storage;
};

// Starts a comic, with a bar that empties as the comic loads.
class ShowComicButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup() const { SetLoadedView(); }
    void Disable() const { SetLoadingView(); }
    // Looks unusable while it still takes presses, which come to nothing.
    void SetGreyedOut(bool greyedOut) const;
    void SetLoadedView() const;
    void SetLoadingView() const;
    void SetLoadingProgress(float progress) const;

    Event<> OnClickEvent;

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<engine::Button> _button;
    Ref<engine::Image> _loadingProgressImage;
};

// Where the player picks the next run's hero and its skin, and opens its stats and its paintings.
class HeroesScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup();
    void Show();
    void Hide() const { _root->SetActive(false); }
    // Over this screen, which stays beneath it.
    void OpenChronologyScreen(HeroData& hero);
    // Turns the heroes' carousel to a card at once, as a swipe would.
    void ScrollToElement(int idx) const;

    Event<> ExitHeroesScreenEvent, PaintingsButtonClickedEvent, StatsButtonClickedEvent, MindButtonClickedEvent;

private:
    void Awake() override;
    void OnDestroy() override;

    void EnterHeroSelectionMode();
    void EnterSkinSelectionMode();
    void ShowHeroPanel();
    void OnHeroSelectionChanged(int idx);
    void UpdateAmbitionSlot(HeroData& hero) const;
    void UpdateUnlockHeroPanel(HeroData& hero);
    void HandlePreviewHeroChangedEvent(HeroData& hero);
    void UnlockHero();
    void ShowSkinPanel();
    Routine ScrollToCurrentSkin();
    void OnSkinSelectionChanged(int idx);
    void UnlockSkin();
    void RefreshSelectedLooks();
    void Back();
    void PlayFlash();
    void ShowAffordability() const;
    Routine FadeInSkinsButton();
    Routine ShowChronologyDotLater();

    Ref<GameObject> _root, _heroSelectionGroup, _skinSelectionGroup;
    SelectionCarousel _heroCarousel, _skinCarousel;
    UnlockPanelView _unlockHeroPanel, _unlockSkinPanel;
    Ref<GameObject> _soulLevelGroup;
    Ref<engine::Label> _soulLevelRequirementLabel;
    Ref<engine::Button> _skinsButton, _selectSkinButton;
    Ref<engine::CanvasGroup> _skinsButtonCanvasGroup;
    Ref<engine::Button> _backButton, _paintingsButton, _statsButton;
    Ref<MindButton> _mindButton;
    Ref<ChronologyScreen> _chronologyScreen;
    Ref<AmbitionSlotView> _ambitionSlot; // The current ambition of an unlocked hero, once minds are open.
    Ref<HeroPowerLabel> _heroPowerLabel; // The next run's hero's, shown while an unlocked hero is previewed.
    Ref<MaskedAreaView> _paintingsScreenMask;
    Ref<GameObject> _statsButtonLockedImage, _paintingsButtonLockedImage, _paintingsButtonNotificationCircle,
        _chronologyButtonNotificationCircle;
    Ref<engine::Image> _flashImage;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    AssetRef<CharactersPool> _pool;
    AssetRef<CharactersShopRegistry> _shop;

    Ref<IStorageService> _storage;
    Ref<IGameStartupService> _startup;
    Ref<IHeroSkinsService> _skins;
    Ref<IRewardService> _rewards;
    Ref<IHeroUpgradeService> _heroUpgrades;
    Ref<IInstantiator> _instantiator;
    Ref<MainMenuContext> _context;
    Ref<IMindService> _minds;

    std::optional<HeroSelectionPanel> _heroPanel;
    std::optional<UnlockHeroPanel> _heroUnlocker;
    std::optional<SkinSelectionPanel> _skinPanel;
    std::optional<UnlockSkinPanel> _skinUnlocker;
    AssetRef<SkinData> _skinOnSale;
    std::optional<ExCoroutine> _skinsButtonFade, _flash;
    bool _isInSkinSelectionMode = false;
};

} // namespace dravelund
