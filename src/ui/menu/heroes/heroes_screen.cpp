/*
 * Shows two carousels, one of heroes and one of the chosen hero's skins, with a single group
 * active at a time. A card change goes from the carousel to the view model, whose events come back
 * here and set the offers, buttons and dots. Awake makes the view model and subscribes to it,
 * Setup builds the hero cards and leaves the screen hidden, and Show opens it in hero mode. Both
 * the view model's mode and the root's active state decide whether a card change counts, so they
 * are set before a carousel is moved.
 */
#include "ui/menu/heroes/heroes_screen.h"

#include "commerce/shop/product_data.h"
#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/container/container.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/hero/characters_shop_registry.h"
#include "meta/hero/mind_service.h"
#include "meta/soul/hero_upgrade_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "ui/menu/chronology/chronology_screen.h"
#include "ui/menu/heroes/heroes_buttons.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/mind/mind_screen.h"
#include "ui/menu/mind/mind_slot_views.h"
#include "ui/menu/shop/buy_currency_panel.h"
#include "ui/menu/widgets/menu_widgets.h"

#include <utility>

namespace dravelund {
namespace {

constexpr float ChronologyDotDelaySeconds = 0.5f;

} // namespace

void HeroesScreen::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("heroSelectionGroup", _heroSelectionGroup).Required();
    fields("skinSelectionGroup", _skinSelectionGroup).Required();
    fields("heroCarousel", _heroCarousel);
    fields("skinCarousel", _skinCarousel);
    fields("unlockHeroPanel", _unlockHeroPanel);
    fields("unlockSkinPanel", _unlockSkinPanel);
    fields("soulLevelGroup", _soulLevelGroup).Required();
    fields("chronologyScreen", _chronologyScreen).Required();
    fields("ambitionSlot", _ambitionSlot);
    fields("heroPowerLabel", _heroPowerLabel);
    fields("soulLevelRequirementLabel", _soulLevelRequirementLabel).Required();
    fields("skinsButton", _skinsButton).Required();
    fields("skinsButtonCanvasGroup", _skinsButtonCanvasGroup).Required();
    fields("selectSkinButton", _selectSkinButton).Required();
    fields("backButton", _backButton).Required();
    fields("paintingsButton", _paintingsButton).Required();
    fields("statsButton", _statsButton).Required();
    fields("mindButton", _mindButton);
    fields("statsButtonLockedImage", _statsButtonLockedImage);
    fields("paintingsButtonLockedImage", _paintingsButtonLockedImage);
    fields("mindButtonNotificationCircle", _mindButtonNotificationCircle);
    fields("paintingsButtonNotificationCircle", _paintingsButtonNotificationCircle);
    fields("chronologyButtonNotificationCircle", _chronologyButtonNotificationCircle);
    fields("paintingsScreenMask", _paintingsScreenMask);
    fields("flashImage", _flashImage);
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("pool", _pool).Required();
    fields("shop", _shop).Required();
}

// The masks are optional, and uses of them check for null; the other services are asked for
// outright.
void HeroesScreen::Inject(Container& services) {
    services.Inject(_storage, _startup, _skins, _rewards, _heroUpgrades, _instantiator, _context, _minds);
    if (services.CanResolve<MainMenuMasksContext>()) services.Inject(_masks);
}

