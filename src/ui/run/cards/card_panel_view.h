#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_key.h"
#include "ui/run/cards/card_panel_view_model.h"

namespace dravelund {

class ArtefactData;
class ArtefactDescriptionPanel;
class CameraShakingConfig;
class Card;
class IStorageService;

// Raises the card shown by one level. One click is one upgrade.
class UpgradeCardButton : public Component {
public:
    void Describe(Fields& fields) override;
    // Hidden for an artefact at its last level.
    void Setup(AssetRef<ArtefactData> artefact);
    void Upgrade();

    Event<> UpgradedEvent;

private:
    Ref<Button> _button;
    Ref<Label> _levelUpgradeLabel;
    LocalizationKey _levelFormat; // {0} the level now, {1} the next.
    AssetRef<ArtefactData> _artefact;
};

// The close-up of a selected card: what the artefact does, with confirm, cancel and upgrade.
class SelectedCardPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Open(AssetRef<ArtefactData> artefactData);
    void Close();
    Ref<RectTransform> TargetRecTransform() const { return _cardTargetTransform; }

    Event<AssetRef<ArtefactData>> SelectConfirmedEvent;
    Event<> SelectionCanceledEvent;
    // The choice is over: the upgraded artefact is confirmed by itself a moment later.
    Event<> UpgradeStartedEvent;

private:
    void Awake() override;
    void HandleArtefactUpgradedEvent();
    Routine ConfirmUpgrade();

    Ref<RectTransform> _cardTargetTransform;
    Ref<ArtefactDescriptionPanel> _artefactDescriptionPanel;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _continueButton;
    Ref<Button> _cancelButton;
    Ref<UpgradeCardButton> _upgradeCardButton;
    AssetRef<ArtefactData> _artefact;
    ExCoroutine _fade{this};
    Owner _confirmListeners; // Ended by an upgrade.
};

// The artefact choice at the exit portal: cards dealt face down, the first turn free and each later one a key.
class CardPanelView : public BaseView<CardPanelViewModel> {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& container) override;
    void SetViewModel(CardPanelViewModel& viewModel) override;

    void Show();
    void Hide() { _root->SetActive(false); }
    void UpdateKeysLabel();
    void DeselectCard();
    // For a button of the template that puts the zoomed card back.
    void OnHideCardButtonClick() { DeselectCard(); }
    void ShowAllCardsButton() { ShowButton(*_showAllCardsButton, *_showAllCardsButtonCanvasGroup, _showAllFade); }
    void ShowDrawNewCardsButton() { ShowButton(*_drawNewCardsButton, *_drawNewCardsButtonCanvasGroup, _drawNewFade); }
    void HideShowAllCardsButton() { HideButton(*_showAllCardsButton, *_showAllCardsButtonCanvasGroup); }
    void HideDrawNewCardsButton() { HideButton(*_drawNewCardsButton, *_drawNewCardsButtonCanvasGroup); }

private:
    void Awake() override;
    void SetupCards(const std::vector<AssetRef<BaseItemData>>& itemsData);
    void OnCardClicked(Card& card);
    void OnCardSelected(Card& card);
    void SelectCard(Card& card);
    void UnlockEveryCard();
    void HandleShowAllCardsButtonClicked();
    void HandleDrawNewCardsButtonClicked();
    void ShowButton(Button& button, CanvasGroup& group, ExCoroutine& fade);
    void HideButton(Button& button, CanvasGroup& group);
    // The show-all and draw-new buttons on offer step aside while a card is in close-up, and come back after.
    void SetOfferedButtonsShown(bool shown);
    void FadeOfferedButton(const Button& button, Ref<CanvasGroup> group, ExCoroutine& fade, bool shown);
    Ref<RectTransform> NewPlaceholder(Transform& parent, int siblingIndex = -1);
    void SetCardButtons(bool enabled);
    void ShakeKeys();

    Routine DealSequence();
    Routine FlyIn(Ref<Card> card, Ref<RectTransform> from, Ref<RectTransform> to, int index);
    Routine GatherSequence();
    Routine FlyBack(Ref<Card> card, int index);
    Routine DrawNew();
    Routine Shake();

    float _showCardDuration = 0.5f;
    float _delayBetweenShowCard = 0.15f;
    float _delayBetweenHideCard = 0.1f;
    AssetRef<CameraShakingConfig> _keyShakingConfig;
    Ref<GameObject> _root;
    Template<Card> _card;
    Template<RectTransform> _placeholder;
    Ref<Transform> _collectionRoot, _startCollectionRoot;
    Ref<Label> _keysLabel;
    Ref<SelectedCardPanel> _selectedCardPanel;
    Ref<RectTransform> _rotateRootRectTransform;
    Ref<Button> _showAllCardsButton;
    Ref<CanvasGroup> _showAllCardsButtonCanvasGroup;
    Ref<Button> _drawNewCardsButton;
    Ref<CanvasGroup> _drawNewCardsButtonCanvasGroup;
    Ref<IStorageService> _storage;

    std::vector<Ref<Card>> _activeCards;
    std::vector<Ref<RectTransform>> _targetMocCards, _startMocCards;
    Color _defaultKeyLabelColor;
    Ref<Card> _selectedCard;
    bool _isFirstSelectedCard = true;
    bool _isDrawNewCards = false;
    bool _isChoiceOver = false; // After an upgrade nothing else may change the choice.
    ExCoroutine _sequence{this};
    ExCoroutine _shake{this};
    ExCoroutine _showAllFade{this}, _drawNewFade{this};
};

} // namespace dravelund
