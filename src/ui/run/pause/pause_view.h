#pragma once

#include "core/utils/ex_coroutine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/fitters.h"
#include "engine/ui/image.h"
#include "shell/localisation/localized_text.h"
#include "ui/run/game_context.h"
#include "ui/run/pause/pause_view_model.h"

namespace dravelund {

class AbilityData;
class ArtefactData;
class ArtefactDescriptionPanel;
class Card;
class DescentGameModeService;
class GuiStatsPart;
class IStorageService;
class LevelDisplay;
class PopupPanelView;
class SceneLoadingData;
class StageCompletionMapElement;

// One equipped ability: icon, name and level, the level in words or as pips under the icon.
class AbilityInfoView : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(const AbilityData& abilityData);

private:
    Ref<LocalizedText> _name;
    Ref<LocalizedTextWithParameters> _abilityLevelText;
    Ref<LevelDisplay> _levelDisplay;
    Ref<Image> _iconImage;
    Ref<AspectRatioFitter> _iconAspectRatioFitter;
};

// The hero's abilities, a row each. Rows are kept and reused.
class AbilitiesView : public Component {
public:
    void Describe(Fields& fields) override;
    void SetConfiguration();
    void SetAbilities(const std::vector<AssetRef<AbilityData>>& abilities);

private:
    Ref<AbilityInfoView> CreateAbilityInfoView();

    Ref<Transform> _abilityInfoVieContainer;
    Template<AbilityInfoView> _abilityInfoViePrefab;
    std::vector<Ref<AbilityInfoView>> _activeAbilityInfoViews;
};

// The detail of an artefact, over everything else of its screen, until one of its confirm buttons is pressed.
class ShowArtefactView : public Component {
public:
    void Describe(Fields& fields) override;

    void Open(const ArtefactData& artefactData);
    void Close();
    Routine AwaitConfirmButtonClick();
    Ref<RectTransform> TargetRectTransform() const { return _cardRoot; }

private:
    void Awake() override;
    Routine Fade(float target);

    float _showDuration = 0.5f;
    Ref<RectTransform> _cardRoot;
    Ref<ArtefactDescriptionPanel> _artefactDescriptionPanel;
    std::vector<Ref<Button>> _confirmButtons;
    Ref<CanvasGroup> _canvasGroup;
    ExCoroutine _showHideCoroutine{this};
};

// The hero's artefacts as face-up cards; a tap shows one's detail.
class ArtefactsView : public Component {
public:
    void Describe(Fields& fields) override;
    void SetConfiguration();
    void SetArtefacts(const std::vector<AssetRef<ArtefactData>>& artefacts);

private:
    void OnCardClicked(Card& card);
    Routine ShowDetail(Ref<Card> card);

    Ref<Transform> _artefactsRoot;
    Ref<ShowArtefactView> _showArtefactView;
    Template<Card> _cardPrefab;
    // What shows in place of the cards while the hero carries none.
    Ref<GameObject> _emptyView;
    std::vector<Ref<Card>> _cards;
};

// Which descent world and heat the run is in, and a circle for each stage, those behind the hero finished, named by
// the stage the hero is on.
class PauseWorldInfoView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& container) override;

private:
    void OnEnable() override;

    Ref<Label> _worldNameLabel;
    Ref<Label> _heatLevelLabel;
    LocalizationKey _heatLevelFormatKey;
    Ref<Transform> _stageCirclesView;
    Template<StageCompletionMapElement> _elementPrefab;
    Ref<Label> _stageLabel;
    LocalizationKey _stageFormatKey;
    Ref<IGameStartupService> _gameStartupService;
    Ref<DescentGameModeService> _descentGameModeService;
    bool _isFilled = false;
};

// The pause screen: the hero's stats, abilities and artefacts, and the way back to the run or out of it.
class PauseView : public BaseView<PauseViewModel> {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& container) override;
    void SetViewModel(PauseViewModel& viewModel) override;

    void Show();
    void Hide();
    void Unpause() { ViewModel().Pause(); }
    void OnExitButtonClicked() { _confirmExitGroup->SetActive(true); }
    void OnCancelExitButtonClicked() { _confirmExitGroup->SetActive(false); }
    void OnConfirmExitButtonClicked();

private:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

    Ref<PopupPanelView> _rootPopup;
    AssetRef<SceneLoadingData> _mainMenu;
    Ref<GuiStatsPart> _guiStatsPart;
    Ref<GameObject> _confirmExitGroup;
    Ref<AbilitiesView> _abilitiesView;
    Ref<ArtefactsView> _artefactsView;
    Ref<IStorageService> _storage;
    Ref<GameContext> _gameContext;
};

} // namespace dravelund