void HeroesScreen::Awake() {
    _skinsButtonFade.emplace(this);
    _flash.emplace(this);
    // Dereferences the injected services and the required assets, so injection has to come before
    // Awake. The subscriptions below, Start and Setup in turn need the view model to exist.
    _viewModel.emplace(*_pool, *_shop, *_skins, *_startup, *_storage, *_rewards);
    if (_context) _context->SetHeroSelectionPanel(this);

    _unlockHeroPanel.UnlockButton->OnClick.Subscribe(this, [this] { UnlockHero(); });
    _unlockSkinPanel.UnlockButton->OnClick.Subscribe(this, [this] { UnlockSkin(); });

    _viewModel->HeroPreviewedEvent.Subscribe(this, &HeroesScreen::ShowHeroPreview);
    // A hero just bought closes its offer and takes the buttons that its preview would give it; the rest follows the
    // next selection.
    _viewModel->HeroUnlockedEvent.Subscribe(this, [this](AssetRef<HeroData> hero) {
        _unlockHeroPanel.Hide();
        HandlePreviewHeroChangedEvent(*hero);
    });
    _viewModel->SkinOnSaleChangedEvent.Subscribe(this, &HeroesScreen::ShowSkinOnSale);
    _viewModel->BuyCurrencyRequestedEvent.Subscribe(
        this, [this](CurrencyEnum currency) { _context->BuyCurrencyPanel().Show(currency); });
    // A change in either balance can make an offer affordable or not. The handler ignores the new
    // amount and asks the view model about both offers again.
    for (const CurrencyEnum currency : {CurrencyEnum::Gold, CurrencyEnum::Key})
        _storage->Wallet().GetCurrency(currency).Subscribe(this, [this](int) { ShowAffordability(); }, false);
    _heroCarousel.Snap().SelectedElement.Subscribe(this, [this](int idx) { OnHeroSelectionChanged(idx); }, false);
    _skinCarousel.Snap().SelectedElement.Subscribe(this, [this](int idx) { OnSkinSelectionChanged(idx); }, false);
}

void HeroesScreen::Start() {
    // The paintings button's mask goes into the context's UpgradeMenuButtonMask.
    if (_masks) _masks->UpgradeMenuButtonMask = _paintingsScreenMask;
    _backButton->OnClick.Subscribe(this, [this] { Back(); });
    _paintingsButton->OnClick.Subscribe(this, [this] {
        PaintingsButtonClickedEvent.Raise();
        if (_paintingsScreenMask && _paintingsScreenMask->IsActive()) _paintingsScreenMask->TriggerAction();
    });
    _statsButton->OnClick.Subscribe(this, [this] { StatsButtonClickedEvent.Raise(); });
    if (_mindButton) _mindButton->ClickedEvent.Subscribe(this, [this] { MindButtonClickedEvent.Raise(); });
    WirePanelButtons();
    // A new skin changes a hero's card itself, so the hero cards are set up again with their
    // selected skins before the highlights are refreshed. A new hero, handled below, moves just
    // the highlights and the power label.
    _startup->SkinChangedEvent.Subscribe(this, [this] {
        for (const Ref<HeroSelectionElement>& card : _heroCarousel.Cards())
            card->Setup(*card->HeroData, *_skins->GetSelectedSkin(*card->HeroData), card->HeroData->CharacterName());
        RefreshSelectedLooks();
    });
    _startup->HeroChangedEvent.Subscribe(this, [this] { RefreshSelectedLooks(); });
}

// The panels' buttons raise the panels' events, which the screen answers.
void HeroesScreen::WirePanelButtons() {
    HeroSelectionPanel& heroes = _viewModel->HeroSelection();
    SkinSelectionPanel& skins = _viewModel->SkinSelection();
    // The slot sends the hero chosen for the next run, and the handler below opens nothing for a
    // null one.
    if (_ambitionSlot)
        _ambitionSlot->ButtonClickedEvent.Subscribe(
            this, [this, &heroes] { heroes.ChronologyButtonClickedEvent.Raise(_startup->Hero()); });
    _skinsButton->OnClick.Subscribe(this, [&heroes] { heroes.SkinsClickedEvent.Raise(); });
    _selectSkinButton->OnClick.Subscribe(this, [&skins] { skins.SelectSkinClickedEvent.Raise(); });
    heroes.ChronologyButtonClickedEvent.Subscribe(this, [this](AssetRef<HeroData> hero) {
        if (hero) OpenChronologyScreen(*hero);
    });
    heroes.SkinsClickedEvent.Subscribe(this, [this] { EnterSkinSelectionMode(); });
    // Confirming a skin leaves the heroes screen.
    skins.SelectSkinClickedEvent.Subscribe(this, [this] { ExitHeroesScreenEvent.Raise(); });
}

