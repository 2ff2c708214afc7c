/*
 * Draws the run's counters, stage banner, stats, settings switches and colour tint. Values are
 * either pushed in by callers, such as the HUD's view, or read on demand from the hero's
 * components and the stored preferences. ToggleButton reports clicks through OnValueChange, and
 * GuiSettingsPanel turns those reports into saved preferences. The blink, the banner, the tint and
 * the scroll after a turn of the screen run over several frames as routines; plain labels are
 * written at once.
 */
#include "ui/run/hud/hud_panels.h"

#include "kit/vfx/interface_effects.h"

#include "core/ecs/world_provider.h"
#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/application.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/time.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_rect.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/storage_service.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace dravelund {
namespace {

constexpr float BannerDelay = 2;

// The float's general form: seven significant digits at most, and only those needed, so that a stat that upgrades
// multiply reads as a number and not as a float's every digit.
std::string Plain(float value) {
    constexpr int Significant = 7;
    // Counts the digits before the point: 12.5 has a log10 near 1.1, so whole is 2 and five
    // optional decimals remain. Zero has no logarithm and is taken as one digit. Below one the
    // count is zero or less, so leading zeros cost no significant digits: 0.05 gives -1 and eight
    // decimals.
    const int whole = value == 0 ? 1 : FloorToInt(std::log10(std::abs(value))) + 1;
    // A value with more than seven whole digits would give a negative count, which std::string
    // would take as a huge length, so the count stops at zero.
    return Format("{0:0." + std::string(std::max(0, Significant - whole), '#') + "}", value);
}

// Adds the sign without scaling: a stored 150 reads as 150%, not 1.5 as 150%.
std::string Share(float value) {
    return Plain(value) + "%";
}

// Shows the clamped value, so a label keeps to the stat's limits. The form is Plain or Share,
// chosen by the caller for each stat.
template <class Stat>
void ShowStat(Entity hero, Label& label, std::string (*form)(float)) {
    label.SetText(form(hero.Get<Stat>().GetClampedValue()));
}

// The ten stat labels that the pause screen's part and the stats panel both have, in this order.
constexpr std::array<const char*, 10> HeroStatFields = {
    "maxHealth",       "force",     "criticalHitChance", "cooldown",       "speed",
    "projectileCount", "vampirism", "regeneration",      "experienceGain", "pickUpRange"};

// Only the index pairs a label with its name, so callers must list the labels in the order of
// HeroStatFields; two swapped pointers would still compile and show one stat in the other's place.
// The list must be full, as a shorter one leaves null pointers that are dereferenced here.
void DescribeHeroStats(Fields& fields, const std::array<Ref<Label>*, HeroStatFields.size()>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i)
        fields(HeroStatFields[i], *labels[i]).Required();
}

// Channels may pass 1: 0.8 at brightness 2 becomes 1.6. Alpha is kept, so a blink changes no
// transparency.
Color Brightened(Color color, float brightness) {
    return {color.R * brightness, color.G * brightness, color.B * brightness, color.A};
}

} // namespace

void GuiKillCountPanel::Describe(Fields& fields) {
    fields("label", _label).Required();
    fields("targetScale", _targetScale);
    fields("effectDuration", _effectDuration).AtLeast(0);
    fields("blinkBrightness", _blinkBrightness).AtLeast(0);
}

void GuiKillCountPanel::Awake() {
    // The resting look is taken once, before a blink has touched it. Reading it later could catch
    // a half-finished blink and make that the new default.
    _defaultColor = _label->GetColor();
    _blinkColor = Brightened(_defaultColor, _blinkBrightness);
    _defaultScale = GetTransform().LocalScale();
    _blinkScale = _defaultScale * _targetScale;
}

void GuiKillCountPanel::UpdateKillCountValue(int value) {
    // The running blink is stopped first, so that two of them don't write the scale and colour at
    // once. Quick kills therefore start again from the peak.
    _blink.Stop();
    SetLabelValue(value);
    // A hidden panel still gets its new text, but no routine is started on an inactive object.
    if (GetObject().ActiveInHierarchy()) _blink = StartRoutine(Blink());
}

