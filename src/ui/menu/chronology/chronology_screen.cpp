/*
 * Runs the screen that lists a hero's ambitions, the experience offer opened from it, and the
 * popup that leads to it. ChronologyScreen::Setup must supply a mind before OpenScreen can show
 * anything; SetupListing then builds a panel per ambition, and each change in experience builds
 * them anew. Opening refreshes the panels, scrolls to the current ambition and may bring up the
 * offer after a delay. The offer panel follows the same hero and passes that hero's mind to the
 * store through the shared IapContext.
 */
#include "ui/menu/chronology/chronology_screen.h"

#include "core/utils/easing.h"
#include "core/utils/instantiator.h"
#include "core/utils/tweens.h"
#include "engine/base/log.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "gameplay/actors/hero_data.h"
#include "kit/animation/image_sheet_animator.h"
#include "meta/hero/hero_mind.h"
#include "meta/hero/mind_service.h"
#include "meta/startup/game_startup_service.h"
#include "shell/localisation/localized_text.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/offers/book_offers.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/iap_service.h"
#include "ui/menu/shop/product_details_panel.h"
#include "ui/menu/shop/product_views.h"
#include "ui/menu/shop/products.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"
#include "ui/run/effects/flash_image_transition.h"

namespace dravelund {
namespace {

constexpr float ScrollDelaySeconds = 0.1f;
constexpr float ScrollSeconds = 1;
constexpr float OfferDelaySeconds = 1;
constexpr float PopupFadeSeconds = 0.5f;
constexpr float PopupIconSeconds = 0.75f;
constexpr float PopupIconDrop = 100;

} // namespace

void ChronologyExperienceOfferPanel::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("productDetailsPanel", _productDetailsPanel);
    fields("heroDiaryOffer", _heroDiaryOffer).Required();
    fields("experienceScrollSmallView", _experienceScrollSmallView).Required();
    fields("experienceScrollMediumView", _experienceScrollMediumView).Required();
    fields("experienceScrollLargeView", _experienceScrollLargeView).Required();
}

void ChronologyExperienceOfferPanel::Inject(Container& services) {
    services.Inject(_mindService, _iapService, _iapContext, _iapProductRegistry);
}

void ChronologyExperienceOfferPanel::Start() {
    // Views and products are paired by position, so both arrays must keep the order small, medium,
    // large.
    const std::array views{_experienceScrollSmallView, _experienceScrollMediumView, _experienceScrollLargeView};
    const std::array products{_iapProductRegistry->SmallExperienceScroll(),
                              _iapProductRegistry->MediumExperienceScroll(),
                              _iapProductRegistry->LargeExperienceScroll()};
    for (size_t idx = 0; idx < views.size(); ++idx) {
        views[idx]->ButtonClickedEvent.Subscribe(this, [this](ProductData& product) { OnScrollClicked(product); });
        // A product missing from the registry leaves its view without a Setup, while the other two
        // still work.
        if (products[idx]) views[idx]->Setup(*products[idx]);
    }
    if (_productDetailsPanel)
        _productDetailsPanel->PurchaseSucceededEvent.Subscribe(this, [this](ProductData&) { Close(); });
    _heroDiaryOffer->BoughtEvent.Subscribe(this, [this] {
        _heroDiaryOffer->GetObject().SetActive(false);
        Close();
    });
}

void ChronologyExperienceOfferPanel::Setup(HeroData& hero) {
    _hero = hero;
    // The mind is asked for only once the registry has a diary for this hero. The view is set up
    // only when shown, as it needs that product.
    const bool diary = _iapProductRegistry->GetHeroDiary(hero) && _mindService->GetHeroMind(hero).CanBuyDiary();
    _heroDiaryOffer->GetObject().SetActive(diary);
    if (diary) _heroDiaryOffer->Setup(hero);
}

void ChronologyExperienceOfferPanel::Open() const {
    _root->Open();
}

