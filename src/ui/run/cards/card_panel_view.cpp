/*
 * Runs the choice of an artefact from a row of dealt cards. Show rebuilds the cards and starts
 * DealSequence. Clicking a face-down card turns it, the first for free and later ones for keys;
 * clicking a face-up one zooms it into SelectedCardPanel, whose confirmation goes to the view
 * model. Drawing anew gathers the row, deals a second set and turns it. During a deal,
 * _startMocCards and _targetMocCards match _activeCards index for index. Once an upgrade starts,
 * _isChoiceOver makes the card and button handlers return early.
 */
#include "ui/run/cards/card_panel_view.h"

#include "core/utils/coroutine_extensions.h"
#include "core/utils/easing.h"
#include "core/utils/rect_transform_extensions.h"
#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/container/container.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/artefact_data.h"
#include "kit/camera/camera_shaker.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/discovery_providers.h"
#include "ui/menu/legend/artefact_description_panel.h"
#include "ui/run/cards/card.h"
#include "ui/run/cards/card_motion.h"

namespace dravelund {
namespace {

constexpr float PanelFadeSeconds = 0.5f;
constexpr float ButtonFadeInSeconds = 1.5f;
constexpr float UpgradeShrinkSeconds = 1;
constexpr float UpgradeConfirmDelay = 0.5f;
constexpr float DealStartDelay = 0.2f;
constexpr float DrawNewTurnSlack = 0.25f;
constexpr float DealTilt = glm::radians(45.f);
constexpr Color ShakeColor(0.44f, 0, 0, 1);

Routine FadeGroup(Ref<CanvasGroup> group, float target, float seconds) {
    // The fade starts from the alpha it finds, so one that replaces another goes on without a
    // jump: from 0.4 towards 1, an eased half gives 0.7.
    const float start = group->Alpha();
    co_await TweenExtensions::Progress(
        seconds, [=](float p) { group->SetAlpha(start + EasingFunctions::DefaultEasing(p) * (target - start)); });
}

} // namespace

void UpgradeCardButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("levelUpgradeLabel", _levelUpgradeLabel).Required();
    fields("levelFormat", _levelFormat).Required();
}

void UpgradeCardButton::Setup(AssetRef<ArtefactData> artefact) {
    _artefact = artefact;
    // An artefact with no next level has nothing to offer, so the whole button disappears.
    if (!artefact->UpgradeData()) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    _levelUpgradeLabel->SetText(_levelFormat.GetString(artefact->Level(), artefact->Level() + 1));
    // Setup runs each time the panel opens. Without this, handlers would pile up and one click
    // would raise UpgradedEvent several times.
    _button->OnClick.Unsubscribe(this);
    _button->OnClick.Subscribe(this, &UpgradeCardButton::Upgrade);
}

void UpgradeCardButton::Upgrade() {
    UpgradedEvent.Raise();
    _button->SetInteractable(false);
}

void SelectedCardPanel::Describe(Fields& fields) {
    fields("cardTargetTransform", _cardTargetTransform).Required();
    fields("artefactDescriptionPanel", _artefactDescriptionPanel).Required();
    fields("canvasGroup", _canvasGroup).Required();
    fields("continueButton", _continueButton).Required();
    fields("cancelButton", _cancelButton).Required();
    fields("upgradeCardButton", _upgradeCardButton).Required();
}

void SelectedCardPanel::Awake() {
    // These two are subscribed under _confirmListeners and not under `this`, so that an upgrade
    // can cut both off together and leave the panel's other subscription alone.
    _continueButton->OnClick.Subscribe(&_confirmListeners, [this] { SelectConfirmedEvent.Raise(_artefact); });
    _cancelButton->OnClick.Subscribe(&_confirmListeners, [this] { SelectionCanceledEvent.Raise(); });
    _upgradeCardButton->UpgradedEvent.Subscribe(this, &SelectedCardPanel::HandleArtefactUpgradedEvent);
    Close();
}

