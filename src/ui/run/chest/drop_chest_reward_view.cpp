/*
 * Runs the chest reward screen in three awaited steps: the background fades in, the rewards are
 * dealt and gathered again after a click on continue, and the whole screen fades out. Each card
 * flies between two rows of placeholders, which reserve its slot at either end while the card
 * itself hangs under the root. Once it lands, the card takes the slot of its target placeholder. A
 * click on an artefact card zooms it into a detail view and puts it back after the confirm. Cards
 * of one reveal stay until the next one replaces them.
 */
#include "ui/run/chest/drop_chest_reward_view.h"

#include "core/utils/coroutine_extensions.h"
#include "core/utils/rect_transform_extensions.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/inventory/rarity_localization_table.h"
#include "kit/audio/audio_manager.h"
#include "meta/items/artefact_item.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/discovery_providers.h"
#include "ui/run/cards/card_motion.h"
#include "ui/run/pause/pause_view.h"

namespace dravelund {
namespace {

constexpr float ZoomSeconds = 1;
constexpr float DealStartDelay = 0.2f;
constexpr float DealTilt = glm::radians(45.f);

// Cards lie in the rows by their top-left corners, where a card's own pivot rests while it is not zoomed.
Vec3 TopLeftOf(const RectTransform& rect) {
    // The position of a rect follows its pivot, so the corner is worked out from the bounds
    // instead: the top edge is Y plus the height, and the depth is kept from the rect.
    const Rect bounds = rect.WorldBounds();
    return {bounds.X, bounds.Y + bounds.Height, rect.Position().z};
}

// Goes from the full tilt at 0 to upright at 1, so 0.5 gives 22.5 degrees. A plain lerp of two
// rotations is shorter than unit length, hence the normalize. The input must stay within 0 to 1.
Quat Tilt(float q) {
    return glm::normalize(glm::lerp(RotationZ(DealTilt), Quat(1, 0, 0, 0), q));
}

Routine FadeGroup(Ref<CanvasGroup> group, float from, float to, float seconds) {
    co_await TweenExtensions::Progress(seconds, [=](float p) { group->SetAlpha(from + p * (to - from)); });
}

} // namespace

void GameItemCardView::Describe(Fields& fields) {
    fields("rootRectTransform", _rootRectTransform).Required();
    fields("nameText", _nameText).Required();
    fields("frontColorImages", _frontColorImages);
    fields("icon", _icon).Required();
    fields("levelText", _levelText).Required();
    fields("button", _button).Required();
    fields("currencyImage", _currencyImage).Required();
    // This and artefactRoot may be left unset in the template; Setup checks both before use.
    fields("currencyAspectRatioFitter", _currencyAspectRatioFitter);
    fields("currencyRoot", _currencyRoot).Required();
    fields("artefactRoot", _artefactRoot);
    fields("rarityLocalizationTable", _rarityLocalizationTable).Required();
    fields("goldSprite", _goldSprite).Required();
    fields("keySprite", _keySprite).Required();
    fields("placeholder", _placeholder).Required();
    fields("selectAudioClipData", _selectAudioClipData).Required();
    fields("clickAudioClipData", _clickAudioClipData).Required();
}

void GameItemCardView::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnCardClickedEvent.Raise(*this); });
}

