#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/widgets/base_screen.h"
#include "ui/menu/chronology/chronology_panels.h"

namespace dravelund {

class FlashImageTransition;
class HeroData;
class HeroDiaryOfferView;
class IIapService;
class IInstantiator;
class IMindService;
class IapProductRegistry;
class IGameStartupService;
class ImageSheetAnimator;
class PopupPanelView;
class ProductData;
class ProductDetailsPanel;
class PurchasableProductView;
class UpgradeScreenViewModel;
class MainMenuStateMachine;
struct IapContext;

// Sells ambition experience for the hero on show: three scrolls, each bought through the store for that hero's mind.
class ChronologyExperienceOfferPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // The diary is offered only while the hero has one that can still be bought.
    void Setup(HeroData& hero);
    void Open() const;
    void Close() const;

    dravelund::HeroDiaryOfferView& HeroDiaryOfferView() const { return *_heroDiaryOffer; }

private:
    void Start() override;
    void OnScrollClicked(ProductData& product);

    Ref<PopupPanelView> _root;
    Ref<ProductDetailsPanel> _productDetailsPanel; // A product bought there closes the offer too.
    Ref<dravelund::HeroDiaryOfferView> _heroDiaryOffer;
    Ref<PurchasableProductView> _experienceScrollSmallView, _experienceScrollMediumView, _experienceScrollLargeView;
    AssetRef<HeroData> _hero;
    Ref<IMindService> _mindService;
    Ref<IIapService> _iapService;
    Ref<IapContext> _iapContext;
    Ref<IapProductRegistry> _iapProductRegistry;
};

// One hero's ambitions as a list, scrolled to the current one: their stages, what each needs and pays, the claim of a
// reached stage, and the experience for sale. The heroes screen opens it for a hero.
class ChronologyScreen : public BaseScreen {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Only refreshes the panels when it is the mind already shown.
    void Setup(HeroMind& mind);
    void OpenScreen() override;
    void CloseScreen() override;
    void CloseInstantly() override;
    void ScrollToCurrentAmbition();

    const std::vector<Ref<ChronologyAmbitionPanel>>& Elements() const { return _elements; }

    Event<> ClosedEvent;

protected:
    void Start() override;

private:
    void OnDestroy() override;
    void SetupListing();
    void Hide();
    Routine AutoScroll();
    Routine OpenOfferLater();
    void OnDiaryBought() const;

    Ref<GameObject> _root;
    Ref<ChronologyAmbitionPanel> _ambitionPanelTemplate;
    Ref<RectTransform> _ambitionsRoot;
    Ref<FlashImageTransition> _flashImageTransition;
    float _offset = 400;
    Ref<GameObject> _diaryPanelRoot;
    Ref<ImageSheetAnimator> _diaryAnimator;
    Ref<Label> _diaryLabel;
    Ref<Button> _getExperienceButton, _closeButton;
    Ref<ChronologyExperienceOfferPanel> _experienceOfferPanel;
    Ref<HeroMind> _mind;
    Ref<IInstantiator> _instantiator;
    Ref<IapProductRegistry> _iapProductRegistry;
    std::vector<Ref<ChronologyAmbitionPanel>> _elements;
    RoutineHandle _scroll;
};

// Announces a newly reached ambition stage in the main menu, and leads to the chronology of the next run's hero.
class AmbitionReachedPanelView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(const AmbitionStage& stage) const;

private:
    void Awake() override;
    void OnEnable() override;
    void Claim() const;
    Routine Appear();

    Ref<Button> _claimRewardButton;
    Ref<Transform> _iconGroup;
    Ref<Image> _ambitionIcon;
    Ref<LocalizedText> _ambitionTitle;
    Ref<CanvasGroup> _canvasGroup;
    Ref<MainMenuStateMachine> _mainMenuStateMachine;
    Ref<UpgradeScreenViewModel> _upgradeScreenViewModel;
    Ref<IGameStartupService> _gameStartupService;
    std::optional<Vec3> _iconRest;
};

} // namespace dravelund
