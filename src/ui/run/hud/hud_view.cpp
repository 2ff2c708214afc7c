/*
 * Joins the HUD's view model to the panels on the screen. SetViewModel subscribes to the model's
 * values and events, and from then on changes flow from the model into the counters, the banner,
 * the toasts, the joysticks and the pause button. Pause goes the other way and passes the request
 * to the model. The view keeps no copy of the amounts it shows, so the model stays their only
 * source.
 */
#include "ui/run/hud/hud_view.h"

#include "core/utils/tweens.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "kit/audio/music_clip.h"
#include "kit/view/screen_cover.h"
#include "shell/widgets/gui_timer.h"
#include "shell/widgets/joystick.h"
#include "shell/widgets/orientation/ui_orientation_controller.h"
#include "ui/run/hud/hud_panels.h"
#include "ui/run/hud/inventory_panels.h"
#include "ui/run/hud/settings_panels.h"
#include "ui/run/joystick/tutorial_joystick_controller.h"
#include "ui/run/notifications/notification_controller.h"

namespace dravelund {
namespace {

constexpr float PauseButtonFadeIn = 0.25f;

} // namespace

void HudView::Describe(Fields& fields) {
    fields("collectedCoinsView", _collectedCoinsView).Required();
    fields("collectedKeysView", _collectedKeysView).Required();
    fields("stageInformationPanel", _stageInformationPanel).Required();
    fields("inventoryPanel", _inventoryPanel).Required();
    fields("experiencePanel", _experiencePanel).Required();
    fields("notificationController", _notificationController).Required();
    fields("killCountPanel", _killCountPanel).Required();
    fields("joystickController", _joystickController).Required();
    fields("timerParent", _timerParent).Required();
    fields("pauseButton", _pauseButton).Required();
    fields("pauseButtonCanvasGroup", _pauseButtonCanvasGroup).Required();
    fields("aimingJoystick", _aimingJoystick).Required();
    fields("aimingJoystickMovementArea", _aimingJoystickMovementArea).Required();
    fields("musicClipPopup", _musicClipPopup).Required();
    fields("uiOrientationController", _uiOrientationController).Required();
    // The cover and the sticks are not required: an empty list simply adds no rectangles in
    // SetViewModel.
    fields("cover", _cover);
    fields("sticks", _sticks);
    // Offers Pause under a name, as SetViewModel subscribes nothing to the pause button's click.
    // Whatever refers to the operation does so by this text, so the two must change together.
    fields.Operation("Pause", [this] { Pause(); });
}

void HudView::SetViewModel(HudViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    // Turns a list of parts into a function that measures them when asked. Rectangles stored here
    // once would go stale when the screen turns or a part is hidden.
    const auto shown = [](std::vector<Ref<GameObject>> parts) {
        // The function owns its parts and keeps the second vector between calls: clear leaves the
        // storage in place, so repeated queries need not allocate. It is mutable for that reason.
        return [parts = std::move(parts), present = std::vector<const GameObject*>()]() mutable {
            present.clear();
            for (const Ref<GameObject>& part : parts)
                if (part) present.push_back(part.Get());
            return VisibleScreenRects(present);
        };
    };
    // Both functions are provided with this view as their owner, and the sticks stay apart from
    // the cover so that the two can be asked for separately.
    ScreenCover::Provide(this, shown(_cover), shown(_sticks));
    HudViewModel& vm = viewModel;
    vm.CoinsAmount.Subscribe(this, &HudView::CoinsAmountHandler);
    vm.KeysAmount.Subscribe(this, &HudView::KeysAmountHandler);
    // The handlers below capture a copy of the reference and not the view, so they don't go
    // through its fields when an event is raised. The toasts and the joystick are treated alike.
    const Ref<GuiStageInformationPanel> banner = _stageInformationPanel;
    vm.OnDisplayTutorialInfoEvent.Subscribe(this, [banner] { banner->DisplayTutorialInfo(); });
    vm.OnDisplayLocationNameEvent.Subscribe(this,
                                            [banner](const std::string& name) { banner->DisplayLocationName(name); });
    vm.OnDisplayStageNameEvent.Subscribe(this,
                                         [banner](int stage, int stages) { banner->DisplayStageName(stage, stages); });
    vm.OnDisplayHeatInformationEvent.Subscribe(this, [banner](int heat) { banner->DisplayHeatInformation(heat); });
    vm.OnDisplayStageInformationEvent.Subscribe(this, [banner] { banner->DisplayStageInformation(); });
    vm.OnInventoryComponentChangedEvent.Subscribe(this, &HudView::InventoryComponentHandler);
    vm.Level.Subscribe(this, &HudView::UpgradeLevelHandler);
    vm.UpgradeLevelProgress.Subscribe(this, &HudView::UpgradeLevelProgressHandler);
    const Ref<NotificationController> toasts = _notificationController;
    vm.OnShowNotificationAsyncEvent.Subscribe(
        this, [toasts](std::shared_ptr<INotification> notification) -> Task<void> {
            // The toast's task goes back to the model, which can wait for the toast to finish.
            // With no controller left, an empty task is returned in its place.
            return toasts ? toasts->ShowNotificationAsync(std::move(notification)) : Task<void>();
        });
    vm.KillAmount.Subscribe(this, &HudView::KillAmountHandler);
    const Ref<TutorialJoystickController> joystick = _joystickController;
    vm.OnShowDashTutorialAnimation.Subscribe(this, [joystick] { joystick->ShowDashTutorialAnimation(); });
    vm.OnHideDashTutorialAnimation.Subscribe(this, [joystick] { joystick->HideDashTutorialAnimation(); });
    vm.OnJoystickShowTutorAnimationEvent.Subscribe(this, [joystick] { joystick->ShowTutorAnimation(); });
    vm.OnJoystickHideTutorAnimationEvent.Subscribe(this, [joystick] { joystick->HideTutorAnimation(); });
    // This event has a result: the handler hands the new timer back to the model that raised it.
    vm.OnInstantiateTimeEvent.Subscribe(
        this, [this](Template<GuiTimer> timerPrefab) { return InstantiateTimerHandler(timerPrefab); });
    vm.OnForceHdePauseButtonEvent.Subscribe(this, &HudView::ForceHdePauseButton);
    vm.OnShowPauseButtonEvent.Subscribe(this, &HudView::ShowPauseButton);
    vm.AimingJoystickIsActive.Subscribe(this, &HudView::AimingJoystickIsActiveHandler);
    vm.ActiveMusicClip.Subscribe(this, &HudView::ActiveMusicClipHandler, false);
    vm.OnSetMovementJoystickThumbRequestedEvent.Subscribe(this, &HudView::SetMovementJoystickThumbHandler);
    vm.ShowExperienceAndInventoryPanelEvent.Subscribe(this, &HudView::HandleShowExperienceAndInventoryPanelEvent);
    vm.HideExperienceAndInventoryPanelEvent.Subscribe(this, &HudView::HandleHideExperienceAndInventoryPanelEvent);
}

void HudView::CoinsAmountHandler(int coinsAmount) {
    _collectedCoinsView->SetCoinsAmount(coinsAmount);
}

void HudView::KeysAmountHandler(int keysAmount) {
    _collectedKeysView->SetKeysAmount(keysAmount);
}

void HudView::InventoryComponentHandler(const InventoryComponent& inventory) {
    // The panel gets the artefacts and the abilities together at each change, so it redraws from
    // the whole inventory and needs no list of what was added or removed.
    _inventoryPanel->UpdateInventoryPanel(inventory.Artefacts, inventory.Abilities);
}

void HudView::UpgradeLevelHandler(int level) {
    _experiencePanel->SetLevel(level);
}

void HudView::UpgradeLevelProgressHandler(float progress) {
    _experiencePanel->UpdateExperienceBar(progress);
}

void HudView::KillAmountHandler(int killCount) {
    // Calls UpdateKillCountValue and not SetLabelValue, so that each reported amount also blinks.
    _killCountPanel->UpdateKillCountValue(killCount);
}

Ref<GuiTimer> HudView::InstantiateTimerHandler(Template<GuiTimer> timerPrefab) {
    // The timer is placed under _timerParent, which settles its position in the HUD; the prefab
    // itself is left as it is.
    return Instantiate(timerPrefab, _timerParent->GetObject());
}

void HudView::ForceHdePauseButton() {
    _pauseButton->GetObject().SetActive(false);
    // Clearing the alpha as well means that the button is still invisible when ShowPauseButton
    // turns it on, and the fade starts without a flash.
    _pauseButtonCanvasGroup->SetAlpha(0);
}

void HudView::ShowPauseButton() {
    _pauseButton->GetObject().SetActive(true);
    // The routine runs on the view and not on the button, which may have been inactive until the
    // line above.
    StartRoutine(FadeInPauseButton());
}

Routine HudView::FadeInPauseButton() {
    // The routine keeps its own reference to the group for the frames that it spans.
    const Ref<CanvasGroup> group = _pauseButtonCanvasGroup;
    co_await TweenExtensions::Progress(PauseButtonFadeIn, [group](float t) { group->SetAlpha(t); });
}

void HudView::AimingJoystickIsActiveHandler(bool isActive) {
    // The touch area follows the flag in both directions, so a hidden aiming stick takes no
    // touches from the rest of the screen.
    _aimingJoystickMovementArea->GetObject().SetActive(isActive);
    if (isActive) {
        // The stick stays in full view until the player first takes hold of it.
        _aimingJoystick->SetChangesOpacity(false);
        const Ref<Joystick> aiming = _aimingJoystick;
        // The first press gives the stick its changing opacity back; until then it was held in
        // full view by the call above.
        _aimingJoystick->PointerDownEvent.Subscribe(this, [aiming] { aiming->SetChangesOpacity(true); });
        _joystickController->EnableAimingMode();
    } else {
        _joystickController->EnableDefaultMode();
    }
    // Comes last, once the area and the joystick mode have changed, so that the orientation
    // controller works on the new arrangement of sticks and not on the old one.
    _uiOrientationController->ForceUpdate();
}

void HudView::ActiveMusicClipHandler(const AssetRef<MusicClipSo>& musicClip) {
    // An empty clip leaves the popup as it was, since Configure needs a clip to read.
    if (musicClip) _musicClipPopup->Configure(*musicClip);
}

void HudView::SetMovementJoystickThumbHandler(AssetRef<Sprite> thumbSprite) {
    _joystickController->SetThumb(thumbSprite);
}

void HudView::ShowPanels(bool show) {
    _experiencePanel->GetObject().SetActive(show);
    _inventoryPanel->GetObject().SetActive(show);
    // Hold takes the reverse of the flag: hiding the panels passes true and holds the toasts, and
    // showing them again passes false and lets them go.
    if (_notificationController) _notificationController->Hold(!show);
}

// The view changes nothing itself here: the model decides what a pause does, and any change to the
// HUD comes back through its events.
void HudView::Pause() {
    ViewModel().Pause();
}

} // namespace dravelund