// Null data leaves the template's look as it is, and so does a reward that ends up without an
// artefact.
void GameItemCardView::Setup(AssetRef<dravelund::GameItemData> gameItemData) {
    _gameItemData = gameItemData;
    if (!gameItemData) return;
    if (const auto reward = gameItemData.As<UpgradeArtefactOrGetNewInGameGameItemData>()) {
        // The card shows the artefact that taking the reward will grant.
        reward->SelectArtefact();
        const AssetRef<ArtefactData> artefact = reward->Artefact;
        if (!artefact) return;
        _icon->SetSprite(artefact->ItemDescription().Icon);
        _nameText->SetText(artefact->ItemDescription().GetItemName());
        _levelText->SetParameters(artefact->Level());
        const Color tint = _rarityLocalizationTable->GetRarityColor(artefact->ItemRarity());
        for (const Ref<Graphic>& image : _frontColorImages)
            image->SetColor(tint);
    } else if (const auto currency = gameItemData.As<CurrencyInGameItemData>()) {
        _levelText->GetObject().SetActive(false);
        if (_artefactRoot) _artefactRoot->SetActive(false);
        _currencyRoot->SetActive(true);
        // Any other currency keeps the sprite that the template came with.
        if (currency->Currency() == CurrencyEnum::Key) _currencyImage->SetSprite(_keySprite);
        if (currency->Currency() == CurrencyEnum::Gold) _currencyImage->SetSprite(_goldSprite);
        if (_currencyAspectRatioFitter && _currencyImage->GetSprite()) {
            // The fitter gets width over height, so a 128 by 64 sprite gives 2. A sprite of no
            // height is skipped, which avoids a division by zero.
            const Vec2 size = _currencyImage->GetSprite()->Bounds().Size();
            if (size.y > 0) _currencyAspectRatioFitter->SetAspectRatio(size.x / size.y);
        }
        _nameText->SetText(std::to_string(currency->Value()));
    }
}

void GameItemCardView::PlayLater(AssetRef<AudioClipData> clip) {
    _sound.Start(Delay(0, [clip] { AudioManager::PlayAudioClip(clip); }));
}

void GameItemCardView::Select(Ref<RectTransform> targetRectTransform) {
    // The flag lets through one Select per Deselect. A second zoom-in would record the zoom target
    // as the parent to return to, and the way back to the row would be lost.
    if (std::exchange(_isSelected, true)) return;
    PlayLater(_clickAudioClipData);
    _zoom.Start(ZoomIn(targetRectTransform));
}

void GameItemCardView::Deselect(Ref<RectTransform> startRectTransform) {
    if (!std::exchange(_isSelected, false)) return;
    PlayLater(_selectAudioClipData);
    _zoom.Start(ZoomOut(startRectTransform));
    // The return to the row hangs on the stop of the zoom instead of being the last step of
    // ZoomOut, so it does not depend on the flight reaching its end.
    _zoom.SetOnStop([this] { ReturnToSlot(); });
}

Routine GameItemCardView::ZoomIn(Ref<RectTransform> target) {
    DisableButton();
    // Centred for the flight and the close-up; ReturnToSlot restores the top-left pivot that the
    // rows work with.
    SetPivotWithoutMovement(*_rootRectTransform, Vec2(0.5f));
    GameObject& card = _rootRectTransform->GetObject();
    _cachedParent = card.Parent() ? &card.Parent()->GetTransform() : nullptr;
    // Parent and index have to be read before SetParent, which changes both.
    _cashedSiblingIndex = card.SiblingIndex();
    card.SetParent(&target->GetObject());
    if (_cachedParent) {
        // The placeholder takes the card's old index, so the row keeps a gap and the other cards
        // do not close up. It is also the point that ZoomOut flies back to.
        _moc = Instantiate(_placeholder, _cachedParent->GetObject());
        _moc->GetObject().SetSiblingIndex(_cashedSiblingIndex);
        _moc->GetObject().SetActive(true);
    }
    co_await NextFrame();
    co_await CardMotion::Fly(_rootRectTransform, _rootRectTransform, _moc, false, target, true, ZoomSeconds);
    EnableButton();
}

Routine GameItemCardView::ZoomOut(Ref<RectTransform> start) {
    DisableButton();
    // The target may be switched off before the card is home, which would end this with it.
    if (_cachedParent && _cachedParent->Parent())
        _rootRectTransform->GetObject().SetParent(&_cachedParent->Parent()->GetObject());
    co_await CardMotion::Fly(_rootRectTransform, _rootRectTransform, start, true, _moc, false, ZoomSeconds);
}

