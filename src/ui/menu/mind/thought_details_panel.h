/*
 * Shows one thought at a time in a popup, from Open to Close. Open fills the labels and starts the
 * narrative; the buttons, wired in Start, lead through a confirmation to TurnToDust, which closes
 * the popup again.
 */
#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/hero/thought.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

class AudioClipData;
class CurrencyToStringSo;
class IMindService;
class IStorageService;
class MainMenuContext;
class NotificationCircleView;
class PopupPanelView;
class StatLocalizationTable;
struct MindScreenContext;

// A thought's values, modifiers and narrative, which it reveals the first time; and turning the thought to dust.
// It holds the menu's overlay lock while open.
class ThoughtDetailsPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Opening over a thought already shown replaces it and its narrative.
    void Open(ThoughtPtr thought);
    void Close();
    // The thought last opened; closing does not clear it, and it is empty until the first Open.
    const ThoughtPtr& Shown() const { return _thought; }

private:
    void Start() override;
    void ShowNarrative();
    Routine RevealNarrative(std::string text);
    void ShowConfirmation(bool value) const;
    void TurnToDust();

    Ref<PopupPanelView> _root;
    Ref<Image> _icon, _rarityIcon;
    Ref<Label> _nameLabel, _powerLabel, _experienceLabel, _dustGainLabel, _modifiersLabel;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    AssetRef<StatLocalizationTable> _statLocalizationTable;
    Ref<Label> _narrativeLabel, _narrativeKeyLabel;
    // The colour a reveal ends in, and the one set at once when the narrative is already unlocked.
    Color _narrativeLabelDefaultColor;
    Ref<Label> _currentChargeLabel;
    Ref<NotificationCircleView> _energyNotificationCircle;
    Ref<Button> _dustButton;
    Ref<Label> _turnToDustConfirmationLabel;
    LocalizationKey _turnToDustConfirmationLabelFormat;
    Ref<GameObject> _dustConfirmationGroup;
    Ref<Button> _yesTurnToDustButton, _noTurnToDustButton;
    LocalizationKey _thoughtNameKey, _ideaNameKey, _superIdeaNameKey;
    AssetRef<AudioClipData> _dustSound;
    Ref<IMindService> _mindService;
    Ref<IStorageService> _storage;
    Ref<MindScreenContext> _context;
    Ref<MainMenuContext> _mainMenuContext;
    ThoughtPtr _thought;
    // The latest reveal, kept so that showing another narrative can stop it.
    RoutineHandle _reveal;
};

} // namespace dravelund
