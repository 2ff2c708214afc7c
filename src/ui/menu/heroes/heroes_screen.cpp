#include "ui/menu/heroes/heroes_screen.h"

#include "commerce/shop/product_data.h"
#include "core/utils/easing.h"
#include "core/utils/instantiator.h"
#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "kit/animation/image_sheet_animator.h"
#include "kit/animation/sheet_animation.h"
#include "meta/hero/characters_shop_registry.h"
#include "meta/hero/mind_service.h"
#include "meta/rewards/reward_service.h"
#include "meta/soul/hero_upgrade_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "shell/widgets/notification_circle_view.h"
#include "ui/menu/chronology/chronology_screen.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/mind/mind_screen.h"
#include "ui/menu/mind/mind_slot_views.h"
#include "ui/menu/shop/buy_currency_panel.h"
#include "ui/menu/widgets/menu_widgets.h"

namespace dravelund {
namespace {

constexpr float ChronologyDotDelaySeconds = 0.5f;

AssetRef<SheetAnimationSo> IdleOf(const SkinData& skin) {
    return skin.Animations ? skin.Animations->IdleAnimation : nullptr;
}

} // namespace

void HeroSelectionElement::Describe(Fields& fields) {
    fields("leftChain", _leftChain);
    fields("rightChain", _rightChain);
    fields("heroNameLabel", _heroNameLabel).Required();
    fields("heroIcon", _heroIcon).Required();
    fields("selectedFillImage", _selectedFillImage).Required();
    fields("highlightImage", _highlightImage).Required();
    fields("notSelectedColor", _notSelectedColor);
    fields("glitchMaterial", _glitchMaterial);
}

void HeroSelectionElement::Awake() {
    _selection.emplace(this);
}

void HeroSelectionElement::Setup(dravelund::HeroData& hero, dravelund::SkinData& skin, std::string_view displayName) {
    HeroData = hero;
    SkinData = skin;
    _heroNameLabel->SetText(displayName);
    const AssetRef<SheetAnimationSo> idle = IdleOf(skin);
    if (idle && !idle->Animation().Frames.empty())
        SetCharacterSprite(*_heroIcon->Image(), idle->Animation().Frames.front());
}

void HeroSelectionElement::SetCharacterSprite(engine::Image& image, AssetRef<Sprite> sprite) {
    // The sprite's untrimmed frame keeps its pivot where the figure stands, whatever the frame's size.
    image.SetSprite(sprite);
}

void HeroSelectionElement::ShowChains(bool left, bool right) const {
    if (_leftChain) _leftChain->SetActive(left);
    if (_rightChain) _rightChain->SetActive(right);
}

void HeroSelectionElement::ShowUnlockedView(bool isUnlocked) const {
    _heroIcon->Image()->SetMaterial(isUnlocked ? nullptr : _glitchMaterial);
}

void HeroSelectionElement::ShowSelectedView(bool isSelected) {
    if (GetObject().ActiveInHierarchy() && _selection) {
        _selection->Start(AnimateSelection(isSelected));
        return;
    }
    _selectedFillImage->SetFillAmount(isSelected ? 1 : 0);
    _heroIcon->Image()->SetColor(isSelected ? Color::White : _notSelectedColor);
    _highlightImage->SetAlpha(isSelected ? 1 : 0);
    _heroIcon->Image()->SetMaterial(isSelected ? nullptr : _glitchMaterial);
    _heroIcon->Stop();
}

void HeroSelectionElement::ApplySelectedMaterial(bool isSelected) const {
    _heroIcon->Image()->SetMaterial(isSelected ? nullptr : _glitchMaterial);
    if (isSelected && SkinData)
        _heroIcon->Play(IdleOf(*SkinData));
    else
        _heroIcon->Stop();
}

Routine HeroSelectionElement::AnimateSelection(bool isSelected) {
    co_await WaitForSeconds(0.5f);
    ApplySelectedMaterial(isSelected);
    const float fillFrom = _selectedFillImage->FillAmount();
    const Color iconFrom = _heroIcon->Image()->GetColor();
    const Color highlightFrom = _highlightImage->GetColor();
    const float fillTo = isSelected ? 1 : 0;
    const Color iconTo = isSelected ? Color::White : _notSelectedColor;
    const Color highlightTo = highlightFrom.WithAlpha(isSelected ? 1 : 0);
    co_await TweenExtensions::Progress(1, [=, this](float p) {
        const float e = EasingFunctions::DefaultEasing(p);
        _selectedFillImage->SetFillAmount(fillFrom + (fillTo - fillFrom) * e);
        _heroIcon->Image()->SetColor(Lerp(iconFrom, iconTo, Clamp01(e)));
        _highlightImage->SetColor(Lerp(highlightFrom, highlightTo, Clamp01(e)));
    });
}

void SelectionCarousel::Describe(Fields& fields) {
    fields("elementsRoot", _elementsRoot).Required();
    fields("elementTemplate", _elementTemplate).Required();
    fields("scrollSnap", _scrollSnap).Required();
    fields("arrowBlinkingImage", _arrowBlinkingImage).Required();
}

void SelectionCarousel::Build(IInstantiator& instantiator,
                              const std::vector<std::pair<AssetRef<HeroData>, AssetRef<SkinData>>>& cards,
                              const std::function<std::string(const HeroData&, const SkinData&)>& name) {
    _elementTemplate->GetObject().SetActive(false);
    for (const Ref<HeroSelectionElement>& card : _cards)
        if (card) {
            card->GetObject().SetActive(false); // Gone from the row at once, though destroyed at the frame's end.
            card->GetObject().Destroy();
        }
    _cards.clear();
    std::vector<Ref<RectTransform>> rects;
    for (const auto& [hero, skin] : cards) {
        const Ref<HeroSelectionElement> card = instantiator.Instantiate(_elementTemplate, &*_elementsRoot);
        card->GetObject().SetActive(true);
        card->Setup(*hero, *skin, name(*hero, *skin));
        _cards.push_back(card);
        rects.push_back(card->GetObject().GetComponent<RectTransform>());
    }
    for (int i = 0; i < std::ssize(_cards); ++i) {
        if (i == 0)
            _cards[i]->ShowFirstElementView();
        else if (i + 1 == std::ssize(_cards))
            _cards[i]->ShowLastElementView();
        else
            _cards[i]->ShowMiddleElementView();
    }
    _scrollSnap->Setup(std::move(rects));
}

void UnlockPanelView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("canvasGroup", _canvasGroup).Required();
    fields("unlockButton", UnlockButton).Required();
    fields("priceLabel", PriceLabel).Required();
}

