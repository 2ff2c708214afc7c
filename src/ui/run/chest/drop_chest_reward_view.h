/*
 * Declares the chest reward screen and the card it shows for each reward. The screen is bound to a
 * DropChestRewardViewModel, and its three public routines have the shapes of that model's async
 * events, whose raiser waits for the last listener's routine to end. A card reports a click by
 * raising its event with itself as the argument, which is what the screen's click handler takes.
 * Zooming a card needs a target or start rectangle from outside, while the card itself keeps the
 * place it left.
 */
#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localized_text.h"
#include "ui/run/chest/drop_chest_reward_view_model.h"

namespace dravelund {

// These are named here only inside Ref and AssetRef, so a declaration is enough and their headers
// stay out of this one.
class AudioClipData;
class IStorageService;
class RarityLocalizationTable;
class ShowArtefactView;

// One reward of a chest: coins, keys or an artefact. An artefact card zooms into the detail and back.
class GameItemCardView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(AssetRef<GameItemData> gameItemData);
    void DisableButton() { _button->SetEnabled(false); }
    void EnableButton() { _button->SetEnabled(true); }
    void Select(Ref<RectTransform> targetRectTransform);
    void Deselect(Ref<RectTransform> startRectTransform);
    // Stops the zoom slot alone: a sound under way is not touched, and neither the selected flag
    // nor the remembered slot is changed here.
    void StopZoom() { _zoom.Stop(); }

    AssetRef<GameItemData> GameItemData() const { return _gameItemData; }
    bool IsSelected() const { return _isSelected; }
    RectTransform& RootRectTransform() const { return *_rootRectTransform; }

    // Passes the card itself, so one handler can serve many cards and still know which was
    // clicked.
    Event<GameItemCardView&> OnCardClickedEvent;

private:
    void Awake() override;
    void PlayLater(AssetRef<AudioClipData> clip);
    void ReturnToSlot();
    Routine ZoomIn(Ref<RectTransform> target);
    Routine ZoomOut(Ref<RectTransform> start);

    Ref<RectTransform> _rootRectTransform;
    Ref<Label> _nameText;
    // Each takes the rarity's colour whole, its alpha too: a part meant to be faint is made so by a group above it.
    std::vector<Ref<Graphic>> _frontColorImages;
    Ref<Image> _icon;
    Ref<LocalizedTextWithParameters> _levelText;
    Ref<Button> _button;
    Ref<Image> _currencyImage;
    Ref<AspectRatioFitter> _currencyAspectRatioFitter;
    Ref<GameObject> _currencyRoot;
    Ref<GameObject> _artefactRoot;
    AssetRef<RarityLocalizationTable> _rarityLocalizationTable;
    AssetRef<Sprite> _goldSprite, _keySprite;
    Template<RectTransform> _placeholder;
    AssetRef<AudioClipData> _selectAudioClipData, _clickAudioClipData;

    // The method GameItemData() hides the type of the same name inside this class, so the type
    // needs its namespace here.
    AssetRef<dravelund::GameItemData> _gameItemData;
    bool _isSelected = false;
    // Two slots, so that stopping or restarting the zoom leaves the sound alone.
    ExCoroutine _sound{this}, _zoom{this};
    // A sibling index means something only under its own parent, so this and the index below have
    // to be read and changed together.
    Ref<Transform> _cachedParent;
    int _cashedSiblingIndex = 0;
    Ref<RectTransform> _moc;
};

// The chest's rewards: cards fly in, the player may look at an artefact's detail, and continue sends them back.
class DropChestRewardView : public BaseView<DropChestRewardViewModel> {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& container) override;
    void SetViewModel(DropChestRewardViewModel& viewModel) override;

    Routine Show();
    Routine ShowRewardItems(std::vector<AssetRef<GameItemData>> rewards);
    Routine Hide();

private:
    void Awake() override;
    void CardClickHandler(GameItemCardView& card);
    void CreateCards(const std::vector<AssetRef<dravelund::GameItemData>>& rewards);
    Ref<RectTransform> NewPlaceholder(Transform& parent, int siblingIndex = -1);
    Routine ShowRoutine();
    // Takes the list by value: the routine's frame then holds its own copy, which outlasts the
    // caller's argument through each wait.
    Routine RevealRoutine(std::vector<AssetRef<dravelund::GameItemData>> rewards);
    Routine HideRoutine();
    Routine Deal();
    Routine FlyIn(int index);
    Routine Gather();
    Routine FlyBack(int index);
    // The card comes as a Ref, which can be tested again after a wait.
    Routine ShowDetail(Ref<GameItemCardView> card);

    float _fadeInBackgroundDuration = 0.1f;
    float _showCardDuration = 1;
    float _delayBetweenShowCard = 0.3f;
    float _hideScreenDuration = 0.5f;
    Ref<GameObject> _root;
    Ref<CanvasGroup> _backgroundCanvasGroup;
    Ref<Transform> _flexibleLineLayoutGroupTargetPoint;
    Ref<Transform> _flexibleLineLayoutGroupStartPoint;
    Ref<CanvasGroup> _rootCanvasGroup;
    Ref<Button> _continueButton;
    Ref<CanvasGroup> _continueButtonCanvasGroup;
    Ref<ShowArtefactView> _showArtefactView;
    Template<GameItemCardView> _card;
    Template<RectTransform> _placeholder;
    Ref<IStorageService> _storage;

    std::vector<Ref<GameItemCardView>> _cards;
    std::vector<Ref<RectTransform>> _startMocCards, _targetMocCards;
};

} // namespace dravelund
