/*
 * Drives one card through turning, zooming and returning, and tells its owner of clicks by events.
 * Turn and Zoom both take the card out of its row with LeaveSlot, which leaves a placeholder in
 * _moc, and ReturnToSlot later puts the card back where that placeholder stands. Unlock starts the
 * turn, while Select and Deselect run their flights through _selection. CardAudio listens to the
 * card's events, and ArtefactCardsView makes cards for display alone.
 */
#include "ui/run/cards/card.h"

#include "core/utils/coroutine_extensions.h"
#include "core/utils/rect_transform_extensions.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/inventory/rarity_localization_table.h"
#include "kit/audio/audio_manager.h"
#include "ui/run/cards/card_motion.h"

namespace dravelund {
namespace {

constexpr float HalfTurnSeconds = 0.25f;
constexpr float ZoomSeconds = 1;

} // namespace

void Card::Describe(Fields& fields) {
    fields("rootRectTransform", _rootRectTransform).Required();
    fields("button", _button).Required();
    fields("backRoot", _backRoot).Required();
    fields("priceBackgroundImage", _priceBackgroundImage).Required();
    fields("keyPriceLabel", _keyPriceLabel).Required();
    fields("nameText", _nameText).Required();
    fields("frontColorImages", _frontColorImages);
    fields("icon", _icon).Required();
    fields("levelText", _levelText).Required();
    fields("placeholder", _placeholder).Required();
    fields("rarityLocalizationTable", _rarityLocalizationTable).Required();
}

void Card::Awake() {
    _button->OnClick.Subscribe(this, &Card::OnCardClick);
}

void Card::OnDestroy() {
    if (_moc) _moc->GetObject().Destroy();
}

// The item must be set, as its description is read here. The face is set without animation, and
// `canUnlock` can only switch the button off: when true it leaves the button as it was.
void Card::Initialize(AssetRef<BaseItemData> itemData, bool isUnlock, bool canUnlock,
                      Ref<RectTransform> rotateRootRectTransform) {
    _itemData = itemData;
    _isUnlock = isUnlock;
    if (isUnlock)
        ForceRotateForward();
    else
        ForceRotateBack();
    _icon->SetSprite(itemData->ItemDescription().Icon);
    _nameText->SetText(itemData->ItemDescription().GetItemName());
    // Other kinds of item have no level to show, so their level text is left as it was.
    if (const auto artefact = itemData.As<ArtefactData>()) _levelText->SetParameters(artefact->Level());
    if (!canUnlock) DisableButton();
    const Color tint = _rarityLocalizationTable->GetRarityColor(itemData->ItemRarity());
    for (const Ref<Graphic>& image : _frontColorImages)
        image->SetColor(tint);
    _rotateRootRectTransform = rotateRootRectTransform;
}

void Card::Initialize(const Card& card) {
    // The copy takes the button's present state, so one made from a card in mid-turn starts with
    // its button off.
    Initialize(card._itemData, card._isUnlock, card._button->Enabled(), card._rotateRootRectTransform);
}

// For whole numbers the two tests are opposites, so exactly one of the two is shown: the plate at
// 0, the label at 2.
void Card::SetUnlockDescription(int price) {
    // The plate carries its own caption, which goes with it.
    _priceBackgroundImage->GetObject().SetActive(price < 1);
    _keyPriceLabel->SetActive(price > 0);
}

void Card::Unlock(Ref<RectTransform> rotateRootRectTransform) {
    // A repeated call does nothing, which lets an owner unlock a whole row without first sorting
    // out the cards already open.
    if (_isUnlock) return;
    // Set before the event, so that a listener asking IsUnlocked already gets true.
    _isUnlock = true;
    UnlockedEvent.Raise(*this);
    RotateForward(rotateRootRectTransform);
}

void Card::RotateForward(Ref<RectTransform> targetRectTransform) {
    _isForward = true;
    StartRoutine(Turn(targetRectTransform));
}

void Card::ForceRotateForward() {
    _isForward = true;
    _backRoot->SetActive(false);
    _rootRectTransform->SetLocalRotation(Quat(1, 0, 0, 0));
    const float x = std::abs(_rootRectTransform->LocalScale().x);
    _rootRectTransform->SetLocalScale(Vec3(x));
}

// Face down, the card is mirrored in x: a scale of (1, 1, 1) becomes (-1, 1, 1). Turn takes the
// mirroring off halfway, so the front reads the right way round.
void Card::ForceRotateBack() {
    _isForward = false;
    _backRoot->SetActive(true);
    _rootRectTransform->SetLocalRotation(Quat(1, 0, 0, 0));
    const Vec3 scale = _rootRectTransform->LocalScale();
    _rootRectTransform->SetLocalScale(Vec3(-std::abs(scale.x), scale.y, scale.z));
}

void Card::LeaveSlot(Transform& parent) {
    GameObject& card = _rootRectTransform->GetObject();
    // Parent and index are read before SetParent, after which they would describe the new place. A
    // card without a parent leaves no placeholder.
    _cachedParent = card.Parent() ? &card.Parent()->GetTransform() : nullptr;
    _cashedSiblingIndex = card.SiblingIndex();
    card.SetParent(&parent.GetObject());
    if (_cachedParent) {
        _moc = Instantiate(_placeholder, _cachedParent->GetObject());
        _moc->GetObject().SetSiblingIndex(_cashedSiblingIndex);
        _moc->GetObject().SetActive(true);
    }
}

void Card::ReturnToSlot() {
    GameObject& card = _rootRectTransform->GetObject();
    // The placeholder's index is preferred to the remembered one, since siblings may have come or
    // gone in the meantime. It has to be read before the placeholder is destroyed.
    const int slot = _moc ? _moc->GetObject().SiblingIndex() : _cashedSiblingIndex;
    if (_moc) _moc->GetObject().Destroy();
    _moc = nullptr;
    if (_cachedParent) {
        card.SetParent(&_cachedParent->GetObject());
        card.SetSiblingIndex(slot);
    }
}

Routine Card::Turn(Ref<RectTransform> rotateRoot) {
    // The button stays off until the card is home: a click leading to a zoom in mid-turn would
    // overwrite the placeholder held in _moc. Without a `rotateRoot` the card turns under its own
    // parent, so it must have one.
    DisableButton();
    LeaveSlot(rotateRoot ? *rotateRoot : *_rootRectTransform->Parent());
    SetPivotWithoutMovement(*_rootRectTransform, Vec2(0.5f));
    co_await NextFrame();
    const Ref<RectTransform> root = _rootRectTransform, slot = _moc;
    const auto keepOnSlot = [root, slot] {
        // Copied at each step of the turn, so the card follows its slot if the row shifts
        // meanwhile.
        if (slot) root->SetPosition(CardMotion::CenterOf(*slot));
    };
    // Each half goes on from wherever the card stands.
    const auto turnTo = [&](Quat target) {
        const Quat from = root->LocalRotation();
        // The references point at locals of Turn, which stay alive while it awaits the tween.
        // `from` and `target` belong to this lambda's finished call and must be copied.
        return OrsikTweenExtensions::Progress(HalfTurnSeconds, [&, from, target](float p) {
            root->SetLocalRotation(glm::slerp(from, target, p));
            keepOnSlot();
        });
    };
    // At 90 degrees the card is edge-on, so the back can go and the mirroring be undone unseen.
    // The second half turns back to 0, and both take 0.5 seconds together.
    co_await turnTo(glm::angleAxis(glm::radians(90.f), Vec3(0, 1, 0)));
    _backRoot->SetActive(false);
    root->SetLocalScale(glm::abs(root->LocalScale()));
    co_await turnTo(Quat(1, 0, 0, 0));
    ReturnToSlot();
    EnableButton();
}

void Card::Select(Ref<RectTransform> targetRectTransform) {
    if (std::exchange(_isSelected, true)) return;
    _selection.Start(Zoom(targetRectTransform));
}

void Card::Deselect(Ref<RectTransform> startRectTransform) {
    if (!std::exchange(_isSelected, false)) return;
    _selection.Start(Return(startRectTransform));
    // The tidying sits in the stop handler and not at the end of Return, so that it also happens
    // when DeselectAtOnce cuts the flight off.
    _selection.SetOnStop([this] {
        ReturnToSlot();
        SetPivotWithoutMovement(*_rootRectTransform, Vec2(0, 1));
        EnableButton();
    });
}

void Card::DeselectAtOnce(Ref<RectTransform> startRectTransform) {
    Deselect(startRectTransform);
    _selection.Stop();
}

Routine Card::Zoom(Ref<RectTransform> target) {
    DisableButton();
    SetPivotWithoutMovement(*_rootRectTransform, Vec2(0.5f));
    LeaveSlot(*target);
    co_await NextFrame();
    // The card sets out from its placeholder at its own width and ends as wide as the target,
    // hence false for the one and true for the other.
    co_await CardMotion::Fly(_rootRectTransform, _rootRectTransform, _moc, false, target, true, ZoomSeconds);
    EnableButton();
}

Routine Card::Return(Ref<RectTransform> start) {
    DisableButton();
    // The target may be switched off before the card is home, which would end this with it.
    if (_cachedParent && _cachedParent->Parent())
        _rootRectTransform->GetObject().SetParent(&_cachedParent->Parent()->GetObject());
    co_await CardMotion::Fly(_rootRectTransform, _rootRectTransform, start, true, _moc, false, ZoomSeconds);
}

void Card::OnCardClick() {
    // The lock is tested first, so a face-down card can't raise either of the selection events.
    if (!_isUnlock)
        ClickedOnEvent.Raise(*this);
    else if (_isSelected)
        UnselectedEvent.Raise(*this);
    else
        SelectedEvent.Raise(*this);
}

void CardAudio::Describe(Fields& fields) {
    fields("selectCardClip", _selectCardClip).Required();
    fields("unlockCardClip", _unlockCardClip).Required();
    fields("clickCardClip", _clickCardClip).Required();
}

void CardAudio::Awake() {
    const Ref<Card> card = GetComponent<Card>();
    if (!card) return;
    card->SelectedEvent.Subscribe(this, [this] { Play(_selectCardClip); });
    card->UnlockedEvent.Subscribe(this, [this] { Play(_unlockCardClip); });
    card->ClickedOnEvent.Subscribe(this, [this] { Play(_clickCardClip); });
}

void CardAudio::Play(AssetRef<AudioClipData> clip) {
    // The clip is captured by value, because the delayed call may come after Play has returned.
    _playing.Start(Delay(0, [clip] { AudioManager::PlayAudioClip(clip); }));
}

void ArtefactCardsView::Describe(Fields& fields) {
    fields("cardsRoot", _cardsRoot).Required();
    fields("cardPrefab", _cardPrefab).Required();
}

// Cards are made unlocked with `canUnlock` false, so they lie face up with the button off. They
// are added to whatever the root already holds.
void ArtefactCardsView::DisplaySelectedCardsStatistics(const std::vector<AssetRef<ArtefactData>>& artefacts) const {
    for (const AssetRef<ArtefactData>& artefact : artefacts)
        Instantiate(_cardPrefab, _cardsRoot->GetObject())->Initialize(artefact, true, false, nullptr);
}

} // namespace dravelund
