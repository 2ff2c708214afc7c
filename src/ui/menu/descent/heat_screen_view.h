#pragma once

#include "engine/base/color.h"
#include "engine/routines/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_key.h"
#include "ui/menu/descent/heat_screen_view_model.h"
#include "ui/menu/host/main_menu_gui.h"

namespace dravelund {

namespace engine {
class CanvasGroup;
class ParticleSystem;
} // namespace engine
class IInstantiator;
class LocalizedTextWithParameters;

// The heat of the world as a bar: what is set, how far it may go, and the stretch out of reach, shut.
class HeatBarView : public Component {
public:
    void Describe(Fields& fields) override;

    void SetHeatLevel(int current, int max, int total, float betterThan);
    // Also shows the rating last given, which means nothing while the high score is 0.
    void SetHighScore(int highScore) const;

    struct Fill {
        float Capacity, Target;
    };
    // How much of the bar may be filled, and how much is. A small reachable share still shows as a stretch of bar.
    static Fill FillOf(int current, int max, int total);

private:
    Routine FillRoutine(float target, bool atMax);
    // On the shared host, so that it also runs for a bar that is still hidden.
    static Routine FillAtMax(Ref<HeatBarView> bar, float target);
    void SetFillAmount(float value) const;
    void SetEmission(bool on) const;

    Ref<Image> _currentHeatImage, _capacityImage;
    Ref<RectTransform> _chains, _barRoot;
    Ref<Label> _levelLabel;
    Ref<LocalizedTextWithParameters> _betterThanLabel, _highScoreLabel;
    Ref<ParticleSystem> _particles;
    Ref<Transform> _tipStart;
    LocalizationKey _betterThanFormatKey, _highScoreFormatKey;
    Color _defaultColor, _intensifiedColor, _backOffColor;
    float _betterThan = 0;
    RoutineHandle _barRoutine, _labelRoutine, _maxRoutine;
};

// One condition: its name, what its level does, and the two buttons.
class HeatConditionView : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(HeatCondition& condition, HeatScreenViewModel& viewModel);

private:
    void UpdateLabels();
    void UpdateButtons() const;

    Ref<Label> _nameLabel, _changeLabel, _levelLabel;
    Ref<Button> _decreaseButton, _increaseButton;
    AssetRef<HeatCondition> _condition;
    HeatScreenViewModel* _viewModel = nullptr;
    RoutineHandle _pulse;
};

class HeatScreenView : public BaseView<HeatScreenViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;

    void Inject(Container& services) override;
    void SetViewModel(HeatScreenViewModel& viewModel) override;
    void Initialize() override {}
    void Dispose() override;

private:
    void Awake() override;
    void Show();
    void Hide();
    void TakeInput(bool take) const;
    void BuildRows();
    void UpdateHeatLevelDisplay() const;

    Ref<GameObject> _root, _bookRewardPanel;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Label> _worldNameLabel, _heatLevelLabel, _goldChangeLabel;
    Ref<LocalizedTextWithParameters> _pointsLeftLabel;
    LocalizationKey _pointsLeftFormatKey;
    Ref<HeatBarView> _heatBar;
    Ref<Transform> _rowsContainer;
    Ref<HeatConditionView> _rowTemplate;
    Ref<IInstantiator> _instantiator;
    Ref<Button> _backButton, _playButton;
    std::vector<Ref<HeatConditionView>> _rows;
    RoutineHandle _fade;
};

} // namespace dravelund
