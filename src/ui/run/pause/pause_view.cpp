/*
 * Fills and runs the pause screen from the hero's inventory, the scenario and the view model's
 * events. PauseView refreshes the stats, abilities and artefacts each time it is shown, before its
 * popup opens, and sends the player's choices back to the view model, which owns the paused state.
 * The ability and artefact lists keep their rows and cards between openings through Reuse. A
 * tapped card starts a routine that shows its detail and waits for a confirm button. The world
 * panel is filled separately, when it is first enabled.
 */
#include "ui/run/pause/pause_view.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/container/container.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/descent/descent_game_mode_service.h"
#include "meta/descent/heat_configuration.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/i_storage_service.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/legend/artefact_description_panel.h"
#include "ui/run/cards/card.h"
#include "ui/run/hud/hud_panels.h"
#include "ui/run/hud/level_display.h"
#include "ui/run/popups/stage_completion_map.h"

namespace dravelund {
namespace {

// Every row or card that the list needs, made once and kept; those left over are switched off.
template <class T, class Make>
void Reuse(std::vector<Ref<T>>& kept, std::size_t needed, Make make) {
    // Only the shortfall is made, and the first needed entries are left for the caller to fill and
    // switch on. With 5 kept and 3 needed, nothing is made and entries 3 and 4 go off.
    while (kept.size() < needed)
        kept.push_back(make());
    for (std::size_t i = needed; i < kept.size(); ++i)
        kept[i]->GetObject().SetActive(false);
}

} // namespace

void AbilityInfoView::Describe(Fields& fields) {
    fields("name", _name).Required();
    fields("abilityLevelText", _abilityLevelText);
    fields("levelDisplay", _levelDisplay);
    fields("iconImage", _iconImage).Required();
    fields("iconAspectRatioFitter", _iconAspectRatioFitter);
}

void AbilityInfoView::Setup(const AbilityData& abilityData) {
    const AbilityDescription& description = abilityData.ItemDescription();
    _iconImage->SetSprite(description.Icon);
    // The fitter, level text and level display are optional fields, so each is tested before use.
    // An icon of 64 by 32 gives a ratio of 2; one without height leaves the ratio as it was.
    if (_iconAspectRatioFitter && description.Icon) {
        const Vec2 size = description.Icon->Bounds().Size();
        if (size.y > 0) _iconAspectRatioFitter->SetAspectRatio(size.x / size.y);
    }
    // A localization key wins over the plain item name, which serves only when no key is set.
    if (description.NameKey)
        _name->SetLocalizationKey(description.NameKey);
    else
        _name->SetValue(description.ItemName);
    if (_abilityLevelText) _abilityLevelText->SetParameters(abilityData.Level());
    if (_levelDisplay) _levelDisplay->Setup(abilityData.Level(), description.MaxLevel);
}

void AbilitiesView::Describe(Fields& fields) {
    fields("abilityInfoVieContainer", _abilityInfoVieContainer).Required();
    fields("abilityInfoViePrefab", _abilityInfoViePrefab).Required();
}

void AbilitiesView::SetConfiguration() {
    const Entity hero = WorldProvider::Hero();
    // With no living hero there is no inventory to read, so the rows stay as they were last set.
    if (hero.IsDead()) return;
    std::vector<AssetRef<AbilityData>> abilities;
    for (const Entity ability : hero.Get<InventoryComponent>().Abilities)
        abilities.push_back(ability.Get<AbilityComponent>().AbilityDataRef);
    SetAbilities(abilities);
}

void AbilitiesView::SetAbilities(const std::vector<AssetRef<AbilityData>>& abilities) {
    Reuse(_activeAbilityInfoViews, abilities.size(), [this] { return CreateAbilityInfoView(); });
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        // A reused row still holds its former ability, so it is set up before it is switched on.
        _activeAbilityInfoViews[i]->Setup(*abilities[i]);
        _activeAbilityInfoViews[i]->GetObject().SetActive(true);
    }
}

Ref<AbilityInfoView> AbilitiesView::CreateAbilityInfoView() {
    return Instantiate(_abilityInfoViePrefab, _abilityInfoVieContainer->GetObject());
}

void ShowArtefactView::Describe(Fields& fields) {
    fields("showDuration", _showDuration).AtLeast(0);
    fields("cardRoot", _cardRoot).Required();
    fields("artefactDescriptionPanel", _artefactDescriptionPanel).Required();
    fields("confirmButtons", _confirmButtons);
    fields("canvasGroup", _canvasGroup).Required();
}

// Starts hidden, with alpha at 0 as well, because Fade begins from whatever alpha the group has.
void ShowArtefactView::Awake() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->GetObject().SetActive(false);
}

