/*
 * Draws the heat screen: a row for each condition, a bar for the total, and the labels that follow
 * from them. A press on a row goes to the view model, which changes its edited copy and raises one
 * event; that event refreshes the buttons of the rows and the screen's totals, while the pressed
 * row redraws its own labels. The bar runs its fill, its label pulse and its sparks at the reach
 * as separate routines, each stopped before it is started again. Rows are rebuilt whenever the
 * screen is shown.
 */
#include "ui/menu/descent/heat_screen_view.h"

#include "core/utils/coroutine_runner.h"
#include "core/utils/easing.h"
#include "core/utils/instantiator.h"
#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/container/container.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas_group.h"
#include "shell/localisation/localized_text.h"
#include "ui/menu/descent/better_than.h"

namespace dravelund {
namespace {

constexpr float FadeDuration = 0.25f;

// Carries the component's lifetime with the transform, so that a pulse can notice when its target
// is gone.
Ref<Transform> TransformOf(const Component& component) {
    return {&component.GetTransform(), component.GetLifetime()};
}

// A label grows a fifth and settles back, so that a change is seen.
Routine Pulse(std::vector<Ref<Transform>> targets) {
    // Scales are absolute, not multiplied onto the present one, so a pulse stopped halfway and
    // started again does not make the label grow for good.
    const auto scaleAll = [targets](float scale) {
        for (const Ref<Transform>& target : targets)
            if (target) target->SetLocalScale(Vec3(scale));
    };
    co_await TweenExtensions::Progress(0.15f,
                                       [=](float p) { scaleAll(Lerp(1.f, 1.2f, EasingFunctions::DefaultEasing(p))); });
    co_await TweenExtensions::Progress(0.1f,
                                       [=](float p) { scaleAll(Lerp(1.2f, 1.f, EasingFunctions::DefaultEasing(p))); });
}

} // namespace

void HeatBarView::Describe(Fields& fields) {
    fields("currentHeatImage", _currentHeatImage).Required();
    fields("capacityImage", _capacityImage).Required();
    fields("chains", _chains).Required();
    fields("barRoot", _barRoot).Required();
    fields("levelLabel", _levelLabel).Required();
    fields("betterThanLabel", _betterThanLabel).Required();
    fields("highScoreLabel", _highScoreLabel).Required();
    fields("particles", _particles);
    fields("tipStart", _tipStart);
    fields("betterThanFormatKey", _betterThanFormatKey).Required();
    fields("highScoreFormatKey", _highScoreFormatKey).Required();
    fields("defaultColor", _defaultColor);
    fields("intensifiedColor", _intensifiedColor);
    fields("backOffColor", _backOffColor);
}

// Call this before SetHighScore, which shows the rating stored here. The fill is animated only
// while the bar is active in the scene; otherwise it jumps to its final colour and length.
void HeatBarView::SetHeatLevel(int current, int max, int total, float betterThan) {
    const auto [capacity, target] = FillOf(current, max, total);
    _capacityImage->SetFillAmount(capacity);
    // The shut stretch covers the rest of the track as a share of it, so that it still meets the reach when it turns.
    _chains->SetAnchors({capacity, _chains->AnchorMin().y}, {1, _chains->AnchorMax().y});
    // With no extra width of its own, the shut stretch is sized by its anchors alone: a capacity
    // of 0.3 leaves it the right 70% of the track.
    _chains->SetSizeDelta({0, _chains->SizeDelta().y});
    // Shown one above the stored level, so an untouched heat of 0 reads as 1. The high score is
    // shifted in the same way.
    _levelLabel->SetText(std::to_string(current + 1));
    _betterThan = betterThan;

    const bool atMax = current == max;
    // Apart from the fill, which it must not stop: at the reach the tip sparks whichever way the bar went, and also
    // when the bar opens there. A reach since left sparks no more.
    _maxRoutine.Stop();
    if (atMax) _maxRoutine = CoroutineRunner::Instance().StartRoutine(FillAtMax(this, target));
    if (GetObject().ActiveInHierarchy()) {
        _barRoutine.Stop();
        _barRoutine = StartRoutine(FillRoutine(target, atMax));
        _labelRoutine.Stop();
        _labelRoutine = StartRoutine(Pulse({TransformOf(*_levelLabel)}));
    } else {
        _currentHeatImage->SetColor(atMax ? _intensifiedColor : _defaultColor);
        SetFillAmount(target);
    }
}

// From a tenth of all levels upwards the bar is to scale: max 5 of 40 gives a capacity of 0.125,
// and current 2 a target of 0.05. Below that the reach is widened: max 2 of 50 is only 0.04, so
// the capacity becomes 0.1 + 0.02 = 0.12, and current 1 fills half of it, 0.06. A whole of 0
// counts as a share of 0 instead of dividing by it.
HeatBarView::Fill HeatBarView::FillOf(int current, int max, int total) {
    const auto share = [](int part, int whole) { return whole > 0 ? static_cast<float>(part) / whole : 0.f; };
    if (share(max, total) >= 0.1f) return {share(max, total), share(current, total)};
    const float capacity = 0.1f + 0.01f * static_cast<float>(max);
    return {capacity, share(current, max) * capacity};
}

void HeatBarView::SetHighScore(int highScore) const {
    _highScoreLabel->SetLocalizationKey(_highScoreFormatKey);
    _highScoreLabel->SetParameters(highScore + 1);
    ShowBetterThan(*_betterThanLabel, _betterThanFormatKey, _betterThan);
}

// Takes a reference instead of using this, because the shared host can outlive the bar; the
// reference is tested again after each wait.
Routine HeatBarView::FillAtMax(Ref<HeatBarView> bar, float target) {
    co_await WaitForSeconds(0.2f);
    if (!bar) co_return;
    // The tip is moved to the target a frame before the sparks start, so that they do not burst
    // from its old place.
    bar->SetFillAmount(target);
    co_await NextFrame();
    if (!bar) co_return;
    if (bar->_particles) bar->_particles->Play();
    bar->SetEmission(true);
}

// Starts from the fill and colour now on screen, so a change made during an earlier sweep carries
// on from there without a jump.
Routine HeatBarView::FillRoutine(float target, bool atMax) {
    const float start = _currentHeatImage->FillAmount();
    const Color startColor = _currentHeatImage->GetColor();
    const bool rising = target > start;
    const Color targetColor = rising ? _intensifiedColor : _backOffColor;
    // Only a rising bar starts sparks here. They end once the eased progress passes 0.8, unless
    // the bar stops at its reach, where they go on.
    if (rising && _particles) {
        _particles->Play();
        SetEmission(true);
    }
    co_await TweenExtensions::Progress(1, [=, this](float p) {
        const float f = EasingFunctions::DefaultEasing(p);
        _currentHeatImage->SetColor(Lerp(startColor, targetColor, Clamp01(f)));
        SetFillAmount(start + f * (target - start));
        if (f > 0.8f && !atMax) SetEmission(false);
    });
    // At the reach the bar keeps the colour it arrived with; elsewhere it settles back to the
    // default over half a second.
    if (atMax) co_return;
    SetEmission(false);
    co_await TweenExtensions::Color(_currentHeatImage, targetColor, _defaultColor, 0.5f);
}

// Moves the fill and the spark tip together. On a track 400 wide, a value of 0.25 puts the tip 100
// to the right of its start.
void HeatBarView::SetFillAmount(float value) const {
    _currentHeatImage->SetFillAmount(value);
    if (!_particles || !_tipStart) return;
    const Vec3 start = _tipStart->LocalPosition();
    _particles->GetTransform().SetLocalPosition({start.x + _barRoot->Width() * value, start.y, start.z});
}

void HeatBarView::SetEmission(bool on) const {
    if (_particles) _particles->EmissionEnabled = on;
}

void HeatConditionView::Describe(Fields& fields) {
    fields("nameLabel", _nameLabel).Required();
    fields("changeLabel", _changeLabel).Required();
    fields("levelLabel", _levelLabel).Required();
    fields("decreaseButton", _decreaseButton).Required();
    fields("increaseButton", _increaseButton).Required();
}

// The condition and view model are stored first, since the handlers and both updates below read
// them.
void HeatConditionView::Setup(HeatCondition& condition, HeatScreenViewModel& viewModel) {
    _condition = AssetRef<HeatCondition>(&condition);
    _viewModel = &viewModel;
    // Raised for a change in any row. Each row listens, because one row using the last free level
    // must also shut the increase buttons of the others.
    viewModel.ConfigurationChangedEvent.Subscribe(this, [this] { UpdateButtons(); });
    _nameLabel->SetText(condition.ConditionName());
    _decreaseButton->OnClick.Subscribe(this, [this] {
        _viewModel->DecreaseCondition(*_condition);
        UpdateLabels();
    });
    _increaseButton->OnClick.Subscribe(this, [this] {
        _viewModel->IncreaseCondition(*_condition);
        UpdateLabels();
    });
    UpdateLabels();
    UpdateButtons();
}

void HeatConditionView::UpdateLabels() {
    const int level = _viewModel->GetConditionLevel(*_condition);
    // Level 0 has no effect to describe, so no modifier is asked for and the text stays empty.
    _changeLabel->SetText(level == 0 ? "" : _condition->GetModifier(level).GetChangeInText());
    _levelLabel->SetText(std::to_string(level));
    // Rows are also set up while the screen is still hidden; then the text is enough and no pulse
    // is started.
    if (!GetObject().ActiveInHierarchy()) return;
    _pulse.Stop();
    _pulse = StartRoutine(Pulse({TransformOf(*_levelLabel), TransformOf(*_changeLabel)}));
}

void HeatConditionView::UpdateButtons() const {
    _decreaseButton->SetInteractable(_viewModel->CanDecreaseCondition(*_condition));
    _increaseButton->SetInteractable(_viewModel->CanIncreaseCondition(*_condition));
}

void HeatScreenView::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("canvasGroup", _canvasGroup).Required();
    fields("worldNameLabel", _worldNameLabel).Required();
    fields("heatLevelLabel", _heatLevelLabel).Required();
    fields("goldChangeLabel", _goldChangeLabel).Required();
    fields("pointsLeftLabel", _pointsLeftLabel).Required();
    fields("pointsLeftFormatKey", _pointsLeftFormatKey).Required();
    fields("bookRewardPanel", _bookRewardPanel).Required();
    fields("heatBar", _heatBar).Required();
    fields("rowsContainer", _rowsContainer).Required();
    fields("rowTemplate", _rowTemplate).Required();
    fields("backButton", _backButton).Required();
    fields("playButton", _playButton).Required();
}