void SelectedCardPanel::Open(AssetRef<ArtefactData> artefactData) {
    _artefact = artefactData;
    _artefactDescriptionPanel->Setup(*artefactData);
    _artefactDescriptionPanel->GetObject().SetActive(true);
    _canvasGroup->GetObject().SetActive(true);
    _fade.Start(FadeGroup(_canvasGroup, 1, PanelFadeSeconds));
    _upgradeCardButton->Setup(artefactData);
}

// The description goes at once and the group fades out after it. A panel that is not active in the
// scene skips the fade and gets its final state directly.
void SelectedCardPanel::Close() {
    _artefactDescriptionPanel->GetObject().SetActive(false);
    if (GetObject().ActiveInHierarchy()) {
        const Ref<CanvasGroup> group = _canvasGroup;
        _fade.Start(
            SetOnComplete(FadeGroup(group, 0, PanelFadeSeconds), [group] { group->GetObject().SetActive(false); }));
    } else {
        _canvasGroup->GetObject().SetActive(false);
        _canvasGroup->SetAlpha(0);
    }
}

void SelectedCardPanel::HandleArtefactUpgradedEvent() {
    // The artefact is exchanged for its next level here, so the confirmation that follows carries
    // the upgraded one. If there is none, the error is logged and the present artefact is
    // confirmed.
    if (_artefact->UpgradeData())
        _artefact = _artefact->UpgradeData();
    else
        Log::Error("Artefact is missing upgrade data {0}", _artefact->ItemDescription().GetItemName());
    // Continue and cancel go dead before the wait in ConfirmUpgrade, which lasts 1.5 seconds; a
    // click in that time could otherwise confirm twice or cancel an upgrade under way.
    _confirmListeners.End();
    _artefactDescriptionPanel->Setup(*_artefact);
    UpgradeStartedEvent.Raise();
    StartRoutine(ConfirmUpgrade());
}

Routine SelectedCardPanel::ConfirmUpgrade() {
    const Ref<Transform> button = _upgradeCardButton->GetObject().GetTransform();
    // The easing is fed with 1 - p, so it runs backwards and the button shrinks.
    co_await TweenExtensions::Progress(
        UpgradeShrinkSeconds, [button](float p) { button->SetLocalScale(EasingFunctions::DefaultEasing(1 - p)); });
    co_await WaitForSeconds(UpgradeConfirmDelay);
    SelectConfirmedEvent.Raise(_artefact);
}

void CardPanelView::Describe(Fields& fields) {
    fields("showCardDuration", _showCardDuration).AtLeast(0.01f);
    fields("delayBetweenShowCard", _delayBetweenShowCard).AtLeast(0);
    fields("delayBetweenHideCard", _delayBetweenHideCard).AtLeast(0);
    fields("keyShakingConfig", _keyShakingConfig).Required();
    fields("root", _root).Required();
    fields("card", _card).Required();
    fields("placeholder", _placeholder).Required();
    fields("collectionRoot", _collectionRoot).Required();
    fields("startCollectionRoot", _startCollectionRoot).Required();
    fields("keysLabel", _keysLabel).Required();
    fields("selectedCardPanel", _selectedCardPanel).Required();
    fields("rotateRootRectTransform", _rotateRootRectTransform).Required();
    fields("showAllCardsButton", _showAllCardsButton).Required();
    fields("showAllCardsButtonCanvasGroup", _showAllCardsButtonCanvasGroup).Required();
    fields("drawNewCardsButton", _drawNewCardsButton).Required();
    fields("drawNewCardsButtonCanvasGroup", _drawNewCardsButtonCanvasGroup).Required();
}

void CardPanelView::Inject(Container& container) {
    container.Inject(_storage);
}

