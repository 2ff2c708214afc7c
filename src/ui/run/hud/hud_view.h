#pragma once

#include "core/utils/ex_coroutine.h"
#include "ui/run/hud/hud_view_model.h"

namespace dravelund {

namespace engine {
class Button;
class CanvasGroup;
} // namespace engine
class GuiCollectedCoinsPanel;
class GuiCollectedKeysPanel;
class GuiExperiencePanel;
class GuiInventoryPanel;
class GuiKillCountPanel;
class GuiStageInformationPanel;
class Joystick;
class MusicClipDescription;
class NotificationController;
class TutorialJoystickController;
class UIOrientationController;

// The layer of the run that is always there. It binds each of the view model's values and events to one of its
// panels, and is never hidden itself: only its parts come and go.
class HudView : public BaseView<HudViewModel> {
public:
    void Describe(Fields& fields) override;
    void SetViewModel(HudViewModel& viewModel) override;

private:
    void CoinsAmountHandler(int coinsAmount);
    void KeysAmountHandler(int keysAmount);
    void InventoryComponentHandler(const InventoryComponent& inventory);
    void UpgradeLevelHandler(int level);
    void UpgradeLevelProgressHandler(float progress);
    void KillAmountHandler(int killCount);
    Ref<GuiTimer> InstantiateTimerHandler(Template<GuiTimer> timerPrefab);
    void ForceHdePauseButton();
    void ShowPauseButton();
    void AimingJoystickIsActiveHandler(bool isActive);
    void ActiveMusicClipHandler(const AssetRef<MusicClipSo>& musicClip);
    void SetMovementJoystickThumbHandler(AssetRef<Sprite> thumbSprite);
    // The level-up hides the bar and the slots, and the toasts wait until it has gone.
    void HandleShowExperienceAndInventoryPanelEvent() { ShowPanels(true); }
    void HandleHideExperienceAndInventoryPanelEvent() { ShowPanels(false); }
    void ShowPanels(bool show);
    void Pause();
    Routine FadeInPauseButton();

    Ref<GuiCollectedCoinsPanel> _collectedCoinsView;
    Ref<GuiCollectedKeysPanel> _collectedKeysView;
    Ref<GuiStageInformationPanel> _stageInformationPanel;
    Ref<GuiInventoryPanel> _inventoryPanel;
    Ref<GuiExperiencePanel> _experiencePanel;
    Ref<NotificationController> _notificationController;
    Ref<GuiKillCountPanel> _killCountPanel;
    Ref<TutorialJoystickController> _joystickController;
    Ref<Transform> _timerParent;
    Ref<Button> _pauseButton;
    Ref<CanvasGroup> _pauseButtonCanvasGroup;
    Ref<Joystick> _aimingJoystick;
    Ref<Transform> _aimingJoystickMovementArea;
    Ref<MusicClipDescription> _musicClipPopup;
    Ref<UIOrientationController> _uiOrientationController;
    // The panels that the field's markers and the toasts keep clear of, and the sticks, which the toasts and a boss's
    // bar keep clear of too.
    std::vector<Ref<GameObject>> _cover, _sticks;
};

} // namespace dravelund
