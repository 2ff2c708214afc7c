#pragma once

#include "engine/base/event.h"
#include "meta/descent/heat_configuration.h"
#include "ui/screens/view.h"

#include <optional>

namespace dravelund {

class DescentGameModeService;
class IGameStartupService;
class IHeatService;
class MainMenuStateMachine;

// The heat of the chosen world, edited before a descent. Leaving the screen by either way keeps it.
class HeatScreenViewModel : public IViewModel {
public:
    HeatScreenViewModel(DescentGameModeService& descent, IGameStartupService& startup, IHeatService& heat,
                        MainMenuStateMachine& stateMachine)
        : _descent(descent), _startup(startup), _heat(heat), _stateMachine(stateMachine) {}

    void Show();
    void Hide();
    void ApplyHeatConfiguration();
    void Play();
    void GoToDescentScreen() const;

    std::string GetWorldName() const;
    int GetConditionLevel(const HeatCondition& condition) const;
    bool CanDecreaseCondition(const HeatCondition& condition) const { return GetConditionLevel(condition) > 0; }
    bool CanIncreaseCondition(const HeatCondition& condition) const;
    // One level above the world's best, and never above all the conditions' levels together.
    int GetMaxHeatLevel() const;
    void DecreaseCondition(HeatCondition& condition);
    void IncreaseCondition(HeatCondition& condition);

    const HeatConfiguration::Levels& GetHeatConditions() const { return Edited().Conditions(); }
    int GetCurrentHeatLevel() const { return Edited().HeatLevel(); }
    int GetTotalLevels() const { return Edited().TotalLevels(); }
    float GetGoldChange() const { return Edited().GetGoldChange(); }
    int GetHighScore() const;
    float GetBetterThanValue() const;
    // A run above the world's best brings a book.
    bool ShouldGiveRandomBook() const { return GetHighScore() < GetCurrentHeatLevel(); }

    Event<> ShowEvent, HideEvent, ConfigurationChangedEvent;

private:
    const HeatConfiguration& Edited() const;
    int SelectedWorldIdx() const;

    DescentGameModeService& _descent;
    IGameStartupService& _startup;
    IHeatService& _heat;
    MainMenuStateMachine& _stateMachine;
    std::optional<HeatConfiguration> _configuration;
};

} // namespace dravelund
