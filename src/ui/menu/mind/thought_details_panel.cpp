/*
 * Fills and drives the popup for one thought: its icons, numbers, stat modifiers, charge and
 * narrative, and a two-step button that turns it to dust. Open keeps the thought in `_thought`,
 * and the narrative and the dusting read it from there. A narrative seen for the first time is
 * marked, saved and then faded in by a routine held in `_reveal`. Open takes the main menu's
 * notification lock and Close gives it back, so the two belong together.
 */
#include "ui/menu/mind/thought_details_panel.h"

#include "core/utils/tweens.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/container/container.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "gameplay/combat/stats/stat_localization_table.h"
#include "kit/audio/audio_manager.h"
#include "meta/hero/mind_modifiers.h"
#include "meta/hero/mind_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/widgets/notification_circle_view.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/mind/mind_screen_context.h"
#include "ui/menu/mind/mind_slot_views.h"

namespace dravelund {
namespace {

constexpr float RevealDelaySeconds = 0.5f;
constexpr float NarrativeFadeOutSeconds = 0.25f;
constexpr float NarrativeFadeInSeconds = 1;
constexpr std::string_view UnknownNarrative = "???";

} // namespace

void ThoughtDetailsPanel::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("icon", _icon).Required();
    fields("rarityIcon", _rarityIcon).Required();
    fields("nameLabel", _nameLabel).Required();
    fields("powerLabel", _powerLabel).Required();
    fields("experienceLabel", _experienceLabel).Required();
    fields("dustGainLabel", _dustGainLabel).Required();
    fields("modifiersLabel", _modifiersLabel).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
    fields("statLocalizationTable", _statLocalizationTable).Required();
    fields("narrativeLabel", _narrativeLabel).Required();
    fields("narrativeKeyLabel", _narrativeKeyLabel).Required();
    fields("narrativeLabelDefaultColor", _narrativeLabelDefaultColor);
    fields("currentChargeLabel", _currentChargeLabel).Required();
    fields("energyNotificationCircle", _energyNotificationCircle).Required();
    fields("dustButton", _dustButton).Required();
    fields("turnToDustConfirmationLabel", _turnToDustConfirmationLabel).Required();
    fields("turnToDustConfirmationLabelFormat", _turnToDustConfirmationLabelFormat).Required();
    fields("dustConfirmationGroup", _dustConfirmationGroup).Required();
    fields("yesTurnToDustButton", _yesTurnToDustButton).Required();
    fields("noTurnToDustButton", _noTurnToDustButton).Required();
    fields("thoughtNameKey", _thoughtNameKey).Required();
    fields("ideaNameKey", _ideaNameKey).Required();
    fields("superIdeaNameKey", _superIdeaNameKey).Required();
    fields("dustSound", _dustSound);
    fields.Operation("Close", [this] { Close(); });
}

void ThoughtDetailsPanel::Inject(Container& services) {
    services.Inject(_mindService, _storage, _context, _mainMenuContext);
}

void ThoughtDetailsPanel::Start() {
    _dustButton->OnClick.Subscribe(this, [this] { ShowConfirmation(true); });
    _noTurnToDustButton->OnClick.Subscribe(this, [this] { ShowConfirmation(false); });
    _yesTurnToDustButton->OnClick.Subscribe(this, [this] { TurnToDust(); });
}