void CardPanelView::Awake() {
    _root->SetActive(false);
    // Kept from the start, because Shake recolours the label: read there, it could pick up the
    // shake's own colour from one that was cut short.
    _defaultKeyLabelColor = _keysLabel->GetColor();
    _showAllCardsButton->OnClick.Subscribe(this, &CardPanelView::HandleShowAllCardsButtonClicked);
    _drawNewCardsButton->OnClick.Subscribe(this, &CardPanelView::HandleDrawNewCardsButtonClicked);
}

void CardPanelView::SetViewModel(CardPanelViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    viewModel.OnShowRequestedEvent.Subscribe(this, &CardPanelView::Show);
    viewModel.OnHideRequestedEvent.Subscribe(this, &CardPanelView::Hide);
    _selectedCardPanel->SelectConfirmedEvent.Subscribe(
        this, [this](AssetRef<ArtefactData> artefact) { ViewModel().SelectUpgrade(artefact); });
    _selectedCardPanel->SelectionCanceledEvent.Subscribe(this, &CardPanelView::DeselectCard);
    _selectedCardPanel->UpgradeStartedEvent.Subscribe(this, [this] { _isChoiceOver = true; });
}

void CardPanelView::Show() {
    // The close-up of the last choice stays open behind the hidden panel; a new one starts without it.
    _selectedCardPanel->Close();
    _root->SetActive(true);
    _selectedCard = nullptr;
    _isFirstSelectedCard = true;
    _isDrawNewCards = false;
    _isChoiceOver = false;
    // The cards must exist before DealSequence starts, as it walks the lists filled here.
    SetupCards(ViewModel().ItemsData);
    _sequence.Start(DealSequence());
    UpdateKeysLabel();
}

Ref<RectTransform> CardPanelView::NewPlaceholder(Transform& parent, int siblingIndex) {
    const Ref<RectTransform> placeholder = Instantiate(_placeholder, parent.GetObject());
    placeholder->GetObject().SetActive(true);
    // A negative index leaves the placeholder where Instantiate put it.
    if (siblingIndex >= 0) placeholder->GetObject().SetSiblingIndex(siblingIndex);
    return placeholder;
}

void CardPanelView::SetupCards(const std::vector<AssetRef<BaseItemData>>& itemsData) {
    for (const Ref<Card>& card : _activeCards)
        if (card) card->GetObject().Destroy();
    // Placeholders can be left over from a sequence that was cut short, and FlyBack leaves those
    // of the emptied row here to be cleared.
    for (const auto* list : {&_targetMocCards, &_startMocCards})
        for (const Ref<RectTransform>& placeholder : *list)
            if (placeholder) placeholder->GetObject().Destroy();
    _activeCards.clear();
    _targetMocCards.clear();
    _startMocCards.clear();

    for (const AssetRef<BaseItemData> item : itemsData) {
        const Ref<RectTransform> target = NewPlaceholder(*_collectionRoot),
                                 start = NewPlaceholder(*_startCollectionRoot);
        // The card is made under the root and not in the row, so that it can fly freely between
        // its two placeholders. FlyIn puts it into the row on landing.
        const Ref<Card> card = Instantiate(_card, *_root);
        card->GetObject().SetActive(true);
        SetPivotWithoutMovement(card->RootRectTransform(), Vec2(0.5f));
        card->Initialize(item, false, true, _rotateRootRectTransform);
        card->ClickedOnEvent.Subscribe(this, &CardPanelView::OnCardClicked);
        card->SelectedEvent.Subscribe(this, &CardPanelView::OnCardSelected);
        // An artefact counts as found once its card is turned, whether or not it is chosen
        // afterwards, and so do those turned all together.
        card->UnlockedEvent.Subscribe(this, [this](Card& unlocked) {
            if (const auto artefact = unlocked.ItemData().As<ArtefactData>())
                _storage->FoundArtefacts().OnArtefactFound(artefact->ArtefactId());
        });
        // Every card starts out free; OnCardClicked puts the price on the rest after the first
        // pick.
        card->SetUnlockDescription(0);
        _activeCards.push_back(card);
        _targetMocCards.push_back(target);
        _startMocCards.push_back(start);
    }
    HideDrawNewCardsButton();
    HideShowAllCardsButton();
}