void HeroesScreen::ScrollToElement(int idx) const {
    _heroCarousel.Snap().SelectElement(idx);
}

void HeroesScreen::OnDestroy() {
    if (_startup) {
        _startup->SkinChangedEvent.Unsubscribe(this);
        _startup->HeroChangedEvent.Unsubscribe(this);
    }
}

// Needs Awake to have run. The view model is set up before its heroes are read, and the cards are
// built before their locks are shown, since ShowUnlockedCards walks the carousel's cards.
void HeroesScreen::Setup() {
    _viewModel->Setup();
    std::vector<std::pair<AssetRef<HeroData>, AssetRef<SkinData>>> cards;
    for (const AssetRef<HeroData>& hero : _viewModel->Heroes())
        cards.emplace_back(hero, _skins->GetSelectedSkin(*hero));
    _heroCarousel.Build(*_instantiator, cards,
                        [](const HeroData& hero, const SkinData&) { return hero.CharacterName(); });
    ShowUnlockedCards(_heroCarousel);
    _root->SetActive(false);
}

void HeroesScreen::Show() {
    // The root goes active first because OnHeroSelectionChanged drops any selection made while it
    // is inactive, and the first hero would then get no preview.
    _root->SetActive(true);
    EnterHeroSelectionMode();
    StartRoutine(ShowChronologyDotLater());
}

// Until the player has looked at the ambitions once, a dot points the way.
Routine HeroesScreen::ShowChronologyDotLater() {
    co_await WaitForSeconds(ChronologyDotDelaySeconds);
    // The flag is read after the wait, so a player who opens the ambitions within that half second
    // gets no dot.
    if (_chronologyButtonNotificationCircle && !_storage->User().Data().TutorialProgressionData.DidOpenAmbitions)
        _chronologyButtonNotificationCircle->SetActive(true);
}

void HeroesScreen::OpenChronologyScreen(HeroData& hero) {
    _chronologyScreen->Setup(_minds->GetHeroMind(hero));
    _chronologyScreen->OpenScreen();
    // A reference into the stored data, so setting it below changes the record and not a copy.
    // Later openings return early.
    bool& opened = _storage->User().Data().TutorialProgressionData.DidOpenAmbitions;
    if (opened) return;
    // The next save writes it.
    opened = true;
    if (_chronologyButtonNotificationCircle) _chronologyButtonNotificationCircle->SetActive(false);
}

// From the skins this goes one step back to the heroes; from the heroes it leaves the screen.
void HeroesScreen::Back() {
    if (_viewModel->IsInSkinSelection())
        EnterHeroSelectionMode();
    else
        ExitHeroesScreenEvent.Raise();
}

void HeroesScreen::EnterHeroSelectionMode() {
    // The mode changes first: while the view model is still in skin selection, the scroll in
    // ShowHeroPanel would be ignored.
    _viewModel->EnterHeroSelection();
    PlayFlash();
    // The group is active before ShowHeroPanel forces a layout and jumps to a card.
    _heroSelectionGroup->SetActive(true);
    ShowHeroPanel();
    _skinSelectionGroup->SetActive(false);
    _unlockSkinPanel.Hide();
    // No carousel change may follow a return from the skins, so the dots are refreshed here for
    // the next run's hero, if there is one.
    if (const AssetRef<HeroData> hero = _startup->Hero())
        UpdateNotificationDots(*hero, _storage->HeroesProvider().IsUnlocked(hero->CharacterId()));
}

void HeroesScreen::EnterSkinSelectionMode() {
    // As on the way back, the mode changes before the skin carousel is filled, since
    // OnSkinSelectionChanged ignores cards outside this mode.
    _viewModel->EnterSkinSelection();
    PlayFlash();
    _heroSelectionGroup->SetActive(false);
    _skinSelectionGroup->SetActive(true);
    _unlockHeroPanel.Hide();
    ShowSkinPanel();
}

