#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/menu/heroes/hero_cards.h"
#include "ui/menu/heroes/heroes_screen_view_model.h"

#include <optional>

namespace dravelund {

class AmbitionSlotView;
class ChronologyScreen;
class CurrencyToStringSo;
class HeroPowerLabel;
class IHeroUpgradeService;
class IInstantiator;
class IMindService;
class MainMenuContext;
struct MainMenuMasksContext;
class MaskedAreaView;
class MindButton;

// Where the player picks the next run's hero and its skin, and opens its stats and its paintings. What is chosen,
// offered and bought is the view model's; this shows it.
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
    void Start() override;
    void OnDestroy() override;

    void EnterHeroSelectionMode();
    void EnterSkinSelectionMode();
    void WirePanelButtons();
    void ShowHeroPanel();
    void OnHeroSelectionChanged(int idx);
    void UpdateAmbitionSlot(HeroData& hero) const;
    void ShowHeroPreview(const HeroesScreenViewModel::HeroPreview& preview);
    // The price of a locked hero, or the skins button of an unlocked one.
    void UpdateUnlockHeroPanel(const HeroesScreenViewModel::HeroPreview& preview);
    // The stats, paintings and mind buttons, and the paintings' dot, of the hero in view.
    void HandlePreviewHeroChangedEvent(HeroData& hero);
    // The paintings' dot of the hero, and the mind's dot put out.
    void UpdateNotificationDots(HeroData& hero, bool unlocked) const;
    void UnlockHero();
    void ShowSkinOnSale(AssetRef<SkinData> onSale);
    void ShowSkinPanel();
    Routine ScrollToCurrentSkin();
    void OnSkinSelectionChanged(int idx);
    void UnlockSkin();
    void ShowUnlockedCards(SelectionCarousel& carousel) const;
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
    Ref<GameObject> _statsButtonLockedImage, _paintingsButtonLockedImage, _mindButtonNotificationCircle,
        _paintingsButtonNotificationCircle, _chronologyButtonNotificationCircle;
    Ref<engine::Image> _flashImage;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    AssetRef<CharactersPool> _pool;
    AssetRef<CharactersShopRegistry> _shop;

    Ref<IStorageService> _storage;
    Ref<IGameStartupService> _startup;
    Ref<IHeroSkinsService> _skins;
    Ref<IHeroUpgradeService> _heroUpgrades;
    Ref<IInstantiator> _instantiator;
    Ref<MainMenuContext> _context;
    Ref<IMindService> _minds;
    Ref<IRewardService> _rewards;
    Ref<MainMenuMasksContext> _masks;

    // Made once the services are in.
    std::optional<HeroesScreenViewModel> _viewModel;

    std::optional<ExCoroutine> _skinsButtonFade, _flash;
    bool _heroPanelStarted = false;
};

} // namespace dravelund