void ShowArtefactView::Open(const ArtefactData& artefactData) {
    _artefactDescriptionPanel->Setup(artefactData);
    // The group is switched on before the fade starts, since Close switches it off once faded out.
    _canvasGroup->GetObject().SetActive(true);
    _showHideCoroutine.Start(Fade(1));
}

void ShowArtefactView::Close() {
    // A fade is started only while this object is active in the hierarchy; otherwise the end
    // state, off and at alpha 0, is set at once.
    if (GetObject().ActiveInHierarchy()) {
        const Ref<CanvasGroup> group = _canvasGroup;
        _showHideCoroutine.Start(Fade(0));
        _showHideCoroutine.SetOnStop([group] {
            // The alpha is checked when the routine stops, so a fade-out that stops partway leaves
            // the group switched on.
            if (group->Alpha() <= 0) group->GetObject().SetActive(false);
        });
    } else {
        _canvasGroup->GetObject().SetActive(false);
        _canvasGroup->SetAlpha(0);
    }
}

Routine ShowArtefactView::Fade(float target) {
    // Starting from the present alpha keeps a reversed fade from jumping: from 0.4 towards 1, an
    // eased progress of 0.5 gives 0.4 + 0.5 * 0.6 = 0.7.
    const float start = _canvasGroup->Alpha();
    const Ref<CanvasGroup> group = _canvasGroup;
    co_await TweenExtensions::Progress(
        _showDuration, [=](float p) { group->SetAlpha(start + EasingFunctions::DefaultEasing(p) * (target - start)); });
}

// Both locals live in the routine's frame, so the reference taken by the button handlers holds
// while it is suspended. At least one confirm button must be set, as nothing else here ends the
// wait.
Routine ShowArtefactView::AwaitConfirmButtonClick() {
    Owner listeners;
    bool clicked = false;
    for (const Ref<Button>& button : _confirmButtons)
        button->OnClick.Subscribe(&listeners, [&clicked] { clicked = true; });
    co_await WaitUntil([&clicked] { return clicked; });
}

void ArtefactsView::Describe(Fields& fields) {
    fields("artefactsRoot", _artefactsRoot).Required();
    fields("showArtefactView", _showArtefactView).Required();
    fields("cardPrefab", _cardPrefab).Required();
    fields("emptyView", _emptyView).Required();
}

void ArtefactsView::SetConfiguration() {
    const Entity hero = WorldProvider::Hero();
    if (hero.IsDead()) return;
    std::vector<AssetRef<ArtefactData>> artefacts;
    for (const Entity artefact : hero.Get<InventoryComponent>().Artefacts)
        artefacts.push_back(artefact.Get<ArtefactComponent>().ArtefactDataRef);
    SetArtefacts(artefacts);
}

void ArtefactsView::SetArtefacts(const std::vector<AssetRef<ArtefactData>>& artefacts) {
    Reuse(_cards, artefacts.size(), [this] {
        const Ref<Card> card = Instantiate(_cardPrefab, _artefactsRoot->GetObject());
        // Subscribed where the card is made, not where it is filled, so a card reused over many
        // openings still has one subscription.
        card->SelectedEvent.Subscribe(this, &ArtefactsView::OnCardClicked);
        return card;
    });
    for (std::size_t i = 0; i < artefacts.size(); ++i) {
        _cards[i]->GetObject().SetActive(true);
        _cards[i]->Initialize(artefacts[i], true, true, nullptr);
    }
    // Runs for an empty list too, when Reuse has switched off every kept card and this view takes
    // their place.
    _emptyView->SetActive(artefacts.empty());
}

void ArtefactsView::OnCardClicked(Card& card) {
    StartRoutine(ShowDetail(card));
}

// The card is taken as a Ref by value, so the routine holds its own handle across the wait. Select
// and Deselect are given the same target, and the detail starts to close before the card is
// released.
Routine ArtefactsView::ShowDetail(Ref<Card> card) {
    if (const auto artefact = card->ItemData().As<ArtefactData>()) _showArtefactView->Open(*artefact);
    card->Select(_showArtefactView->TargetRectTransform());
    co_await _showArtefactView->AwaitConfirmButtonClick();
    _showArtefactView->Close();
    card->Deselect(_showArtefactView->TargetRectTransform());
}

void PauseWorldInfoView::Describe(Fields& fields) {
    fields("worldNameLabel", _worldNameLabel).Required();
    fields("heatLevelLabel", _heatLevelLabel).Required();
    fields("heatLevelFormatKey", _heatLevelFormatKey).Required();
    fields("stageCirclesView", _stageCirclesView).Required();
    fields("elementPrefab", _elementPrefab).Required();
    fields("stageLabel", _stageLabel).Required();
    fields("stageFormatKey", _stageFormatKey).Required();
}

