#pragma once

// What the other worlds tell the run's interface. All are one-frame events of the gui world.
namespace dravelund {

struct StartGuiEvent {};

// The hero's coins or keys have changed.
struct UpdateCollectedItemsGuiEvent {};

struct UpdateHeroInventoryGuiEvent {};
struct UpdateHeroStatsGuiEvent {};
struct UpdateExperienceGuiPanelEvent {};

// The hero has had a stroke.
struct ShowHeartEvent {};

struct UpdateTimerEvent {
    int TotalSecondsPassed = 0;
};

} // namespace dravelund