void ChronologyExperienceOfferPanel::Close() const {
    _root->Close();
}

void ChronologyExperienceOfferPanel::OnScrollClicked(ProductData& product) {
    auto* scroll = dynamic_cast<AmbitionExperienceProduct*>(&product);
    // Clicks arrive as plain ProductData, so the cast lets through experience products only.
    // MindExists is asked before GetHeroMind, and a click before Setup finds no hero and ends
    // here.
    if (!scroll || !_hero || !_mindService->MindExists(*_hero)) return;
    // Purchase is given no hero, so the mind that is to receive the experience must be in the
    // context before the call.
    _iapContext->HeroMindForAmbitionExperienceProduct = _mindService->GetHeroMind(*_hero);
    // The callback may come long after the click. It holds the popup itself rather than this
    // panel, and checks that the popup still exists.
    _iapService->Purchase(*scroll, "offer", [root = _root] {
        if (root) root->Close();
    });
}

void ChronologyScreen::Describe(Fields& fields) {
    BaseScreen::Describe(fields);
    fields("root", _root).Required();
    fields("ambitionPanelTemplate", _ambitionPanelTemplate).Required();
    fields("ambitionsRoot", _ambitionsRoot).Required();
    fields("flashImageTransition", _flashImageTransition).Required();
    fields("offset", _offset);
    fields("diaryPanelRoot", _diaryPanelRoot).Required();
    fields("diaryAnimator", _diaryAnimator).Required();
    fields("diaryLabel", _diaryLabel).Required();
    fields("getExperienceButton", _getExperienceButton).Required();
    fields("closeButton", _closeButton).Required();
    fields("experienceOfferPanel", _experienceOfferPanel).Required();
}

void ChronologyScreen::Inject(Container& services) {
    services.Inject(_instantiator, _iapProductRegistry);
}

void ChronologyScreen::Start() {
    BaseScreen::Start();
    // The template stays inactive and serves only for copying; SetupListing activates each copy.
    _ambitionPanelTemplate->GetObject().SetActive(false);
    _getExperienceButton->OnClick.Subscribe(this, [this] { _experienceOfferPanel->Open(); });
    _closeButton->OnClick.Subscribe(this, [this] { CloseScreen(); });
    // The offer panel listens to the same event to close itself; this subscription updates the
    // list behind it.
    _experienceOfferPanel->HeroDiaryOfferView().BoughtEvent.Subscribe(this, [this] { OnDiaryBought(); });
}

void ChronologyScreen::OnDiaryBought() const {
    for (const Ref<ChronologyAmbitionPanel>& panel : _elements)
        if (panel) panel->HideUpgradePanel();
    _diaryPanelRoot->SetActive(false);
}

void ChronologyScreen::OnDestroy() {
    // The mind can outlive the screen, and its next change in experience would otherwise call into
    // a destroyed object.
    if (_mind) _mind->Ambitions.ExperienceChangedEvent.Unsubscribe(this);
}

void ChronologyScreen::Setup(HeroMind& mind) {
    // For the mind already shown, the panels are refreshed in place, matched by the address of
    // their ambition. They keep their memory of what was revealed, so titles and art do not fade
    // in again.
    if (_mind.Get() == &mind) {
        for (const dravelund::Ambition& ambition : mind.Ambitions.Ambitions())
            for (const Ref<ChronologyAmbitionPanel>& panel : _elements)
                if (panel && panel->Ambition() == &ambition) panel->Setup(mind, ambition);
        return;
    }
    if (_mind) _mind->Ambitions.ExperienceChangedEvent.Unsubscribe(this);
    _mind = mind;
    // A change in experience replaces the whole list, so no reference to a single panel stays
    // useful beyond it.
    mind.Ambitions.ExperienceChangedEvent.Subscribe(this, [this] { SetupListing(); });
    SetupListing();
    _experienceOfferPanel->Setup(mind.Hero);
    _diaryPanelRoot->SetActive(mind.CanBuyDiary());
    const AssetRef<HeroDiaryProduct> diary = _iapProductRegistry->GetHeroDiary(mind.Hero);
    _diaryLabel->SetText(diary ? diary->Title() : "");
}