void GuiKillCountPanel::SetLabelValue(int value) {
    _label->SetText(Format("<sprite=20> {0}", value));
}

Routine GuiKillCountPanel::Blink() {
    // Starts at the peak and eases back in a straight line: with a duration of 0.15 and a scale of
    // 1.2, k is 0.5 after 0.075 seconds and the panel stands at 1.1 times its resting size. A
    // duration of zero skips the loop, and with it the division.
    for (float t = 0; t < _effectDuration; t += Time::Delta()) {
        const float k = Clamp01(t / _effectDuration);
        GetTransform().SetLocalScale(_blinkScale + (_defaultScale - _blinkScale) * k);
        _label->SetColor(_blinkColor + (_defaultColor - _blinkColor) * k);
        co_await NextFrame();
    }
    // The last step of the loop has a k below 1, so the resting values are set here exactly.
    GetTransform().SetLocalScale(_defaultScale);
    _label->SetColor(_defaultColor);
}

void GuiCollectedAmountPanel::Describe(Fields& fields) {
    fields("label", _label).Required();
    fields("format", _format);
}

// The pattern comes from the fields, so the scene can add an icon or a word around the number; the
// default "{0}" shows 25 as 25.
void GuiCollectedAmountPanel::SetAmount(int amount) {
    _label->SetText(Format(_format, amount));
}

void GuiStageInformationPanel::Describe(Fields& fields) {
    fields("stageText", _stageText).Required();
    fields("locationText", _locationText).Required();
    fields("heatLevelText", _heatLevelText).Required();
    fields("stageCountFormatKey", _stageCountFormatKey).Required();
    fields("finalStageKey", _finalStageKey).Required();
    fields("tutorialStageKey", _tutorialStageKey).Required();
    fields("heatLevelFormatKey", _heatLevelFormatKey).Required();
    fields("frame", _frame).Required();
    fields("targetHeight", _targetHeight).AtLeast(0);
    fields("appearDuration", _appearDuration).AtLeast(0);
}

// Writes the same label as DisplayStageName, so the later of the two calls decides what the banner
// says.
void GuiStageInformationPanel::DisplayTutorialInfo() {
    _stageText->SetEnabled(true);
    _stageText->SetText(_tutorialStageKey.GetString());
}

// A row shows only once it has something to say, so that a banner of fewer rows keeps them in its middle.
void GuiStageInformationPanel::DisplayLocationName(const std::string& locationName) {
    _locationText->GetObject().SetActive(true);
    _locationText->SetEnabled(true);
    _locationText->SetText(locationName);
}

void GuiStageInformationPanel::DisplayStageName(int stageNumber, int totalStages) {
    _stageText->SetEnabled(true);
    // Stage 3 of 5 goes through the count format with both numbers, while 5 of 5 shows the final
    // stage's text and no numbers. Stage numbers must count from 1 for this comparison to hold.
    _stageText->SetText(stageNumber == totalStages ? _finalStageKey.GetString()
                                                   : _stageCountFormatKey.GetString(stageNumber, totalStages));
}

void GuiStageInformationPanel::DisplayHeatInformation(int heatLevel) {
    _heatLevelText->GetObject().SetActive(true);
    _heatLevelText->SetEnabled(true);
    _heatLevelText->SetText(_heatLevelFormatKey.GetString(heatLevel));
}

void GuiStageInformationPanel::DisplayStageInformation() {
    StartRoutine(OpenAndClose());
}