void PauseWorldInfoView::Inject(Container& container) {
    container.Inject(_gameStartupService, _descentGameModeService);
}

void PauseWorldInfoView::OnEnable() {
    // The flag is set on the first pass and later ones return here, so the stage circles are not
    // instantiated a second time.
    if (std::exchange(_isFilled, true)) return;
    const RunScenario& scenario = *_gameStartupService->RunScenario();
    const auto& heat = _gameStartupService->HeatConfiguration();
    if (scenario.GameMode() == GameModeEnum::Descent) {
        _worldNameLabel->SetText(_descentGameModeService->GetSelectedWorld().WorldName().GetString());
        // A descent run without a heat configuration shows level 0.
        _heatLevelLabel->SetText(_heatLevelFormatKey.GetString(heat ? heat->HeatLevel() : 0));
    } else {
        _worldNameLabel->SetText("");
        _heatLevelLabel->SetText("");
    }
    if (scenario.StagesCount() < 1 || !GameProgressionTracker::Exists()) return;
    const int stage = GameProgressionTracker::GetInstance().GameProgression.GetStageIndex();
    // The index counts from 0 and the label from 1. With 5 stages, index 2 shows 3 of 5 and
    // finishes circles 0 and 1; index 5 is held to 5 of 5, with every circle finished.
    _stageLabel->SetText(
        _stageFormatKey.GetString(std::min(stage + 1, scenario.StagesCount()), scenario.StagesCount()));
    for (int index = 0; index < scenario.StagesCount(); ++index) {
        const Ref<StageCompletionMapElement> circle = Instantiate(_elementPrefab, _stageCirclesView->GetObject());
        circle->GetObject().SetActive(true);
        index < stage ? circle->SetFinishedState() : circle->SetNotFinishedState();
    }
}

void PauseView::Describe(Fields& fields) {
    fields("rootPopup", _rootPopup).Required();
    fields("mainMenu", _mainMenu).Required();
    fields("guiStatsPart", _guiStatsPart).Required();
    fields("confirmExitGroup", _confirmExitGroup).Required();
    fields("abilitiesView", _abilitiesView).Required();
    fields("artefactsView", _artefactsView).Required();
    fields.Operation("Unpause", [this] { Unpause(); });
    fields.Operation("OnExitButtonClicked", [this] { OnExitButtonClicked(); });
    fields.Operation("OnCancelExitButtonClicked", [this] { OnCancelExitButtonClicked(); });
    fields.Operation("OnConfirmExitButtonClicked", [this] { OnConfirmExitButtonClicked(); });
}

void PauseView::Inject(Container& container) {
    container.Inject(_storage, _gameContext);
}

// The popup starts closed without an animation and waits for the view model's show event.
void PauseView::Awake() {
    _rootPopup->CloseInstantly();
}

void PauseView::SetViewModel(PauseViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    viewModel.OnShowScreenEvent.Subscribe(this, &PauseView::Show);
    viewModel.OnHideScreenEvent.Subscribe(this, &PauseView::Hide);
}

// The contents are read afresh at each opening, as the inventory may have changed since the last.
// The exit question is put away too, in case it was left open.
void PauseView::Show() {
    _guiStatsPart->UpdateStats();
    _abilitiesView->SetConfiguration();
    _artefactsView->SetConfiguration();
    _rootPopup->Open();
    _confirmExitGroup->SetActive(false);
}

void PauseView::Hide() {
    _rootPopup->Close();
}

// Without a scene loader nothing is reported or saved. Otherwise the run is reported first, then
// storage is saved, and the art mode is set before the load begins.
void PauseView::OnConfirmExitButtonClicked() {
    if (!SceneLoader::Exists()) return;
    ViewModel().ExitToMainMenu();
    _storage->SaveAll();
    SceneLoader& loader = SceneLoader::GetInstance();
    loader.GetView().SetArtMode();
    loader.LoadSceneAsync(*_mainMenu);
}

void PauseView::OnApplicationFocus(bool hasFocus) {
    // While the shutter hides the interface, a pause screen would open unseen behind it.
    if (hasFocus || !GetObject().ActiveInHierarchy() || !HasViewModel() || !_gameContext->InterfaceShown()) return;
    const Ref<TimeTracker>& clock = TimeTracker::Instance();
    // The view model's Pause is a toggle, so the clock must be seen running first; otherwise
    // losing focus on an open pause screen would resume the run.
    if (clock && !clock->IsPaused()) ViewModel().Pause();
}

} // namespace dravelund