void HeatScreenView::Inject(Container& services) {
    services.Inject(_instantiator);
}

void HeatScreenView::Awake() {
    // The template serves only as a pattern. Its copies are switched on one by one in BuildRows.
    _rowTemplate->GetObject().SetActive(false);
    _canvasGroup->SetAlpha(0);
    _root->SetActive(false);
    _backButton->OnClick.Subscribe(this, [this] { ViewModel().GoToDescentScreen(); });
    _playButton->OnClick.Subscribe(this, [this] { ViewModel().Play(); });
}

void HeatScreenView::SetViewModel(HeatScreenViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    // The view model loads the configuration before it raises this, so Show can read conditions
    // and levels at once.
    viewModel.ShowEvent.Subscribe(this, &HeatScreenView::Show);
    viewModel.HideEvent.Subscribe(this, &HeatScreenView::Hide);
    viewModel.ConfigurationChangedEvent.Subscribe(this, &HeatScreenView::UpdateHeatLevelDisplay);
}

void HeatScreenView::Dispose() {
    // The view may be disposed without ever having been given a view model, and then there is
    // nothing to unsubscribe from.
    if (!HasViewModel()) return;
    for (Event<>* event : {&ViewModel().ShowEvent, &ViewModel().HideEvent, &ViewModel().ConfigurationChangedEvent})
        event->Unsubscribe(this);
}