Routine GuiStageInformationPanel::OpenAndClose() {
    co_await WaitForSeconds(BannerDelay);
    const Ref<RectTransform> frame = _frame;
    const float height = _targetHeight;
    frame->GetObject().SetActive(true);
    // The width is read at each step: a turn meanwhile gives the frame the width of the new shape.
    const auto open = [&](float t) { frame->SetSize({frame->Size().x, EasingFunctions::DefaultEasing(t) * height}); };
    // Both passes use the same function, so the closing retraces the opening. With the default
    // duration of 2 the banner opens for two seconds and closes for two, and is gone about six
    // seconds after the call, the delay included.
    co_await TweenExtensions::Progress(_appearDuration, open);
    co_await TweenExtensions::ReverseProgress(_appearDuration, open);
    // Turned off at the end, so that a frame of no height doesn't stay active between banners.
    frame->GetObject().SetActive(false);
}

void GuiStatsPart::Describe(Fields& fields) {
    fields("level", _level).Required();
    DescribeHeroStats(fields, {&_maxHealth, &_force, &_criticalHitChance, &_cooldown, &_speed, &_projectileCount,
                               &_vampirism, &_regeneration, &_experienceGain, &_pickUpRange});
    fields("fireDamage", _fireDamage).Required();
    fields("coldDamage", _coldDamage).Required();
    fields("bloodDamage", _bloodDamage).Required();
    fields("magicDamage", _magicDamage).Required();
    fields("levelFormatKey", _levelFormatKey).Required();
}

void GuiStatsPart::SetLevel(int value) {
    _level->SetText(_levelFormatKey.GetString(value));
}

void GuiStatsPart::UpdateStats() {
    const Entity hero = WorldProvider::Hero();
    // The labels keep their last values when the hero is dead, since the reads below need a living
    // entity.
    if (hero.IsDead()) return;
    SetLevel(hero.Get<ExperienceComponent>().CurrentLevel);
    ShowStat<MaxHealthComponent>(hero, *_maxHealth, Plain);
    ShowStat<SpeedComponent>(hero, *_speed, Plain);
    ShowStat<CooldownComponent>(hero, *_cooldown, Share);
    ShowStat<ForceComponent>(hero, *_force, Share);
    ShowStat<CriticalHitChanceComponent>(hero, *_criticalHitChance, Share);
    ShowStat<VampirismComponent>(hero, *_vampirism, Share);
    ShowStat<ProjectileCountComponent>(hero, *_projectileCount, Plain);
    ShowStat<PickUpRangeComponent>(hero, *_pickUpRange, Plain);
    ShowStat<ExperienceGainComponent>(hero, *_experienceGain, Share);
    ShowStat<RegenerationComponent>(hero, *_regeneration, Share);
    ShowStat<FireDamageComponent>(hero, *_fireDamage, Share);
    ShowStat<ColdDamageComponent>(hero, *_coldDamage, Share);
    ShowStat<BloodDamageComponent>(hero, *_bloodDamage, Share);
    ShowStat<MagicDamageComponent>(hero, *_magicDamage, Share);
}

void GuiStatsPanel::Describe(Fields& fields) {
    // The order must match HeroStatFields, as in GuiStatsPart.
    DescribeHeroStats(fields, {&_maxHealth, &_force, &_criticalHitChance, &_cooldown, &_speed, &_projectileCount,
                               &_vampirism, &_regeneration, &_experienceGain, &_pickUpRange});
}

// This setter and those below use the same forms as GuiStatsPart::UpdateStats, so a stat reads
// alike on both screens. They show what they are given: clamping is left to the caller, whereas
// UpdateStats reads clamped values.
void GuiStatsPanel::SetMaxHealth(float value) {
    _maxHealth->SetText(Plain(value));
}
void GuiStatsPanel::SetForce(float value) {
    _force->SetText(Share(value));
}
void GuiStatsPanel::SetCriticalHitChance(float value) {
    _criticalHitChance->SetText(Share(value));
}
void GuiStatsPanel::SetCooldown(float value) {
    _cooldown->SetText(Share(value));
}
void GuiStatsPanel::SetSpeed(float value) {
    _speed->SetText(Plain(value));
}
void GuiStatsPanel::SetProjectileCount(float value) {
    _projectileCount->SetText(Plain(value));
}
void GuiStatsPanel::SetVampirism(float value) {
    _vampirism->SetText(Share(value));
}
void GuiStatsPanel::SetRegeneration(float value) {
    _regeneration->SetText(Share(value));
}
void GuiStatsPanel::SetExperienceGain(float value) {
    _experienceGain->SetText(Share(value));
}
void GuiStatsPanel::SetPickUpRange(float value) {
    _pickUpRange->SetText(Plain(value));
}

