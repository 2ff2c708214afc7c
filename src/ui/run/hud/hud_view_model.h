#pragma once

#include "core/events/gui_events.h"
#include "core/utils/coroutine_runner.h"
#include "core/utils/observable.h"
#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/template.h"
#include "ui/screens/view.h"

#include <functional>
#include <memory>
#include <optional>

namespace dravelund {

namespace engine {
class Sprite;
}
class GuiTimer;
class INotification;
class MusicClipSo;
struct InventoryComponent;

// An event that hands back a result: every listener whose owner lives is asked, in the order they listened, and the
// last one's answer is handed back. An earlier listener's routine runs on by itself.
template <class Result, class... Args>
class Request {
public:
    void Subscribe(const Owner* owner, std::function<Result(Args...)> answer) {
        _answers.push_back({owner->GetLifetime(), std::move(answer)});
    }

    std::optional<Result> Ask(Args... args) const {
        std::optional<Result> last;
        for (const auto& [life, answer] : std::vector(_answers)) {
            if (!life) continue;
            if constexpr (std::is_same_v<Result, Task<void>>)
                if (last) CoroutineRunner::Instance().StartRoutine(std::move(*last));
            last.emplace(answer(args...));
        }
        return last;
    }

private:
    struct Answerer {
        Lifetime Life;
        std::function<Result(Args...)> Answer;
    };
    std::vector<Answerer> _answers;
};

// The one way into the HUD, which is always on screen: the gui world's systems, the level-up and pause screens, the
// toast queue and the music set its values and raise its events, and the HUD's view draws them.
class HudViewModel : public IViewModel {
public:
    // Each reads the living hero's run totals, and otherwise keeps the last.
    void UpdateCoinsAmount();
    void UpdateKeysAmount();

    void DisplayTutorialInfo() { OnDisplayTutorialInfoEvent.Raise(); }
    void DisplayLocationName(const std::string& locationName) { OnDisplayLocationNameEvent.Raise(locationName); }
    void DisplayStageName(int stageNumber, int totalStages) { OnDisplayStageNameEvent.Raise(stageNumber, totalStages); }
    void DisplayHeatInformation(int heatLevel) { OnDisplayHeatInformationEvent.Raise(heatLevel); }
    void DisplayStageInformation() { OnDisplayStageInformationEvent.Raise(); }
    void SetInventoryComponent(const InventoryComponent& inventory) {
        OnInventoryComponentChangedEvent.Raise(inventory);
    }
    // An empty task when nothing shows toasts.
    Task<void> ShowNotificationAsync(std::shared_ptr<INotification> notification);
    void ShowDashTutorialAnimation() { OnShowDashTutorialAnimation.Raise(); }
    void HideDashTutorialAnimation() { OnHideDashTutorialAnimation.Raise(); }
    void JoystickShowTutorAnimation() { OnJoystickShowTutorAnimationEvent.Raise(); }
    void JoystickHideTutorAnimation() { OnJoystickHideTutorAnimationEvent.Raise(); }
    // Null when nothing makes timers.
    Ref<GuiTimer> InstantiateTimer(Template<GuiTimer> timerPrefab);
    void ForceHidePauseButton() { OnForceHdePauseButtonEvent.Raise(); }
    void ShowPauseButton() { OnShowPauseButtonEvent.Raise(); }
    void ShowExperienceAndInventoryPanel() { ShowExperienceAndInventoryPanelEvent.Raise(); }
    void HideExperienceAndInventoryPanel() { HideExperienceAndInventoryPanelEvent.Raise(); }
    void Pause() { OnPauseRequestedEvent.Raise(); }
    void SetMovementJoystickThumb(AssetRef<Sprite> thumbSprite) {
        OnSetMovementJoystickThumbRequestedEvent.Raise(thumbSprite);
    }

    Observable<int> CoinsAmount;
    Observable<int> KeysAmount;
    Observable<int> Level;
    Observable<float> UpgradeLevelProgress; // Towards the next level, from 0 to 1.
    Observable<int> KillAmount;
    Observable<bool> AimingJoystickIsActive;
    Observable<AssetRef<MusicClipSo>> ActiveMusicClip;

    Event<> OnDisplayTutorialInfoEvent;
    Event<const std::string&> OnDisplayLocationNameEvent;
    Event<int, int> OnDisplayStageNameEvent;
    Event<int> OnDisplayHeatInformationEvent;
    Event<> OnDisplayStageInformationEvent;
    Event<> ShowExperienceAndInventoryPanelEvent;
    Event<> HideExperienceAndInventoryPanelEvent;
    Event<const InventoryComponent&> OnInventoryComponentChangedEvent;
    Request<Task<void>, std::shared_ptr<INotification>> OnShowNotificationAsyncEvent;
    Event<> OnShowDashTutorialAnimation;
    Event<> OnHideDashTutorialAnimation;
    Event<> OnJoystickShowTutorAnimationEvent;
    Event<> OnJoystickHideTutorAnimationEvent;
    Request<Ref<GuiTimer>, Template<GuiTimer>> OnInstantiateTimeEvent;
    Event<> OnForceHdePauseButtonEvent;
    Event<> OnShowPauseButtonEvent;
    Event<> OnPauseRequestedEvent;
    Event<AssetRef<Sprite>> OnSetMovementJoystickThumbRequestedEvent;
};

} // namespace dravelund