void HeatScreenView::Show() {
    _worldNameLabel->SetText(ViewModel().GetWorldName());
    _fade.Stop();
    // Drawn while still hidden, so that the screen opens on the saved heat rather than sweeping to it.
    BuildRows();
    UpdateHeatLevelDisplay();
    TakeInput(true);
    _root->SetActive(true);
    _fade = StartRoutine(TweenExtensions::Progress(FadeDuration, [this](float p) { _canvasGroup->SetAlpha(p); }));
}

void HeatScreenView::Hide() {
    _fade.Stop();
    // A screen on its way out takes no more presses.
    TakeInput(false);
    // The view is passed as an argument rather than captured: the lambda is a temporary that is
    // gone after this statement, while a coroutine keeps its parameters in its own frame.
    _fade = StartRoutine([](HeatScreenView* view) -> Routine {
        co_await TweenExtensions::ReverseProgress(FadeDuration, [view](float p) { view->_canvasGroup->SetAlpha(p); });
        // Switched off only after the fade, or the screen would vanish at once. Show stops this
        // routine first, so that a late hide cannot switch off a screen opened again.
        view->_root->SetActive(false);
    }(this));
}

void HeatScreenView::TakeInput(bool take) const {
    _canvasGroup->SetInteractable(take);
    _canvasGroup->SetBlocksRaycasts(take);
}

void HeatScreenView::BuildRows() {
    for (const Ref<HeatConditionView>& row : _rows)
        if (row) {
            // Switched off before it is destroyed, so that an old row is not seen beside the new
            // ones.
            row->GetObject().SetActive(false);
            row->GetObject().Destroy();
        }
    _rows.clear();
    for (const auto& [condition, level] : ViewModel().GetHeatConditions()) {
        const Ref<HeatConditionView> row = _instantiator->Instantiate(_rowTemplate, &*_rowsContainer);
        row->GetObject().SetName(condition->ConditionId());
        row->GetObject().SetActive(true);
        row->Setup(*condition, ViewModel());
        _rows.push_back(row);
    }
}

// Recomputes everything from the view model, so it can be called at any time after the
// configuration is loaded.
void HeatScreenView::UpdateHeatLevelDisplay() const {
    const HeatScreenViewModel& model = ViewModel();
    const int current = model.GetCurrentHeatLevel(), max = model.GetMaxHeatLevel();
    _heatLevelLabel->SetText(std::to_string(current));
    _heatBar->SetHeatLevel(current, max, model.GetTotalLevels(), model.GetBetterThanValue());
    _heatBar->SetHighScore(model.GetHighScore());
    _pointsLeftLabel->SetLocalizationKey(_pointsLeftFormatKey);
    // Levels still free to set: with a reach of 4 and 1 level set, it shows 3.
    _pointsLeftLabel->SetParameters(max - current);
    // The cast drops the fraction, so 12.9 is shown as +12%.
    _goldChangeLabel->SetText(Format("+{0}%", static_cast<int>(model.GetGoldChange())));
    _bookRewardPanel->SetActive(model.ShouldGiveRandomBook());
}

} // namespace dravelund