void HeroesScreen::PlayFlash() {
    if (!_flashImage) return;
    _flashImage->GetObject().SetActive(true);
    // The image starts at 0.8 alpha and fades evenly: halfway through the 0.35 seconds it stands
    // at 0.4. At the end its object is switched off, and the next flash switches it on again.
    _flash->Start(TweenExtensions::Progress(0.35f, [this](float p) {
        _flashImage->SetAlpha(0.8f * (1 - p));
        if (p >= 1) _flashImage->GetObject().SetActive(false);
    }));
}

// The carousel chooses only when its centred card changes, and once with the card it starts on: showing it again on
// the same card leaves the next run's choice as it stands.
void HeroesScreen::ShowHeroPanel() {
    // The jump reads where the cards lie now.
    Canvas::ForceUpdateCanvases();
    // An empty result means that the carousel stays on the card it shows.
    const std::optional<int> idx = _viewModel->ShowHeroes(Time::Realtime());
    if (idx) _heroCarousel.Snap().SelectElement(*idx);
    RefreshSelectedLooks();
    _heroCarousel.ShowScrollHint(_viewModel->IsHeroScrollHintShown());
    // The exchange returns the old flag, so the choice is made by hand on the first showing alone.
    // It takes the index just scrolled to or, without one, the card the carousel is on.
    if (!std::exchange(_heroPanelStarted, true))
        OnHeroSelectionChanged(idx.value_or(_heroCarousel.Snap().SelectedElement.Value()));
}

void HeroesScreen::OnHeroSelectionChanged(int idx) {
    // The carousel can report a card while the skins are up or the screen is hidden; neither may
    // change the previewed hero.
    if (_viewModel->IsInSkinSelection() || !_root->ActiveInHierarchy()) return;
    _viewModel->PreviewHero(idx, Time::Realtime());
    _heroCarousel.ShowScrollHint(_viewModel->IsHeroScrollHintShown());
    // The index is checked before it is used on the list of heroes, and one outside it leaves the
    // ambition slot as it was.
    if (idx >= 0 && idx < int(_viewModel->Heroes().size())) UpdateAmbitionSlot(*_viewModel->Heroes()[idx]);
}

void HeroesScreen::UpdateAmbitionSlot(HeroData& hero) const {
    if (!_ambitionSlot) return;
    // The same two conditions that unlock the mind button: an unlocked hero, and minds opened by
    // the tutorial. The slot is filled with a mind just when it is shown.
    const bool shown = _storage->HeroesProvider().IsUnlocked(hero.CharacterId()) &&
                       _storage->User().Data().TutorialProgressionData.MindUnlocked;
    _ambitionSlot->GetObject().SetActive(shown);
    if (shown) _ambitionSlot->Setup(_minds->GetHeroMind(hero));
}

void HeroesScreen::RefreshSelectedLooks() {
    // The label follows the next run's hero, not the card in view; without a hero its content is
    // left alone.
    if (_heroPowerLabel && _startup->Hero()) _heroPowerLabel->Setup(*_startup->Hero());
    for (const Ref<HeroSelectionElement>& card : _heroCarousel.Cards())
        card->ShowSelectedView(card->HeroData == _startup->Hero());
    _viewModel->SkinSelection().UpdateElementsSelectedView(_skinCarousel.Cards());
}

void HeroesScreen::ShowUnlockedCards(SelectionCarousel& carousel) const {
    // The carousel's address tells which question to ask: a hero card shows whether its hero is
    // unlocked, and a skin card whether its skin is.
    for (const Ref<HeroSelectionElement>& card : carousel.Cards())
        card->ShowUnlockedView(&carousel == &_heroCarousel
                                   ? _storage->HeroesProvider().IsUnlocked(card->HeroData->CharacterId())
                                   : _skins->IsUnlocked(*card->SkinData));
}