void UnlockPanelView::Show(Owner& owner, const std::string& price) {
    PriceLabel->SetText(price);
    _show.Stop();
    _show = owner.StartRoutine(Appear());
}

Routine UnlockPanelView::Appear() {
    co_await WaitForSeconds(1);
    _root->SetActive(true);
    const float from = _canvasGroup->Alpha();
    co_await TweenExtensions::Progress(
        1, [this, from](float p) { _canvasGroup->SetAlpha(from + (1 - from) * EasingFunctions::DefaultEasing(p)); });
}

void UnlockPanelView::Hide() const {
    _show.Stop();
    _root->SetActive(false);
    _canvasGroup->SetAlpha(0);
}

void HeroesMainMenuButton::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("notificationCircleView", _notificationCircleView).Required();
    fields("upDuration", _upDuration).AtLeast(0);
    fields("downDuration", _downDuration).AtLeast(0);
    fields("scale", _scale).Positive();
    fields("maskedAreaView", _maskedAreaView);
}

void HeroesMainMenuButton::Inject(Container& services) {
    if (services.CanResolve<IHeroUpgradeService>()) services.Inject(_heroUpgrades);
    if (services.CanResolve<MainMenuMasksContext>())
        services.Resolve<MainMenuMasksContext>().HeroesMenuButtonMask = _maskedAreaView;
}

void HeroesMainMenuButton::UpdateNotificationCircle() const {
    if (!_heroUpgrades) return;
    _notificationCircleView->Hide();
    if (_heroUpgrades->IsAnyHeroUpgradeAvailableAndAffordable() || _heroUpgrades->IsAnyHeroesMindUpgradeAvailable())
        _notificationCircleView->Show();
}

Routine HeroesMainMenuButton::ClickEffect() {
    const auto scaleTo = [this](float p) {
        _root->SetLocalScale(1 + (_scale - 1) * EasingFunctions::DefaultEasing(p));
    };
    co_await TweenExtensions::Progress(_upDuration, scaleTo);
    co_await TweenExtensions::ReverseProgress(_downDuration, scaleTo);
}