void GameItemCardView::ReturnToSlot() {
    GameObject& card = _rootRectTransform->GetObject();
    if (_cachedParent) {
        // The card takes its old index first and the placeholder goes after that, so the slot is
        // filled again under the same number.
        card.SetParent(&_cachedParent->GetObject());
        card.SetSiblingIndex(_cashedSiblingIndex);
    }
    if (_moc) _moc->GetObject().Destroy();
    _moc = nullptr;
    SetPivotWithoutMovement(*_rootRectTransform, Vec2(0, 1));
    EnableButton();
}

void DropChestRewardView::Describe(Fields& fields) {
    fields("fadeInBackgroundDuration", _fadeInBackgroundDuration).AtLeast(0);
    fields("showCardDuration", _showCardDuration).AtLeast(0.01f);
    fields("delayBetweenShowCard", _delayBetweenShowCard).AtLeast(0);
    fields("hideScreenDuration", _hideScreenDuration).AtLeast(0);
    fields("root", _root).Required();
    fields("backgroundCanvasGroup", _backgroundCanvasGroup).Required();
    fields("flexibleLineLayoutGroupTargetPoint", _flexibleLineLayoutGroupTargetPoint).Required();
    fields("flexibleLineLayoutGroupStartPoint", _flexibleLineLayoutGroupStartPoint).Required();
    fields("rootCanvasGroup", _rootCanvasGroup).Required();
    fields("continueButton", _continueButton).Required();
    fields("continueButtonCanvasGroup", _continueButtonCanvasGroup).Required();
    fields("showArtefactView", _showArtefactView).Required();
    fields("card", _card).Required();
    fields("placeholder", _placeholder).Required();
}

void DropChestRewardView::Inject(Container& container) {
    container.Inject(_storage);
}

void DropChestRewardView::Awake() {
    _root->SetActive(false);
}

void DropChestRewardView::SetViewModel(DropChestRewardViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    // The handlers return their routine, which lets the raiser wait for each step. ShowRewardItems
    // counts on Show having switched the root on.
    viewModel.OnShowRequestedEvent.Subscribe(this, [this] { return Show(); });
    viewModel.OnShowRewardItemsRequestedEvent.Subscribe(
        this, [this](std::vector<AssetRef<dravelund::GameItemData>> rewards) { return ShowRewardItems(rewards); });
    viewModel.OnHideRequestedEvent.Subscribe(this, [this] { return Hide(); });
}

// Each runs on the view, so that it ends with the view, and the caller waits for it.
Routine DropChestRewardView::Show() {
    co_await StartRoutine(ShowRoutine());
}

Routine DropChestRewardView::ShowRewardItems(std::vector<AssetRef<dravelund::GameItemData>> rewards) {
    co_await StartRoutine(RevealRoutine(std::move(rewards)));
}

Routine DropChestRewardView::Hide() {
    co_await StartRoutine(HideRoutine());
}

Routine DropChestRewardView::ShowRoutine() {
    _continueButton->GetObject().SetActive(true);
    // The button is active from the start but transparent; RevealRoutine fades it in once the
    // cards are dealt.
    _continueButtonCanvasGroup->SetAlpha(0);
    _backgroundCanvasGroup->SetAlpha(0);
    // The last hide faded the whole screen out.
    _rootCanvasGroup->SetAlpha(1);
    _root->SetActive(true);
    co_await FadeGroup(_backgroundCanvasGroup, 0, 1, _fadeInBackgroundDuration);
}

Routine DropChestRewardView::RevealRoutine(std::vector<AssetRef<dravelund::GameItemData>> rewards) {
    // Must come before the loop below: setting up a card is what makes its reward select an
    // artefact, and the loop records that same artefact as found. Currency rewards are passed over
    // there.
    CreateCards(rewards);
    for (const AssetRef<dravelund::GameItemData> reward : rewards)
        if (const auto artefact = reward.As<UpgradeArtefactOrGetNewInGameGameItemData>();
            artefact && artefact->Artefact)
            _storage->FoundArtefacts().OnArtefactFound(artefact->Artefact->ArtefactId());
    co_await Deal();

    Owner listener;
    bool continued = false;
    // Subscribed after the deal, so earlier clicks do not count, but before the fade, so a click
    // on the half-visible button does and the wait then ends at once.
    _continueButton->OnClick.Subscribe(&listener, [&continued] { continued = true; });
    co_await FadeGroup(_continueButtonCanvasGroup, 0, 1, _fadeInBackgroundDuration);
    co_await WaitUntil([&continued] { return continued; });
    // Not awaited: the button fades while the cards are already flying back.
    StartRoutine(FadeGroup(_continueButtonCanvasGroup, 1, 0, _fadeInBackgroundDuration));
    co_await Gather();
}