void HeroesScreen::ShowHeroPreview(const HeroesScreenViewModel::HeroPreview& preview) {
    // The offer or the skins button is set first, then the buttons shared with a fresh purchase,
    // which calls HandlePreviewHeroChangedEvent without a preview.
    UpdateUnlockHeroPanel(preview);
    HandlePreviewHeroChangedEvent(*preview.Hero);
    if (_heroPowerLabel) _heroPowerLabel->GetObject().SetActive(preview.Unlocked);
}

void HeroesScreen::UpdateUnlockHeroPanel(const HeroesScreenViewModel::HeroPreview& preview) {
    if (preview.Unlocked) {
        _unlockHeroPanel.Hide();
        _skinsButton->SetInteractable(true);
        _skinsButtonFade->Start(FadeInSkinsButton());
        return;
    }
    _skinsButton->SetInteractable(false);
    // The fade has to stop before the alpha is zeroed, or a running one would go on raising it for
    // a locked hero.
    _skinsButtonFade->Stop();
    _skinsButtonCanvasGroup->SetAlpha(0);
    _skinsButtonCanvasGroup->GetObject().SetActive(false);
    const std::optional<UnlockHeroPanel::Offer>& offer = preview.Offer;
    // A locked hero without an offer shows neither a price nor a skins button.
    if (!offer) return _unlockHeroPanel.Hide();
    _unlockHeroPanel.Show(*this,
                          _currencyToStringSo->GenerateString(offer->Product->Currency(), offer->Product->Price()));
    ShowAffordability();
    // The requirement and the unlock button take turns: while the offer can't be unlocked the
    // group shows the soul level needed and the button is hidden, and otherwise the other way
    // round.
    _soulLevelGroup->SetActive(!offer->CanUnlock);
    _soulLevelRequirementLabel->SetText(ToText(offer->SoulLevelRequirement));
    _unlockHeroPanel.UnlockButton->GetObject().SetActive(offer->CanUnlock);
    _unlockHeroPanel.UnlockButton->SetInteractable(offer->CanUnlock);
}

void HeroesScreen::ShowAffordability() const {
    // A price that the wallet can't pay greys its button out, which still offers the currency when pressed.
    _unlockHeroPanel.UnlockButton->SetGreyedOut(!_viewModel->CanAffordHero());
    // With no skin on sale the button is not greyed, and the affordability of a skin is not asked
    // for.
    _unlockSkinPanel.UnlockButton->SetGreyedOut(_viewModel->SkinOnSale() && !_viewModel->CanAffordSkin());
}

Routine HeroesScreen::FadeInSkinsButton() {
    _skinsButtonCanvasGroup->GetObject().SetActive(true);
    // The fade starts from the present alpha, so swiping between unlocked heroes causes no blink.
    // From 0.4, an eased value of 0.5 gives 0.7, and from 1 it stays at 1.
    const float from = _skinsButtonCanvasGroup->Alpha();
    co_await TweenExtensions::Progress(1, [this, from](float p) {
        _skinsButtonCanvasGroup->SetAlpha(from + (1 - from) * EasingFunctions::DefaultEasing(p));
    });
}

void HeroesScreen::HandlePreviewHeroChangedEvent(HeroData& hero) {
    // Read from storage and not passed in, because the handler of a purchase comes here with just
    // the hero.
    const bool unlocked = _storage->HeroesProvider().IsUnlocked(hero.CharacterId());
    if (_mindButton) _mindButton->ConfigureMindButton(hero);
    _statsButton->SetInteractable(unlocked);
    _paintingsButton->SetInteractable(unlocked);
    if (_statsButtonLockedImage) _statsButtonLockedImage->SetActive(!unlocked);
    if (_paintingsButtonLockedImage) _paintingsButtonLockedImage->SetActive(!unlocked);
    UpdateNotificationDots(hero, unlocked);
}