void ToggleButton::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("onColor", _onColor);
    fields("offColor", _offColor);
    fields("images", _images);
    fields("whenOn", _whenOn);
    fields("whenOff", _whenOff);
    fields("isOn", _isOn);
}

void ToggleButton::Awake() {
    _button->OnClick.Subscribe(this, &ToggleButton::OnClick);
    // Shows the authored _isOn even if SetToggle has not been called yet.
    ShowStateViews();
}

// Raises no event, so GuiSettingsPanel can load a stored value without saving it straight back.
void ToggleButton::SetToggle(bool value) {
    _isOn = value;
    const Color tint = value ? _onColor : _offColor;
    // The image on the button itself is optional, but the entries of _images are used untested and
    // must be set.
    if (const Ref<Image> target = _button->GetComponent<Image>()) target->SetColor(tint);
    for (const Ref<Image>& image : _images)
        image->SetColor(tint);
    ShowStateViews();
}

void ToggleButton::ShowStateViews() const {
    if (_whenOn) _whenOn->SetActive(_isOn);
    if (_whenOff) _whenOff->SetActive(!_isOn);
}

void ToggleButton::OnClick() {
    // The state changes before the report, so a listener that asks IsOn gets the same value as the
    // event carries.
    SetToggle(!_isOn);
    OnValueChange.Raise(_isOn);
}

void GuiSettingsPanel::Describe(Fields& fields) {
    fields("showDamageNumbersButton", _showDamageNumbersButton).Required();
    fields("musicButton", _musicButton).Required();
    fields("sfxButton", _sfxButton).Required();
    fields("showCorpsesButton", _showCorpsesButton).Required();
    fields("vibrationButton", _vibrationButton).Required();
    fields("postProcessingButton", _postProcessingButton).Required();
    fields("orientationButton", _orientationButton).Required();
}

// Read anew at each enabling, so that a preference changed elsewhere shows correctly when the
// panel opens again.
void GuiSettingsPanel::OnEnable() {
    PreferencesProvider& preferences = StorageService::Instance().Preferences();
    _showCorpsesButton->SetToggle(preferences.ShowCorpses.Value());
    _musicButton->SetToggle(preferences.PlayMusic.Value());
    _sfxButton->SetToggle(preferences.PlaySfx.Value());
    _showDamageNumbersButton->SetToggle(preferences.ShowDamageNumbers.Value());
    _vibrationButton->SetToggle(preferences.PlayVibration.Value());
    _postProcessingButton->SetToggle(preferences.PostProcessing.Value());
}

void GuiSettingsPanel::Start() {
    // The member pointer names the preference, so one handler serves all six switches. The storage
    // is looked up at each click, and the value is set before SaveAll so that the save includes
    // it.
    const auto bind = [this](const Ref<ToggleButton>& button, Observable<bool> PreferencesProvider::* preference) {
        button->OnValueChange.Subscribe(this, [preference](bool value) {
            IStorageService& storage = StorageService::Instance();
            (storage.Preferences().*preference).SetValue(value);
            storage.SaveAll();
        });
    };
    bind(_showCorpsesButton, &PreferencesProvider::ShowCorpses);
    bind(_musicButton, &PreferencesProvider::PlayMusic);
    bind(_sfxButton, &PreferencesProvider::PlaySfx);
    bind(_showDamageNumbersButton, &PreferencesProvider::ShowDamageNumbers);
    bind(_vibrationButton, &PreferencesProvider::PlayVibration);
    bind(_postProcessingButton, &PreferencesProvider::PostProcessing);
    // A plain button and not a switch: it has no state to load in OnEnable, and its press writes
    // no preference.
    _orientationButton->OnClick.Subscribe(this, &GuiSettingsPanel::TurnScreen);
}

