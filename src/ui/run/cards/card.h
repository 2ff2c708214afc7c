#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localized_text.h"

#include <vector>

namespace dravelund {

class AudioClipData;
class BaseItemData;
class RarityLocalizationTable;

// One artefact card: face up it shows the icon, name, level and rarity colour; face down its back, with the price of
// turning it. It turns, zooms to a rectangle and flies back when its owner asks; clicks only raise events.
class Card : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(AssetRef<BaseItemData> itemData, bool isUnlock, bool canUnlock,
                    Ref<RectTransform> rotateRootRectTransform);
    void Initialize(const Card& card);
    // Below 1 the turn is free.
    void SetUnlockDescription(int price);
    void Unlock(Ref<RectTransform> rotateRootRectTransform);
    void RotateForward(Ref<RectTransform> targetRectTransform);
    void ForceRotateForward();
    void ForceRotateBack();
    void Select(Ref<RectTransform> targetRectTransform);
    void Deselect(Ref<RectTransform> startRectTransform);
    // Back in its slot within this call.
    void DeselectAtOnce(Ref<RectTransform> startRectTransform);
    void DisableButton() { _button->SetEnabled(false); }
    void EnableButton() { _button->SetEnabled(true); }
    void OnCardClick();

    AssetRef<BaseItemData> ItemData() const { return _itemData; }
    bool IsUnlocked() const { return _isUnlock; }
    bool IsSelected() const { return _isSelected; }
    RectTransform& RootRectTransform() const { return *_rootRectTransform; }

    Event<Card&> UnlockedEvent, SelectedEvent, UnselectedEvent, ClickedOnEvent;

private:
    void Awake() override;
    // A card taken from its slot keeps the slot's placeholder until it returns: gone with it, it would hold the next
    // cards' row off centre.
    void OnDestroy() override;
    // Leaves a placeholder in the card's slot and moves the card under `parent`.
    void LeaveSlot(Transform& parent);
    void ReturnToSlot();
    Routine Turn(Ref<RectTransform> rotateRoot);
    Routine Zoom(Ref<RectTransform> target);
    Routine Return(Ref<RectTransform> start);

    Ref<RectTransform> _rootRectTransform;
    Ref<Button> _button;
    Ref<GameObject> _backRoot;
    Ref<Image> _priceBackgroundImage;
    Ref<GameObject> _keyPriceLabel;
    Ref<Label> _nameText;
    // Each takes the rarity's colour whole, its alpha too: a part meant to be faint is made so by a group above it.
    std::vector<Ref<Graphic>> _frontColorImages;
    Ref<Image> _icon;
    Ref<LocalizedTextWithParameters> _levelText;
    Template<RectTransform> _placeholder;
    AssetRef<RarityLocalizationTable> _rarityLocalizationTable;

    AssetRef<BaseItemData> _itemData;
    bool _isUnlock = false;
    bool _isForward = false;
    bool _isSelected = false;
    ExCoroutine _selection{this};
    Ref<Transform> _cachedParent;
    int _cashedSiblingIndex = 0;
    Ref<RectTransform> _moc;
    Ref<RectTransform> _rotateRootRectTransform;
};

class ArtefactData;

// A run's artefacts, as face-up cards in order under a root: they can neither turn nor be clicked.
class ArtefactCardsView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const std::vector<AssetRef<ArtefactData>>& artefacts) const {
        DisplaySelectedCardsStatistics(artefacts);
    }
    virtual void DisplaySelectedCardsStatistics(const std::vector<AssetRef<ArtefactData>>& artefacts) const;

protected:
    Ref<Transform> _cardsRoot;
    Template<Card> _cardPrefab;
};

// The sounds of the card beside it.
class CardAudio : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Play(AssetRef<AudioClipData> clip);

    AssetRef<AudioClipData> _selectCardClip, _unlockCardClip, _clickCardClip;
    ExCoroutine _playing{this};
};

} // namespace dravelund