void HeroesScreen::UpdateNotificationDots(HeroData& hero, bool unlocked) const {
    // Nothing on this screen lights the mind's dot; a hero coming into view puts it out.
    if (_mindButtonNotificationCircle) _mindButtonNotificationCircle->SetActive(false);
    // A locked hero gets no dot, whatever the upgrade service would say of it.
    if (_paintingsButtonNotificationCircle)
        _paintingsButtonNotificationCircle->SetActive(unlocked && _heroUpgrades->IsUpgradeAvailableAndAffordable(hero));
}

// The bought hero becomes the next run's, and that change refreshes the cards.
void HeroesScreen::UnlockHero() {
    // The outcome can be dropped here: a shortage comes back as BuyCurrencyRequestedEvent, and a
    // purchase as HeroUnlockedEvent.
    _viewModel->UnlockHero();
}

void HeroesScreen::ShowSkinOnSale(AssetRef<SkinData> onSale) {
    if (onSale) {
        // The product can be null, in which case the panel is shown without a generated price.
        const AssetRef<GameProductData> product = _viewModel->SkinProduct();
        _unlockSkinPanel.Show(*this, product
                                         ? _currencyToStringSo->GenerateString(product->Currency(), product->Price())
                                         : std::string{});
        ShowAffordability();
    } else {
        _unlockSkinPanel.Hide();
    }
    // The confirm button gives way to the offer, so a skin on sale can't be confirmed until it is
    // bought.
    _selectSkinButton->GetObject().SetActive(!onSale);
}

void HeroesScreen::ShowSkinPanel() {
    std::vector<std::pair<AssetRef<HeroData>, AssetRef<SkinData>>> cards;
    // The cards follow the order of this list, and the index that the carousel later reports
    // counts along them. They all carry the next run's hero, since a skin is picked for that hero.
    for (const AssetRef<SkinData>& skin : _viewModel->TakeSkins())
        cards.emplace_back(_startup->Hero(), skin);
    _skinCarousel.Build(*_instantiator, cards, [](const HeroData&, const SkinData& skin) {
        return skin.SkinNameLocalizationKey().GetString();
    });
    ShowUnlockedCards(_skinCarousel);
    _viewModel->ShowSkins(Time::Realtime());
    // Comes after Build, because it marks the selected one among the cards that the skin carousel
    // now holds.
    RefreshSelectedLooks();
    _skinCarousel.ShowScrollHint(_viewModel->IsSkinScrollHintShown());
    StartRoutine(ScrollToCurrentSkin());
}

Routine HeroesScreen::ScrollToCurrentSkin() {
    // The cards were built in this frame, and the jump depends on where they lie. The wait gives
    // the layout a frame, where the heroes' panel forces an update instead.
    co_await NextFrame();
    if (const std::optional<int> idx = _viewModel->ScrollToCurrentSkin()) _skinCarousel.Snap().SelectElement(*idx);
}

void HeroesScreen::OnSkinSelectionChanged(int idx) {
    // Card changes outside skin mode, such as from a carousel still settling after a step back,
    // are dropped.
    if (!_viewModel->IsInSkinSelection()) return;
    _viewModel->PreviewSkin(idx, Time::Realtime());
    _skinCarousel.ShowScrollHint(_viewModel->IsSkinScrollHintShown());
}

void HeroesScreen::UnlockSkin() {
    // With nothing on sale a press changes nothing on the screen.
    if (!_viewModel->SkinOnSale()) return;
    switch (_viewModel->UnlockSkin()) {
    // The offer stays open, so that the player can press again after getting the currency that the
    // view model has just asked for.
    case UnlockSkinPanel::Outcome::CannotAfford: return;
    // A purchase changes which cards are locked, so these are redrawn first; the rest is shared
    // with the outcomes below.
    case UnlockSkinPanel::Outcome::Bought: ShowUnlockedCards(_skinCarousel); [[fallthrough]];
    case UnlockSkinPanel::Outcome::Selected:
    case UnlockSkinPanel::Outcome::NotForSale:
        _unlockSkinPanel.Hide();
        RefreshSelectedLooks();
        return;
    }
}

} // namespace dravelund