void ChronologyScreen::SetupListing() {
    for (const Ref<ChronologyAmbitionPanel>& panel : _elements)
        if (panel) panel->GetObject().Destroy();
    _elements.clear();
    for (const dravelund::Ambition& ambition : _mind->Ambitions.Ambitions()) {
        const Ref<ChronologyAmbitionPanel> panel =
            _instantiator->Instantiate(_ambitionPanelTemplate, _ambitionsRoot.Get());
        // Activated before Setup, because the stage panels fade in their art and title only when
        // active in the hierarchy and otherwise show them at once.
        panel->GetObject().SetActive(true);
        panel->Setup(*_mind, ambition);
        _elements.push_back(panel);
    }
}

void ChronologyScreen::OpenScreen() {
    if (!_mind) return Log::Error("The chronology has no hero's mind to show");
    BaseScreen::OpenScreen();
    // The root is switched on before Setup for the same reason: under an inactive root, first
    // reveals would skip their fade.
    _root->SetActive(true);
    _flashImageTransition->StartTransition();
    Setup(*_mind);
    ScrollToCurrentAmbition();
    HeroAmbitions& ambitions = _mind->Ambitions;
    // The offer follows only a reached ambition that is not yet acknowledged, stands at its last
    // stage and leaves others to unlock. This has to be tested before AcknowledgeAmbition below,
    // which could otherwise remove the very news it looks for.
    if (!ambitions.DidAcknowledgeLastReachedAmbition && ambitions.LastReachedAmbition &&
        ambitions.LastReachedAmbition->CurrentStageIdx == Ambition::GetMaxStageIdx() &&
        !ambitions.DidUnlockAllAmbitions())
        StartRoutine(OpenOfferLater());
    ambitions.AcknowledgeAmbition();
    if (const AssetRef<HeroDiaryProduct> diary = _iapProductRegistry->GetHeroDiary(_mind->Hero)) {
        // A diary without an idle animation is shown as a still icon.
        if (diary->IdleAnimation)
            _diaryAnimator->Play(diary->IdleAnimation);
        else
            _diaryAnimator->SetSprite(diary->ProductIcon());
    }
}

void ChronologyScreen::CloseScreen() {
    BaseScreen::CloseScreen();
    Hide();
}

void ChronologyScreen::CloseInstantly() {
    BaseScreen::CloseInstantly();
    Hide();
}

void ChronologyScreen::Hide() {
    // Both ways of closing end here, so the scroll stops and ClosedEvent is raised in either case.
    // Listeners are told last, when the root is already hidden.
    _scroll.Stop();
    _root->SetActive(false);
    ClosedEvent.Raise();
}

void ChronologyScreen::ScrollToCurrentAmbition() {
    // A scroll still under way is stopped first, or two routines would pull the list to different
    // positions.
    _scroll.Stop();
    _scroll = StartRoutine(AutoScroll());
}

