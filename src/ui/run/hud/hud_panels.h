#pragma once

#include "core/utils/ex_coroutine.h"
#include "core/utils/singleton.h"
#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "kit/vfx/interface_effects.h"
#include "shell/localisation/localization_key.h"

// The small pieces of the HUD and its neighbours, which the HUD's view and the gui world's systems call directly.
namespace dravelund {

namespace engine {
class Button;
class Canvas;
class Image;
class Label;
class RectTransform;
} // namespace engine
class VignetteController;

// The hero's kills, which jump and brighten at each change.
class GuiKillCountPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateKillCountValue(int value);
    // The text alone.
    void SetLabelValue(int value);

private:
    void Awake() override;
    Routine Blink();

    Ref<Label> _label;
    float _targetScale = 1.2f;
    float _effectDuration = 0.15f;
    float _blinkBrightness = 2;
    RoutineHandle _blink;
    Vec3 _defaultScale{1}, _blinkScale{1};
    Color _defaultColor, _blinkColor;
};

// An amount through a format with one placeholder.
class GuiCollectedAmountPanel : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void SetAmount(int amount);

private:
    Ref<Label> _label;
    std::string _format = "{0}";
};

class GuiCollectedCoinsPanel : public GuiCollectedAmountPanel {
public:
    void SetCoinsAmount(int coinsAmount) { SetAmount(coinsAmount); }
};

class GuiCollectedKeysPanel : public GuiCollectedAmountPanel {
public:
    void SetKeysAmount(int keysAmount) { SetAmount(keysAmount); }
};

// The banner that names the stage, the place and the heat, and opens and closes by itself.
class GuiStageInformationPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void DisplayTutorialInfo();
    void DisplayLocationName(const std::string& locationName);
    void DisplayStageName(int stageNumber, int totalStages);
    void DisplayHeatInformation(int heatLevel);
    // Opens the banner two seconds from now, and closes it again. Each call animates it once more.
    void DisplayStageInformation();

private:
    Routine OpenAndClose();

    Ref<Label> _stageText, _locationText, _heatLevelText;
    LocalizationKey _stageCountFormatKey, _finalStageKey, _tutorialStageKey, _heatLevelFormatKey;
    Ref<RectTransform> _frame;
    float _targetHeight = 200;
    float _appearDuration = 2;
};

// The hero's level and stats, for the pause screen.
class GuiStatsPart : public Component {
public:
    void Describe(Fields& fields) override;

    // Nothing while the hero is dead.
    void UpdateStats();
    void SetLevel(int value);

private:
    Ref<Label> _level, _maxHealth, _force, _criticalHitChance, _cooldown, _speed, _projectileCount, _vampirism,
        _regeneration, _experienceGain, _pickUpRange, _fireDamage, _coldDamage, _bloodDamage, _magicDamage;
    LocalizationKey _levelFormatKey;
};

// Ten of the stats, set one by one.
class GuiStatsPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void SetMaxHealth(float value);
    void SetForce(float value);
    void SetCriticalHitChance(float value);
    void SetCooldown(float value);
    void SetSpeed(float value);
    void SetProjectileCount(float value);
    void SetVampirism(float value);
    void SetRegeneration(float value);
    void SetExperienceGain(float value);
    void SetPickUpRange(float value);

private:
    Ref<Label> _maxHealth, _force, _criticalHitChance, _cooldown, _speed, _projectileCount, _vampirism, _regeneration,
        _experienceGain, _pickUpRange;
};

// A button that stands for a switch: tinted by its state, and flipping it when clicked.
class ToggleButton : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows the state without reporting it.
    void SetToggle(bool value);
    bool IsOn() const { return _isOn; }

    Event<bool> OnValueChange;

private:
    void Awake() override;
    void OnClick();
    void ShowStateViews() const;

    Ref<Button> _button;
    Color _onColor{0, 1, 0, 1};
    Color _offColor{1, 0, 0, 1};
    std::vector<Ref<Image>> _images;
    // Shown in one state each, so that the state reads in words and not in colour alone.
    Ref<GameObject> _whenOn, _whenOff;
    bool _isOn = false;
};

// The switches that can be changed in a run, saved at once, and the turn of the screen.
class GuiSettingsPanel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override;
    void TurnScreen();
    Routine KeepTurnInView();

    Ref<ToggleButton> _showDamageNumbersButton, _musicButton, _sfxButton, _showCorpsesButton, _vibrationButton,
        _postProcessingButton;
    Ref<Button> _orientationButton;
    RoutineHandle _keepInView;
};

// Tints the whole run, fading from the colour of the moment.
class ColorFilterController : public Component {
public:
    void Describe(Fields& fields) override;

    void SetColor(Color color, float duration);

private:
    void Awake() override;
    Routine Fade(Color target, float duration);

    Ref<Image> _image;
    ExCoroutine _fade{this};
};

// What the game scene's interface offers the gui world and the field: the canvas of the run's screens, and the tint.
class GameplayGuiManager : public Singleton<GameplayGuiManager>, public IFieldOverlays {
public:
    void Describe(Fields& fields) override;

    // The same as the game context's.
    Canvas& RootCanvas() const { return *_rootCanvas; }
    Transform& RootCanvasNode() const override;
    dravelund::ColorFilterController& ColorFilterController() const { return *_colorFilterController; }
    // Darkens the field from its edges: the blood moon and blindness.
    VignetteController& BlackVignette() const override { return *_blackVignette; }

private:
    Ref<Canvas> _rootCanvas;
    Ref<dravelund::ColorFilterController> _colorFilterController;
    Ref<VignetteController> _blackVignette;
};

class GuiBuildVersionLabel : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    Ref<Label> _label;
};

} // namespace dravelund
