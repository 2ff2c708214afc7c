#pragma once

#include <string>

// What the other worlds tell the run's interface. All are one-frame events of the gui world.
namespace dravelund {

struct StartGuiEvent {};

// The hero's coins or keys have changed.
struct UpdateCollectedItemsGuiEvent {};

struct UpdateHeroInventoryGuiEvent {};
struct UpdateHeroStatsGuiEvent {};
struct UpdateExperienceGuiPanelEvent {};
struct UpdateKillCountGuiPanelEvent {};
struct ForceHidePauseButtonEvent {};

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

struct ShowStageCompletionMapEvent {
    int TotalStages = 0;
    int CompletedStagesCount = 0;
    float Duration = 0;
};

} // namespace dravelund