void GuiSettingsPanel::TurnScreen() {
    // Both portrait forms lead to LandscapeLeft and both landscape forms to Portrait, so two
    // presses from Portrait return to it. Any other orientation leaves the screen and the scroll
    // alone.
    switch (Screen::Orientation()) {
    case ScreenOrientation::Portrait:
    case ScreenOrientation::PortraitUpsideDown: Screen::SetOrientation(ScreenOrientation::LandscapeLeft); break;
    case ScreenOrientation::LandscapeLeft:
    case ScreenOrientation::LandscapeRight: Screen::SetOrientation(ScreenOrientation::Portrait); break;
    default: return;
    }
    // A second press replaces the wait of the first, so only the latest turn moves the scroll.
    _keepInView.Stop();
    _keepInView = StartRoutine(KeepTurnInView());
}

// The sheet that holds the panel is laid out anew in the other shape, and would leave its scroll where it was, with
// the button just pressed cut at its edge: the whole panel comes into sight.
Routine GuiSettingsPanel::KeepTurnInView() {
    // A turn takes a frame or two to reach the screen; a window that refuses it never does.
    constexpr int MostFrames = 30;
    // Read after the turn was requested, this counts on Orientation giving the old shape until the
    // turn takes effect. The wait ends at the change or after 30 frames, so a refused turn still
    // ends in a scroll into view.
    const ScreenOrientation before = Screen::Orientation();
    for (int frame = 0; frame < MostFrames && Screen::Orientation() == before; ++frame)
        co_await NextFrame();
    // One more frame gives the layout time to follow the new shape before the scroll is set.
    co_await NextFrame();
    const Ref<ScrollRect> sheet = GetObject().GetComponentInParent<ScrollRect>();
    // Without a scroll around the panel there is nothing to move.
    if (sheet) sheet->ScrollIntoView(*RectTransform::Of(&GetObject()));
}

void ColorFilterController::Describe(Fields& fields) {
    fields("image", _image).Required();
}

void ColorFilterController::Awake() {
    // The run starts without a tint, whatever colour the image was authored with.
    SetColor(Color::Clear, 0);
}

void ColorFilterController::SetColor(Color color, float duration) {
    // An inactive object cannot run the fade, so the colour is set at once and the duration is
    // ignored.
    if (!GetObject().ActiveInHierarchy()) return _image->SetColor(color);
    _fade.Start(Fade(color, duration));
}

Routine ColorFilterController::Fade(Color target, float duration) {
    const Ref<Image> image = _image;
    // Starting from the colour now shown avoids a jump when a fade follows an unfinished one. From
    // alpha 0 towards 0.5, a t of 0.5 gives 0.25.
    const Color start = image->GetColor();
    co_await TweenExtensions::Progress(duration,
                                       [&](float t) { image->SetColor(start + (target - start) * Clamp01(t)); });
}

void GameplayGuiManager::Describe(Fields& fields) {
    fields("rootCanvas", _rootCanvas).Required();
    fields("colorFilterController", _colorFilterController).Required();
    fields("blackVignette", _blackVignette).Required();
}

// Gives users of IFieldOverlays the canvas as a plain node, so that they need not know the Canvas
// type.
Transform& GameplayGuiManager::RootCanvasNode() const {
    return RootCanvas().GetTransform();
}

void GuiBuildVersionLabel::Describe(Fields& fields) {
    fields("label", _label).Required();
}

void GuiBuildVersionLabel::OnEnable() {
    _label->SetText(Format("v{0}", Application::Version()));
}

} // namespace dravelund