void MindButton::Describe(Fields& fields) {
    fields("mindButton", _mindButton).Required();
    fields("icon", _icon).Required();
    fields("mindScreenMask", _mindScreenMask);
    fields("mindButtonUnlockedView", _mindButtonUnlockedView).Required();
    fields("mindButtonLockedView", _mindButtonLockedView).Required();
    fields("heroMindIconsMap", _heroMindIconsMap);
}

void MindButton::Inject(Container& services) {
    services.Inject(_storage);
    if (services.CanResolve<MainMenuMasksContext>())
        services.Resolve<MainMenuMasksContext>().MindMenuButtonMask = _mindScreenMask;
}

void MindButton::Awake() {
    _mindButton->OnClick.Subscribe(this, [this] {
        if (_mindScreenMask && _mindScreenMask->IsActive()) _mindScreenMask->TriggerAction();
        ClickedEvent.Raise();
    });
}

void MindButton::ConfigureMindButton(const dravelund::HeroData& previewHero) const {
    const bool unlocked = _storage->HeroesProvider().IsUnlocked(previewHero.CharacterId) &&
                          _storage->GetStorageData().UserData.TutorialProgressionData.MindUnlocked;
    _mindButtonUnlockedView->SetActive(unlocked);
    _mindButtonLockedView->SetActive(!unlocked);
    for (const auto& [hero, icon] : _heroMindIconsMap)
        if (hero.Get() == &previewHero) _icon->SetSprite(icon);
}

void ShowComicButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("loadingProgressImage", _loadingProgressImage).Required();
}

void ShowComicButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnClickEvent.Raise(); });
}

void ShowComicButton::OnDestroy() {
    if (_button) _button->OnClick.Unsubscribe(this);
}

void ShowComicButton::SetLoadedView() const {
    _loadingProgressImage->SetEnabled(false);
    _button->SetInteractable(true);
}

void ShowComicButton::SetLoadingView() const {
    _loadingProgressImage->SetEnabled(true);
    SetLoadingProgress(0);
    _button->SetInteractable(false);
}

void ShowComicButton::SetGreyedOut(bool greyedOut) const {
    _button->SetGreyedOut(greyedOut);
}

void ShowComicButton::SetLoadingProgress(float progress) const {
    Transform& bar = _loadingProgressImage->GetTransform();
    const Vec3 scale = bar.LocalScale();
    bar.SetLocalScale({1 - progress, scale.y, scale.z});
}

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
    fields("paintingsButtonNotificationCircle", _paintingsButtonNotificationCircle);
    fields("chronologyButtonNotificationCircle", _chronologyButtonNotificationCircle);
    fields("paintingsScreenMask", _paintingsScreenMask);
    fields("flashImage", _flashImage);
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("pool", _pool).Required();
    fields("shop", _shop).Required();
}

void HeroesScreen::Inject(Container& services) {
    services.Inject(_storage, _startup, _skins, _rewards, _heroUpgrades, _instantiator, _context, _minds);
    if (services.CanResolve<MainMenuMasksContext>())
        services.Resolve<MainMenuMasksContext>().UpgradeMenuButtonMask = _paintingsScreenMask;
}