Routine DropChestRewardView::HideRoutine() {
    co_await FadeGroup(_rootCanvasGroup, 1, 0, _hideScreenDuration);
    _root->SetActive(false);
}

Ref<RectTransform> DropChestRewardView::NewPlaceholder(Transform& parent, int siblingIndex) {
    const Ref<RectTransform> placeholder = Instantiate(_placeholder, parent.GetObject());
    placeholder->GetObject().SetActive(true);
    // The default index of -1 leaves the placeholder last in its row, which is the order that
    // dealing wants.
    if (siblingIndex >= 0) placeholder->GetObject().SetSiblingIndex(siblingIndex);
    return placeholder;
}

void DropChestRewardView::CreateCards(const std::vector<AssetRef<dravelund::GameItemData>>& rewards) {
    for (const Ref<GameItemCardView>& card : _cards)
        if (card) {
            card->OnCardClickedEvent.Unsubscribe(this);
            card->GetObject().Destroy();
        }
    _cards.clear();
    // These are the placeholders that FlyBack added in the last gathering; those of a deal are
    // destroyed by FlyIn.
    for (const auto* list : {&_startMocCards, &_targetMocCards})
        for (const Ref<RectTransform>& placeholder : *list)
            if (placeholder) placeholder->GetObject().Destroy();
    _startMocCards.clear();
    _targetMocCards.clear();

    for (const AssetRef<dravelund::GameItemData> reward : rewards) {
        const Ref<RectTransform> start = NewPlaceholder(*_flexibleLineLayoutGroupStartPoint),
                                 target = NewPlaceholder(*_flexibleLineLayoutGroupTargetPoint);
        // The card starts under the root and not in a row, so that it can move freely. The three
        // lists are filled in step, and FlyIn relies on one index fitting all of them.
        const Ref<GameItemCardView> card = Instantiate(_card, *_root);
        card->GetObject().SetActive(true);
        SetPivotWithoutMovement(card->RootRectTransform(), Vec2(0, 1));
        card->RootRectTransform().SetPosition(TopLeftOf(*start));
        card->RootRectTransform().SetLocalScale(start->LocalScale());
        card->Setup(reward);
        // Closed until Deal has finished, as a zoom would compete with the flight for the card's
        // position and parent.
        card->DisableButton();
        card->OnCardClickedEvent.Subscribe(this, &DropChestRewardView::CardClickHandler);
        _cards.push_back(card);
        _startMocCards.push_back(start);
        _targetMocCards.push_back(target);
    }
}

Routine DropChestRewardView::Deal() {
    for (const Ref<GameItemCardView>& card : _cards)
        card->GetObject().SetActive(false);
    co_await WaitForSeconds(DealStartDelay);
    for (int i = 0; i < std::ssize(_cards); ++i) {
        _cards[i]->GetObject().SetActive(true);
        StartRoutine(FlyIn(i));
        co_await WaitForSeconds(_delayBetweenShowCard);
    }
    // The loop has already waited one delay after the last start, so just the rest of that flight
    // remains. With flights of 0.5 s and delays of 0.15 s, the third card starts at 0.3, the loop
    // ends at 0.45 and 0.35 more reaches 0.8, when it lands. A delay longer than a flight leaves
    // nothing to wait for.
    co_await WaitForSeconds(std::max(0.f, _showCardDuration - _delayBetweenShowCard));
    // Clearing drops the references only; each FlyIn holds its own and destroys its pair.
    _startMocCards.clear();
    _targetMocCards.clear();
    for (const Ref<GameItemCardView>& card : _cards)
        card->EnableButton();
}