void CardPanelView::SetCardButtons(bool enabled) {
    for (const Ref<Card>& card : _activeCards)
        enabled ? card->EnableButton() : card->DisableButton();
}

Routine CardPanelView::DealSequence() {
    SetCardButtons(false);
    // Before the first flight, so that nothing shows where the cards are made.
    for (const Ref<Card>& card : _activeCards)
        card->GetObject().SetActive(false);
    co_await WaitForSeconds(DealStartDelay);
    for (int i = 0; i < std::ssize(_activeCards); ++i) {
        _activeCards[i]->GetObject().SetActive(true);
        StartRoutine(FlyIn(_activeCards[i], _startMocCards[i], _targetMocCards[i], i));
        co_await WaitForSeconds(_delayBetweenShowCard);
    }
    // The last card set off one delay ago, so what remains is the duration less that delay: 0.5
    // and 0.2 leave 0.3 seconds. A delay longer than the flight leaves nothing to wait for.
    co_await WaitForSeconds(std::max(0.f, _showCardDuration - _delayBetweenShowCard));
    SetCardButtons(true);
    // The flights have used up these placeholders, and GatherSequence fills the same lists anew.
    _targetMocCards.clear();
    _startMocCards.clear();
    // A second deal does not offer this button, since DrawNew turns its cards itself.
    if (ViewModel().ShowAllAvailable() && !_isDrawNewCards) ShowAllCardsButton();
}

Routine CardPanelView::FlyIn(Ref<Card> card, Ref<RectTransform> from, Ref<RectTransform> to, int index) {
    const Ref<RectTransform> root = card->RootRectTransform();
    co_await TweenExtensions::Progress(_showCardDuration, [=](float p) {
        if (!from || !to) return;
        // Squaring makes the card start slowly and land fast: at half time it has covered a
        // quarter of the way and still leans by 33.75 degrees.
        const float s = std::min(p * p, 1.f);
        root->SetPosition(glm::mix(CardMotion::CenterOf(*from), CardMotion::CenterOf(*to), s));
        root->SetLocalRotation(RotationZ(DealTilt * (1 - s)));
    });
    // The placeholder leaves the row before the card enters it, so that the two don't take up room
    // there side by side.
    if (to) to->GetObject().SetParent(_root.Get());
    if (from) from->GetObject().Destroy();
    if (to) to->GetObject().Destroy();
    root->GetObject().SetParent(&_collectionRoot->GetObject());
    // The index is set outright, so the row keeps the order of the deal.
    root->GetObject().SetSiblingIndex(index);
}

Routine CardPanelView::GatherSequence() {
    SetCardButtons(false);
    // The row is gathered from its last card to its first, one delay apart.
    for (int i = static_cast<int>(std::ssize(_activeCards)) - 1; i >= 0; --i) {
        StartRoutine(FlyBack(_activeCards[i], i));
        co_await WaitForSeconds(_delayBetweenHideCard);
    }
    co_await WaitForSeconds(std::max(0.f, _showCardDuration - _delayBetweenHideCard));
    // FlyBack spends a frame before it moves, so its flight ends later than the duration alone
    // suggests. This extra frame allows for that before DrawNew destroys the cards.
    co_await NextFrame();
}

