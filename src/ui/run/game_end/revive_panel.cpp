/*
 * Runs the offer as two routines side by side: FadeInArt for the picture, and RunButtons for the
 * revive button, its countdown and the exit. ReviveEvent comes straight from the click; ExitEvent
 * comes from RunButtons when no click has set _didClickRevive.
 */
#include "ui/run/game_end/revive_panel.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"

namespace dravelund {
namespace {

constexpr float ArtFadeSeconds = 0.5f;
constexpr float ButtonScaleSeconds = 0.25f;
constexpr float ExitDelay = 0.7f;

} // namespace

void RevivePanel::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("artGroup", _artGroup).Required();
    fields("reviveButton", _reviveButton).Required();
    fields("reviveAdIcon", _reviveAdIcon).Required();
    fields("reviveMidasIcon", _reviveMidasIcon).Required();
    fields("timerRect", _timerRect).Required();
    fields("delayBeforeExitButton", _delayBeforeExitButton).AtLeast(0);
}

void RevivePanel::Awake() {
    _reviveButton->OnClick.Subscribe(this, &RevivePanel::HandleReviveButtonClick);
}

void RevivePanel::ShowOptions(bool showRevive) {
    // Cleared for each showing, or a revive taken earlier would hold back this death's exit.
    _didClickRevive = false;
    // Turned off before the root appears, so that a death without a revive does not show the
    // button even briefly.
    if (!showRevive) _reviveButton->GetObject().SetActive(false);
    _reviveAdIcon->SetActive(false);
    _reviveMidasIcon->SetActive(true);
    _root->SetActive(true);
    StartRoutine(FadeInArt());
    StartRoutine(RunButtons(showRevive));
}

void RevivePanel::HandleReviveButtonClick() {
    // The flag does not cut the countdown short; it keeps RunButtons from raising ExitEvent at its
    // end.
    _didClickRevive = true;
    ReviveEvent.Raise();
}

Routine RevivePanel::FadeInArt() {
    _artGroup->SetAlpha(0);
    co_await TweenExtensions::Progress(ArtFadeSeconds, [this](float t) { _artGroup->SetAlpha(t); });
}

// With the default 3 seconds, ExitEvent comes about 4.2 seconds after the start: 0.25 to grow, 3
// to count down, 0.25 to shrink and 0.7 to wait. Without a revive only the 0.7 remains.
Routine RevivePanel::RunButtons(bool showRevive) {
    if (!showRevive) {
        _reviveButton->GetObject().SetActive(false);
        co_await WaitForSeconds(ExitDelay);
        ExitEvent.Raise();
        co_return;
    }
    _reviveButton->GetObject().SetActive(true);
    co_await TweenExtensions::Progress(ButtonScaleSeconds,
                                       [this](float t) { ScaleReviveButton(EasingFunctions::DefaultEasing(t)); });
    co_await TweenExtensions::ReverseProgress(_delayBeforeExitButton,
                                              [this](float f) { _timerRect->SetLocalScale({f, 1, 1}); });
    co_await TweenExtensions::Progress(ButtonScaleSeconds,
                                       [this](float t) { ScaleReviveButton(1 - EasingFunctions::DefaultEasing(t)); });
    // Read after the button has shrunk, so a click during the shrinking still counts as a revive.
    if (_didClickRevive) co_return;
    co_await WaitForSeconds(ExitDelay);
    ExitEvent.Raise();
}

void RevivePanel::ScaleReviveButton(float scale) const {
    _reviveButton->GetTransform().SetLocalScale(scale);
}

} // namespace dravelund