void ThoughtDetailsPanel::Open(ThoughtPtr thought) {
    // An empty thought leaves before the popup opens and the lock is taken, so no Close is owed
    // for it.
    if (!thought) return;
    _root->Open();
    _mainMenuContext->EnableNotificationLock();
    _thought = std::move(thought);
    // Refers to the member, because the parameter has just been moved from.
    const Thought& shown = *_thought;
    _icon->SetSprite(shown.Icon);
    _rarityIcon->SetSprite(shown.RarityIcon);
    _powerLabel->SetText(Format("+{0}", shown.Power));
    // A type other than SuperIdea and Idea falls through to the plain thought name.
    const LocalizationKey& name = shown.Type == ThoughtType::SuperIdea ? _superIdeaNameKey
                                  : shown.Type == ThoughtType::Idea    ? _ideaNameKey
                                                                       : _thoughtNameKey;
    _nameLabel->SetText(name.GetString());
    ShowNarrative();
    _experienceLabel->SetText(Format("+{0}", shown.ExperienceGain));
    _modifiersLabel->SetSprites(_statLocalizationTable->Icons);
    _modifiersLabel->SetText(StatModifierLines(*_statLocalizationTable, shown));
    _dustGainLabel->SetText(
        "+ " + _currencyToStringSo->GenerateString(CurrencyEnum::MindDust, static_cast<float>(shown.DustGain)));
    _turnToDustConfirmationLabel->SetText(
        _turnToDustConfirmationLabelFormat.GetString(Format("{0} <sprite=0>", shown.DustGain)));
    // The popup may have been closed while it was still asking, so each opening starts with the
    // dust button showing and the question hidden.
    ShowConfirmation(false);
    // A thought with 2 of 5 energy left reads "2/5"; the circle below appears when HasEnergy is
    // false.
    _currentChargeLabel->SetText(Format("{0}/{1}", shown.CurrentEnergy, shown.EnergyCapacity));
    if (shown.HasEnergy())
        _energyNotificationCircle->Hide();
    else
        _energyNotificationCircle->Show();
}

// A standard exception in here is logged and goes no further, so Open still fills in the rest of
// the panel.
void ThoughtDetailsPanel::ShowNarrative() {
    try {
        // A reveal still running for the last thought would otherwise write its text over this
        // one.
        _reveal.Stop();
        _narrativeKeyLabel->SetText("");
        if (_thought->DidUnlockNarrative) {
            // A reveal stopped midway can leave the label partly faded, so the colour is put back
            // along with the text.
            _narrativeLabel->SetColor(_narrativeLabelDefaultColor);
            _narrativeLabel->SetText(_thought->NarrativeKey.GetString());
            return;
        }
        _narrativeLabel->SetText(UnknownNarrative);
        // The flag is set and saved before the animation starts, so a popup closed during the fade
        // still counts the narrative as unlocked.
        _thought->SetDidUnlockNarrative();
        _storage->SaveAll();
        _reveal = StartRoutine(RevealNarrative(_thought->NarrativeKey.GetString()));
    } catch (const std::exception& error) {
        Log::Error("Could not show the thought's narrative: {0}", error.what());
    }
}

// The text is taken by value so that it lives in the coroutine's frame; a reference to the
// caller's temporary would dangle after the first wait.
Routine ThoughtDetailsPanel::RevealNarrative(std::string text) {
    co_await WaitForSeconds(RevealDelaySeconds);
    co_await TweenExtensions::Color(_narrativeLabel, Color::Clear, NarrativeFadeOutSeconds);
    // Swapped while the label is clear, so the change itself is not seen.
    _narrativeLabel->SetText(text);
    co_await TweenExtensions::Color(_narrativeLabel, _narrativeLabelDefaultColor, NarrativeFadeInSeconds);
}

// The dust button and the yes/no group trade places: true hides the button and asks, false brings
// the button back.
void ThoughtDetailsPanel::ShowConfirmation(bool value) const {
    _dustButton->GetObject().SetActive(!value);
    _dustConfirmationGroup->SetActive(value);
}

void ThoughtDetailsPanel::TurnToDust() {
    // Without a thought or a selected mind nothing is dusted, but the popup still closes.
    if (_thought && _context->SelectedMind) {
        _mindService->TurnToDust(*_context->SelectedMind, _thought);
        if (_dustSound) AudioManager::PlayAudioClip(_dustSound);
    }
    Close();
    ShowConfirmation(false);
}

void ThoughtDetailsPanel::Close() {
    _mainMenuContext->DisableNotificationLock();
    _root->Close();
}

} // namespace dravelund