Routine CardPanelView::FlyBack(Ref<Card> card, int index) {
    const Ref<RectTransform> root = card->RootRectTransform();
    // Read before the card changes its parent. Both placeholders take this index: one marks where
    // the card is going, the other holds its gap in the row open.
    const int slot = root->GetObject().SiblingIndex();
    const Ref<RectTransform> destination = NewPlaceholder(*_startCollectionRoot, slot),
                             left = NewPlaceholder(*_collectionRoot, slot);
    _targetMocCards.push_back(destination);
    _startMocCards.push_back(left);
    root->GetObject().SetParent(_startCollectionRoot->Parent() ? &_startCollectionRoot->Parent()->GetObject()
                                                               : nullptr);
    // Gives the new placeholders a frame to be laid out before their centres are read.
    co_await NextFrame();
    co_await TweenExtensions::Progress(_showCardDuration, [=](float p) {
        if (!left || !destination) return;
        const float s = std::min(p * p, 1.f);
        root->SetPosition(glm::mix(CardMotion::CenterOf(*left), CardMotion::CenterOf(*destination), s));
        root->SetLocalScale(glm::mix(left->LocalScale(), destination->LocalScale(), s));
        root->SetLocalRotation(RotationZ(DealTilt * s));
    });
    // The destination has served its turn, but `left` stays in _startMocCards until SetupCards, so
    // the remaining cards don't close up while the row empties.
    std::erase(_targetMocCards, destination);
    if (destination) destination->GetObject().Destroy();
    root->GetObject().SetParent(&_startCollectionRoot->GetObject());
    root->GetObject().SetSiblingIndex(index);
}

void CardPanelView::OnCardClicked(Card& card) {
    if (_isChoiceOver) return;
    // The first pick asks for no keys and puts the price on the other cards. Later picks must get
    // past TryUnlockCardWithKeys; if it refuses, the label shakes and the card stays face down.
    if (_isFirstSelectedCard) {
        _isFirstSelectedCard = false;
        for (const Ref<Card>& other : _activeCards)
            if (other.Get() != &card) other->SetUnlockDescription(ViewModel().GetUnlockPrice());
    } else if (!ViewModel().TryUnlockCardWithKeys()) {
        ShakeKeys();
        return;
    }
    // A card still zoomed in is sent home before the new one turns.
    DeselectCard();
    card.Unlock(_rotateRootRectTransform);
    UpdateKeysLabel();
}

void CardPanelView::OnCardSelected(Card& card) {
    if (_isChoiceOver) return;
    // The earlier card goes back first, so no more than one is zoomed in at a time.
    DeselectCard();
    SelectCard(card);
}

void CardPanelView::SelectCard(Card& card) {
    const auto artefact = card.ItemData().As<ArtefactData>();
    // An item that is no artefact can't be shown in the close-up, so its card stays in the row.
    if (!artefact) return;
    _selectedCardPanel->Open(artefact);
    _selectedCard = card;
    card.Select(_selectedCardPanel->TargetRecTransform());
    SetOfferedButtonsShown(false);
}

void CardPanelView::DeselectCard() {
    // With nothing selected this does nothing, so callers needn't check first.
    if (!_selectedCard) return;
    _selectedCardPanel->Close();
    _selectedCard->Deselect(_selectedCardPanel->TargetRecTransform());
    _selectedCard = nullptr;
    SetOfferedButtonsShown(true);
}

void CardPanelView::UpdateKeysLabel() {
    _keysLabel->SetText(Format("{0} <sprite=0>", ViewModel().GetKeysAmount()));
    // The amount stays hidden until the first pick, as that one costs no keys.
    _keysLabel->SetEnabled(!_isFirstSelectedCard);
}

void CardPanelView::ShakeKeys() {
    _shake.Start(Shake());
}

Routine CardPanelView::Shake() {
    // A shake that is cut short leaves the label where it was; the next starts from there.
    const Ref<Label> label = _keysLabel;
    const Vec3 rest = label->GetTransform().LocalPosition();
    label->SetColor(ShakeColor);
    const CameraShakingConfig& config = *_keyShakingConfig;
    co_await TweenExtensions::Progress(config.Duration(), [&config, label, rest](float p) {
        // The curve scales the reach over time: at 0.5 with an intensity of 10, the label strays
        // at most 5 units from its rest.
        const Vec2 offset = config.SmoothingCurve().Evaluate(p) * config.Intensity() * Random::InsideUnitCircle();
        label->GetTransform().SetLocalPosition(rest + Vec3(offset, 0));
    });
    label->GetTransform().SetLocalPosition(rest);
    label->SetColor(_defaultKeyLabelColor);
}