void HeroesScreen::Awake() {
    _skinsButtonFade.emplace(this);
    _flash.emplace(this);
    _heroPanel.emplace(*_pool, *_skins, *_startup, *_storage);
    if (_context) _context->SetHeroSelectionPanel(this);
    _heroUnlocker.emplace(*_storage, *_shop, *_startup, *_skins, *_rewards);
    _skinPanel.emplace(*_skins, *_startup, *_storage);
    _skinUnlocker.emplace(*_skins, *_startup, *_storage, *_rewards);

    _backButton->OnClick.Subscribe(this, [this] { Back(); });
    _paintingsButton->OnClick.Subscribe(this, [this] {
        if (_paintingsScreenMask && _paintingsScreenMask->IsActive()) _paintingsScreenMask->TriggerAction();
        PaintingsButtonClickedEvent.Raise();
    });
    _statsButton->OnClick.Subscribe(this, [this] { StatsButtonClickedEvent.Raise(); });
    if (_ambitionSlot)
        _ambitionSlot->ButtonClickedEvent.Subscribe(this, [this] {
            if (const AssetRef<HeroData> hero = _startup->Hero()) OpenChronologyScreen(*hero);
        });
    if (_mindButton) _mindButton->ClickedEvent.Subscribe(this, [this] { MindButtonClickedEvent.Raise(); });
    _skinsButton->OnClick.Subscribe(this, [this] { EnterSkinSelectionMode(); });
    // Confirming a skin leaves the heroes screen.
    _selectSkinButton->OnClick.Subscribe(this, [this] { ExitHeroesScreenEvent.Raise(); });
    _unlockHeroPanel.UnlockButton->OnClick.Subscribe(this, [this] { UnlockHero(); });
    _unlockSkinPanel.UnlockButton->OnClick.Subscribe(this, [this] { UnlockSkin(); });

    _heroPanel->PreviewChangedEvent.Subscribe(this, [this](AssetRef<HeroData> hero) {
        UpdateUnlockHeroPanel(*hero);
        HandlePreviewHeroChangedEvent(*hero);
    });
    _heroUnlocker->HeroUnlockedEvent.Subscribe(
        this, [this](AssetRef<HeroData> hero) { HandlePreviewHeroChangedEvent(*hero); });
    _skinPanel->ControlsChangedEvent.Subscribe(this, [this](AssetRef<SkinData> onSale) {
        _skinOnSale = onSale;
        if (onSale) {
            const AssetRef<GameProductData> product = _skins->GetSkinPurchasableItem(*onSale);
            _unlockSkinPanel.Show(*this, product
                                             ? _currencyToStringSo->GenerateString(product->Currency, product->Price())
                                             : std::string{});
            ShowAffordability();
        } else {
            _unlockSkinPanel.Hide();
        }
        _selectSkinButton->GetObject().SetActive(!onSale);
    });
    _startup->SkinChangedEvent.Subscribe(this, [this] {
        for (const Ref<HeroSelectionElement>& card : _heroCarousel.Cards())
            card->Setup(*card->HeroData, *_skins->GetSelectedSkin(*card->HeroData), card->HeroData->CharacterName());
        RefreshSelectedLooks();
    });
    _startup->HeroChangedEvent.Subscribe(this, [this] { RefreshSelectedLooks(); });
    for (const CurrencyEnum currency : {CurrencyEnum::Gold, CurrencyEnum::Key})
        _storage->Wallet().GetCurrency(currency).Subscribe(this, [this](int) { ShowAffordability(); }, false);
    _heroCarousel.Snap().SelectedElement.Subscribe(this, [this](int idx) { OnHeroSelectionChanged(idx); }, false);
    _skinCarousel.Snap().SelectedElement.Subscribe(this, [this](int idx) { OnSkinSelectionChanged(idx); }, false);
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

void HeroesScreen::Setup() {
    _heroPanel->Setup();
    std::vector<std::pair<AssetRef<HeroData>, AssetRef<SkinData>>> cards;
    for (const AssetRef<HeroData>& hero : _heroPanel->Heroes())
        cards.emplace_back(hero, _skins->GetSelectedSkin(*hero));
    _heroCarousel.Build(*_instantiator, cards,
                        [](const HeroData& hero, const SkinData&) { return hero.CharacterName(); });
    for (const Ref<HeroSelectionElement>& card : _heroCarousel.Cards())
        card->ShowUnlockedView(_storage->HeroesProvider().IsUnlocked(card->HeroData->CharacterId));
    _root->SetActive(false);
}

void HeroesScreen::Show() {
    _root->SetActive(true);
    EnterHeroSelectionMode();
    StartRoutine(ShowChronologyDotLater());
}

// Until the player has looked at the ambitions once, a dot points the way.
Routine HeroesScreen::ShowChronologyDotLater() {
    co_await WaitForSeconds(ChronologyDotDelaySeconds);
    if (_chronologyButtonNotificationCircle && !_storage->User().Data().TutorialProgressionData.DidOpenAmbitions)
        _chronologyButtonNotificationCircle->SetActive(true);
}

void HeroesScreen::OpenChronologyScreen(HeroData& hero) {
    _chronologyScreen->Setup(_minds->GetHeroMind(hero));
    _chronologyScreen->OpenScreen();
    bool& opened = _storage->User().Data().TutorialProgressionData.DidOpenAmbitions;
    if (opened) return;
    // Saved at once, so that the dot stays gone after a quit.
    opened = true;
    _storage->SaveAll();
    if (_chronologyButtonNotificationCircle) _chronologyButtonNotificationCircle->SetActive(false);
}

void HeroesScreen::Back() {
    if (_isInSkinSelectionMode)
        EnterHeroSelectionMode();
    else
        ExitHeroesScreenEvent.Raise();
}

void HeroesScreen::EnterHeroSelectionMode() {
    _isInSkinSelectionMode = false;
    PlayFlash();
    _heroSelectionGroup->SetActive(true);
    ShowHeroPanel();
    _skinSelectionGroup->SetActive(false);
    _unlockSkinPanel.Hide();
}

void HeroesScreen::EnterSkinSelectionMode() {
    _isInSkinSelectionMode = true;
    PlayFlash();
    _heroSelectionGroup->SetActive(false);
    _skinSelectionGroup->SetActive(true);
    _unlockHeroPanel.Hide();
    ShowSkinPanel();
}

void HeroesScreen::PlayFlash() {
    if (!_flashImage) return;
    _flashImage->GetObject().SetActive(true);
    _flash->Start(TweenExtensions::Progress(0.35f, [this](float p) {
        _flashImage->SetAlpha(0.8f * (1 - p));
        if (p >= 1) _flashImage->GetObject().SetActive(false);
    }));
}

void HeroesScreen::ShowHeroPanel() {
    if (const std::optional<int> idx = _heroPanel->Show(Time::Realtime())) {
        _heroCarousel.Snap().SelectElement(*idx);
        // The jump alone is a selection, but not a scroll: the hint stays.
        _heroPanel->UpdateSelection(*idx, 0);
    }
    RefreshSelectedLooks();
    _heroCarousel.ShowScrollHint(_heroPanel->IsScrollHintShown());
}

void HeroesScreen::OnHeroSelectionChanged(int idx) {
    if (_isInSkinSelectionMode || !_root->ActiveInHierarchy()) return;
    _heroPanel->UpdateSelection(idx, Time::Realtime());
    _heroCarousel.ShowScrollHint(_heroPanel->IsScrollHintShown());
    if (idx >= 0 && idx < int(_heroPanel->Heroes().size())) UpdateAmbitionSlot(*_heroPanel->Heroes()[idx]);
}

void HeroesScreen::UpdateAmbitionSlot(HeroData& hero) const {
    if (!_ambitionSlot) return;
    const bool shown = _storage->HeroesProvider().IsUnlocked(hero.CharacterId) &&
                       _storage->User().Data().TutorialProgressionData.MindUnlocked;
    _ambitionSlot->GetObject().SetActive(shown);
    if (shown) _ambitionSlot->Setup(_minds->GetHeroMind(hero));
}

void HeroesScreen::RefreshSelectedLooks() {
    if (_heroPowerLabel && _startup->Hero()) _heroPowerLabel->Setup(*_startup->Hero());
    for (const Ref<HeroSelectionElement>& card : _heroCarousel.Cards())
        card->ShowSelectedView(card->HeroData == _startup->Hero());
    for (const Ref<HeroSelectionElement>& card : _skinCarousel.Cards())
        card->ShowSelectedView(card->SkinData == _startup->HeroSkin());
}

void HeroesScreen::UpdateUnlockHeroPanel(HeroData& hero) {
    if (_storage->HeroesProvider().IsUnlocked(hero.CharacterId)) {
        _unlockHeroPanel.Hide();
        _skinsButton->SetInteractable(true);
        _skinsButtonFade->Start(FadeInSkinsButton());
        return;
    }
    _skinsButton->SetInteractable(false);
    _skinsButtonFade->Stop();
    _skinsButtonCanvasGroup->SetAlpha(0);
    _skinsButtonCanvasGroup->GetObject().SetActive(false);
    const std::optional<UnlockHeroPanel::Offer> offer = _heroUnlocker->Show(hero);
    if (!offer) return _unlockHeroPanel.Hide();
    _unlockHeroPanel.Show(*this,
                          _currencyToStringSo->GenerateString(offer->Product->Currency, offer->Product->Price()));
    ShowAffordability();
    _soulLevelGroup->SetActive(!offer->CanUnlock);
    _soulLevelRequirementLabel->SetText(ToText(offer->SoulLevelRequirement));
    _unlockHeroPanel.UnlockButton->GetObject().SetActive(offer->CanUnlock);
    _unlockHeroPanel.UnlockButton->SetInteractable(offer->CanUnlock);
}

void HeroesScreen::ShowAffordability() const {
    // A price that the wallet can't pay greys its button out, which still offers the currency when pressed.
    _unlockHeroPanel.UnlockButton->SetGreyedOut(!_heroUnlocker->CanAfford());
    _unlockSkinPanel.UnlockButton->SetGreyedOut(_skinOnSale && !_skinUnlocker->CanAfford(*_skinOnSale));
}

Routine HeroesScreen::FadeInSkinsButton() {
    _skinsButtonCanvasGroup->GetObject().SetActive(true);
    const float from = _skinsButtonCanvasGroup->Alpha();
    co_await TweenExtensions::Progress(1, [this, from](float p) {
        _skinsButtonCanvasGroup->SetAlpha(from + (1 - from) * EasingFunctions::DefaultEasing(p));
    });
}

void HeroesScreen::HandlePreviewHeroChangedEvent(HeroData& hero) {
    const bool unlocked = _storage->HeroesProvider().IsUnlocked(hero.CharacterId);
    _statsButton->SetInteractable(unlocked);
    _paintingsButton->SetInteractable(unlocked);
    if (_statsButtonLockedImage) _statsButtonLockedImage->SetActive(!unlocked);
    if (_paintingsButtonLockedImage) _paintingsButtonLockedImage->SetActive(!unlocked);
    if (_paintingsButtonNotificationCircle)
        _paintingsButtonNotificationCircle->SetActive(unlocked && _heroUpgrades->IsUpgradeAvailableAndAffordable(hero));
    if (_mindButton) _mindButton->ConfigureMindButton(hero);
    if (_heroPowerLabel) _heroPowerLabel->GetObject().SetActive(unlocked);
}

void HeroesScreen::UnlockHero() {
    switch (_heroUnlocker->Unlock()) {
    case UnlockHeroPanel::Outcome::CannotAfford: _context->BuyCurrencyPanel().Show(CurrencyEnum::Gold); return;
    case UnlockHeroPanel::Outcome::Unlocked:
        _unlockHeroPanel.Hide();
        for (const Ref<HeroSelectionElement>& card : _heroCarousel.Cards())
            card->ShowUnlockedView(_storage->HeroesProvider().IsUnlocked(card->HeroData->CharacterId));
        RefreshSelectedLooks();
        return;
    case UnlockHeroPanel::Outcome::Nothing: return;
    }
}

void HeroesScreen::ShowSkinPanel() {
    _skinPanel->Setup();
    std::vector<std::pair<AssetRef<HeroData>, AssetRef<SkinData>>> cards;
    for (const AssetRef<SkinData>& skin : _skinPanel->Skins())
        cards.emplace_back(_startup->Hero(), skin);
    _skinCarousel.Build(*_instantiator, cards,
                        [](const HeroData&, const SkinData& skin) { return skin.SkinNameLocalizationKey.GetString(); });
    for (const Ref<HeroSelectionElement>& card : _skinCarousel.Cards())
        card->ShowUnlockedView(_skins->IsUnlocked(*card->SkinData));
    _skinPanel->Show(Time::Realtime());
    RefreshSelectedLooks();
    _skinCarousel.ShowScrollHint(_skinPanel->IsScrollHintShown());
    StartRoutine(ScrollToCurrentSkin());
}

Routine HeroesScreen::ScrollToCurrentSkin() {
    co_await NextFrame();
    if (const std::optional<int> idx = _skinPanel->ScrollToCurrentSelection()) _skinCarousel.Snap().SelectElement(*idx);
}

void HeroesScreen::OnSkinSelectionChanged(int idx) {
    if (!_isInSkinSelectionMode) return;
    _skinPanel->UpdateSelection(idx, Time::Realtime());
    _skinCarousel.ShowScrollHint(_skinPanel->IsScrollHintShown());
}

void HeroesScreen::UnlockSkin() {
    if (!_skinOnSale) return;
    const AssetRef<SkinData> skin = _skinOnSale;
    switch (_skinUnlocker->Unlock(*skin)) {
    case UnlockSkinPanel::Outcome::CannotAfford: {
        const AssetRef<GameProductData> product = _skins->GetSkinPurchasableItem(*skin);
        _context->BuyCurrencyPanel().Show(product ? product->Currency : CurrencyEnum::Gold);
        return;
    }
    case UnlockSkinPanel::Outcome::Bought:
        for (const Ref<HeroSelectionElement>& card : _skinCarousel.Cards())
            card->ShowUnlockedView(_skins->IsUnlocked(*card->SkinData));
        [[fallthrough]];
    case UnlockSkinPanel::Outcome::Selected:
    case UnlockSkinPanel::Outcome::NotForSale:
        _skinOnSale = nullptr;
        _unlockSkinPanel.Hide();
        RefreshSelectedLooks();
        return;
    }
}

} // namespace dravelund
