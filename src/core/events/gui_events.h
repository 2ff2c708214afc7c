#pragma once

#include "core/events/timer_template.h"
#include "core/utils/mass_item.h"
#include "engine/base/color.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the other worlds tell the run's interface. All are one-frame events of the gui world, read by the systems of
// `GameUiModuleInjector` in the order that it gives.
namespace dravelund {

namespace engine {
class Sprite;
}
class BaseItemData;
class GameItemData;
class INotification;

// What each offered item does once chosen, in the order the items are offered.
using UpgradeActions = OrderedMap<AssetRef<BaseItemData>, std::function<void()>>;

// The gui world has started its updates.
struct StartGuiEvent {};

// The hero's coins or keys have changed.
struct UpdateCollectedItemsGuiEvent {};

struct UpdateHeroInventoryGuiEvent {};
// Nothing reads it; it is only removed.
struct UpdateHeroStatsGuiEvent {};
struct UpdateExperienceGuiPanelEvent {};
struct UpdateKillCountGuiPanelEvent {};
struct ForceHidePauseButtonEvent {};
struct ShowPauseButtonEvent {};
struct ShowDashTutorialAnimationEvent {};
struct HideDashTutorialAnimationEvent {};
struct JoystickShowTutorAnimationEvent {};
struct JoystickHideTutorAnimationEvent {};

// The hero has had a stroke.
struct ShowHeartEvent {};

struct UpdateTimerEvent {
    int TotalSecondsPassed = 0;
};

// A stage begins.
struct DisplayScenarioInformationEvent {
    int StageNumber = 0; // From 1.
    int TotalStages = 0;
    std::string MapName;
    bool DisplayHeatLevel = false;
    bool IsTutorial = false;
    int HeatLevel = 0;
};

// Tints the whole field towards a colour; transparent black takes the tint off.
struct SetColorFilterEvent {
    Color TargetColor;
    float Duration = 0; // Seconds.
};

// Asks the HUD for a copy of a timer widget, driven by the scenario clock from here on: a countdown to a second of it,
// or the run's stopwatch. The widget's template is the interface's own, named in content; the course of the run only
// hands it on.
struct InstantiateTimerEvent {
    Template<GuiTimer> TimerPrefab;
    int SpawnTime = 0; // Seconds, where the countdown ends.
};

struct SetMovementJoystickThumbEvent {
    AssetRef<engine::Sprite> ThumbSprite;
};

// A toast. Records are shared with the statistics and the result screen.
struct ShowNotificationEvent {
    std::shared_ptr<INotification> Notification;
};

// One level-up offer.
struct StartNormalUpgradesProcessEvent {
    dravelund::UpgradeActions UpgradeActions;
    std::function<void()> OnProcessFinishedCallback;
};

// The artefact cards, and those that drawing anew would deal.
struct ShowCardPanelEvent {
    dravelund::UpgradeActions UpgradeActions;
    dravelund::UpgradeActions DrawNewUpgradeActions;
    std::function<void()> OnProcessFinishedCallback;
};

// A chest was opened: so many rewards, drawn by weight from these.
struct StartGiveDropChestEvent {
    std::vector<MassItem<AssetRef<GameItemData>>> AvailableRewards;
    int GetRewardsCount = 0;
};

// Read-only once made. The event world makes an empty one for a slot before it takes the published value.
class ShowStageCompletionMapEvent {
public:
    ShowStageCompletionMapEvent() = default;
    ShowStageCompletionMapEvent(int totalStages, int completedStagesCount, float duration)
        : _totalStages(totalStages), _completedStagesCount(completedStagesCount), _duration(duration) {}

    int TotalStages() const { return _totalStages; }
    int CompletedStagesCount() const { return _completedStagesCount; } // The stage just left, from 1.
    float Duration() const { return _duration; }                       // Seconds the map stays.

private:
    int _totalStages = 0;
    int _completedStagesCount = 0;
    float _duration = 0;
};

} // namespace dravelund