// No keys are asked for here, and cards already face up ignore the call.
void CardPanelView::UnlockEveryCard() {
    for (const Ref<Card>& card : _activeCards)
        card->Unlock(_rotateRootRectTransform);
}

void CardPanelView::HandleShowAllCardsButtonClicked() {
    if (_isChoiceOver) return;
    HideShowAllCardsButton();
    UnlockEveryCard();
    // With nothing to deal, drawing anew would leave no card to choose.
    if (!ViewModel().DrawNewItemsData.empty()) ShowDrawNewCardsButton();
}

void CardPanelView::HandleDrawNewCardsButtonClicked() {
    if (_isChoiceOver) return;
    HideDrawNewCardsButton();
    // Set before the sequence starts, because DealSequence reads it to decide on the other button.
    _isDrawNewCards = true;
    if (_selectedCard) {
        _selectedCardPanel->Close();
        // The card has to be back in its slot within this call: FlyBack takes its index from the
        // parent it finds it under, and a card still flying home would give the wrong one.
        _selectedCard->DeselectAtOnce(_selectedCardPanel->TargetRecTransform());
        _selectedCard = nullptr;
    }
    _sequence.Start(DrawNew());
}

Routine CardPanelView::DrawNew() {
    co_await GatherSequence();
    // DealSequence switches the buttons on before the cards are turned; a click in between counts
    // as a first pick and costs nothing.
    _isFirstSelectedCard = true;
    SetupCards(ViewModel().DrawNewItemsData);
    const auto dealt = static_cast<float>(std::ssize(_activeCards));
    // Both times count from the start of the deal. With 3 cards, a duration of 0.5 and a delay of
    // 0.2, the turn is due at 1.35 seconds and the deal takes 1.1, which leaves 0.25 to wait.
    const float turnAt = _showCardDuration + _delayBetweenShowCard * dealt + DrawNewTurnSlack;
    const float dealTakes =
        DealStartDelay + _delayBetweenShowCard * dealt + std::max(0.f, _showCardDuration - _delayBetweenShowCard);
    co_await DealSequence();
    co_await WaitForSeconds(std::max(0.f, turnAt - dealTakes));
    UnlockEveryCard();
}

void CardPanelView::ShowButton(Button& button, CanvasGroup& group, ExCoroutine& fade) {
    button.SetEnabled(true);
    button.GetObject().SetActive(true);
    const Ref<CanvasGroup> canvasGroup = group;
    // The alpha is the progress itself, so the fade begins at 0, which is where HideButton leaves
    // the group.
    fade.Start(TweenExtensions::Progress(ButtonFadeInSeconds, [canvasGroup](float p) { canvasGroup->SetAlpha(p); }));
}

void CardPanelView::SetOfferedButtonsShown(bool shown) {
    FadeOfferedButton(*_showAllCardsButton, _showAllCardsButtonCanvasGroup, _showAllFade, shown);
    FadeOfferedButton(*_drawNewCardsButton, _drawNewCardsButtonCanvasGroup, _drawNewFade, shown);
}

void CardPanelView::FadeOfferedButton(const Button& button, Ref<CanvasGroup> group, ExCoroutine& fade, bool shown) {
    // A button that is not on offer stays hidden. One that is keeps working unseen: the close-up covers it.
    if (!button.Enabled()) return;
    // Fading from the present alpha lets a quick change between showing and hiding turn round
    // midway.
    fade.Start(FadeGroup(std::move(group), shown ? 1.f : 0.f, PanelFadeSeconds));
}

void CardPanelView::HideButton(Button& button, CanvasGroup& group) {
    // Switching the object off hides the button, but it is this flag that FadeOfferedButton reads
    // to tell that the button is not on offer.
    button.SetEnabled(false);
    button.GetObject().SetActive(false);
    group.SetAlpha(0);
}

} // namespace dravelund