Routine ChronologyScreen::AutoScroll() {
    co_await WaitForSeconds(ScrollDelaySeconds);
    // Panels may have been created just now. Forcing the layout and waiting a frame lets them take
    // their places before their positions are read.
    Canvas::ForceUpdateCanvases();
    co_await NextFrame();
    const dravelund::Ambition& current = _mind->Ambitions.CurrentAmbition();
    // The first ambition is already at the start of the list, so there is nothing to scroll to.
    if (current.Idx == 0) co_return;
    Ref<ChronologyAmbitionPanel> panel;
    for (const Ref<ChronologyAmbitionPanel>& element : _elements)
        if (element && element->Ambition() == &current) panel = element;
    if (!panel) co_return;
    const Ref<Canvas> canvas = GetObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Ref<RectTransform> root = _ambitionsRoot;
    const Vec3 start = root->LocalPosition();
    const Vec3 panelPosition = panel->GetTransform().LocalPosition();
    // Moving the root by the opposite of the panel's y brings the panel to the offset, which is
    // scaled with the canvas. With an offset of 400, a scale of 1 and a panel at y -900, the root
    // goes to 1300; at a scale of 0.5 it goes to 1100. The root keeps its x.
    const Vec3 target(start.x, _offset * scale - panelPosition.y, panelPosition.z);
    // Only the root and two fixed points are captured, so a list rebuilt during the scroll does
    // not disturb it.
    co_await TweenExtensions::Progress(ScrollSeconds, [root, start, target](float p) {
        root->SetLocalPosition(Lerp(start, target, Clamp01(EasingFunctions::DefaultEasing(p))));
    });
}

Routine ChronologyScreen::OpenOfferLater() {
    co_await WaitForSeconds(OfferDelaySeconds);
    _experienceOfferPanel->Open();
}

void AmbitionReachedPanelView::Describe(Fields& fields) {
    fields("claimRewardButton", _claimRewardButton).Required();
    fields("iconGroup", _iconGroup).Required();
    fields("ambitionIcon", _ambitionIcon).Required();
    fields("ambitionTitle", _ambitionTitle).Required();
    fields("canvasGroup", _canvasGroup).Required();
}

void AmbitionReachedPanelView::Inject(Container& services) {
    services.Inject(_mainMenuStateMachine, _upgradeScreenViewModel, _gameStartupService);
}

void AmbitionReachedPanelView::Awake() {
    _claimRewardButton->OnClick.Subscribe(this, [this] { Claim(); });
}

void AmbitionReachedPanelView::OnEnable() {
    // Enabling the popup is what plays its entrance, so it plays again each time the popup is
    // shown.
    StartRoutine(Appear());
}

Routine AmbitionReachedPanelView::Appear() {
    // The resting place is read once and kept. If the popup were closed halfway through its
    // entrance, reading it again would take the halfway point for the rest, and the icon would
    // sink a little with each showing.
    if (!_iconRest) _iconRest = _iconGroup->LocalPosition();
    const Vec3 rest = *_iconRest;
    const Vec3 start = rest - Vec3(0, PopupIconDrop, 0);
    const Ref<CanvasGroup> group = _canvasGroup;
    const Ref<Transform> icon = _iconGroup;
    // The fade is started without being awaited, so it runs alongside the icon's movement and ends
    // a quarter of a second earlier.
    StartRoutine(TweenExtensions::Progress(PopupFadeSeconds, [group](float p) { group->SetAlpha(p); }));
    co_await TweenExtensions::Progress(PopupIconSeconds, [icon, start, rest](float p) {
        const float e = Clamp01(EasingFunctions::DefaultEasing(p));
        icon->SetLocalPosition(Lerp(start, rest, e));
        // Only the width grows, so the icon unfolds sideways while it rises the 100 units to its
        // resting place.
        icon->SetLocalScale(Vec3(e, 1, 1));
    });
}

void AmbitionReachedPanelView::Setup(const AmbitionStage& stage) const {
    _ambitionIcon->SetSprite(stage.Icon());
    _ambitionIcon->SetColor(Color::White);
    _ambitionTitle->SetLocalizationKey(stage.TitleKey());
}

// This pays out nothing; the reward is claimed on the stage panel in the chronology. The upgrade
// state is entered before the chronology is requested, and without a hero the player simply stays
// in that state.
void AmbitionReachedPanelView::Claim() const {
    _mainMenuStateMachine->Enter<UpgradeState>();
    if (const AssetRef<HeroData> hero = _gameStartupService->Hero())
        _upgradeScreenViewModel->OpenChronologyScreen(*hero);
    GetObject().SetActive(false);
}

} // namespace dravelund