Routine DropChestRewardView::FlyIn(int index) {
    const Ref<RectTransform> root = _cards[index]->RootRectTransform(), from = _startMocCards[index],
                             to = _targetMocCards[index];
    co_await TweenExtensions::Progress(_showCardDuration, [=](float t) {
        if (!from || !to) return;
        // Squaring makes the card start slowly and speed up: at half time it has covered a quarter
        // of the way. Both ends are read anew on each step, so the flight follows placeholders
        // that shift in their rows.
        const float q = t * t;
        root->SetPosition(glm::mix(TopLeftOf(*from), TopLeftOf(*to), q));
        root->SetLocalRotation(Tilt(q));
        root->SetLocalScale(to->LocalScale());
    });
    // The placeholder leaves the row before the card is given its index, so it does not count as a
    // sibling there.
    if (to) to->GetObject().SetParent(_root.Get());
    if (from) from->GetObject().Destroy();
    if (to) to->GetObject().Destroy();
    root->GetObject().SetParent(
        _flexibleLineLayoutGroupTargetPoint.Get() ? &_flexibleLineLayoutGroupTargetPoint->GetObject() : nullptr);
    root->GetObject().SetSiblingIndex(index);
}

Routine DropChestRewardView::Gather() {
    // Last card first. The placeholder lists therefore fill in reverse and cannot be indexed by
    // card after this.
    for (int i = static_cast<int>(std::ssize(_cards)) - 1; i >= 0; --i) {
        StartRoutine(FlyBack(i));
        co_await WaitForSeconds(_delayBetweenShowCard);
    }
    // More than enough for the last card, whose flight back takes half of the show duration after
    // a one-frame wait.
    co_await WaitForSeconds(std::max(0.f, _showCardDuration - _delayBetweenShowCard));
    co_await NextFrame();
}

Routine DropChestRewardView::FlyBack(int index) {
    const Ref<GameItemCardView> card = _cards[index];
    // Has to precede the change of parent, because the stop of a zoom-out sends the card back to
    // its row through ReturnToSlot.
    card->StopZoom();
    const Ref<RectTransform> root = card->RootRectTransform();
    root->GetObject().SetParent(_root.Get());
    // The card has just left the row, and a placeholder at the same index keeps its neighbours in
    // place.
    const Ref<RectTransform> start = NewPlaceholder(*_flexibleLineLayoutGroupStartPoint, index),
                             target = NewPlaceholder(*_flexibleLineLayoutGroupTargetPoint, index);
    _startMocCards.push_back(start);
    _targetMocCards.push_back(target);
    co_await NextFrame();
    co_await TweenExtensions::Progress(_showCardDuration * 0.5f, [=](float t) {
        if (!start || !target) return;
        const float q = t * t;
        // The names keep their meaning from the deal, so the way back runs from target to start,
        // and the tilt grows from upright to the full angle.
        root->SetPosition(glm::mix(TopLeftOf(*target), TopLeftOf(*start), q));
        root->SetLocalRotation(Tilt(1 - q));
        root->SetLocalScale(target->LocalScale());
    });
}

void DropChestRewardView::CardClickHandler(GameItemCardView& card) {
    // Currency cards have no detail to show, so a click on them does nothing.
    if (card.GameItemData().As<UpgradeArtefactOrGetNewInGameGameItemData>()) StartRoutine(ShowDetail(card));
}

Routine DropChestRewardView::ShowDetail(Ref<GameItemCardView> card) {
    const auto reward = card->GameItemData().As<UpgradeArtefactOrGetNewInGameGameItemData>();
    if (reward->Artefact) _showArtefactView->Open(*reward->Artefact);
    card->Select(_showArtefactView->TargetRectTransform());
    co_await _showArtefactView->AwaitConfirmButtonClick();
    _showArtefactView->Close();
    // Reached only after the confirm; the flight home starts from the point where the close-up was
    // shown.
    card->Deselect(_showArtefactView->TargetRectTransform());
}

} // namespace dravelund
