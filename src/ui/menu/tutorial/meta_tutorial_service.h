#pragma once

#include "ui/menu/tutorial/meta_tutorial_steps.h"

namespace dravelund {

// Decides, on each entry into the menu, which of the hub's features is unlocked next, and leads the player to it.
class IMetaTutorialService {
public:
    virtual ~IMetaTutorialService() = default;
    // True when a guided unlock takes over this entry.
    virtual bool Start() = 0;
    virtual void Dispose() = 0;
};

class MetaTutorialService final : public IMetaTutorialService, public BaseMetaTutorialStep {
public:
    MetaTutorialService(MetaTutorialServices& services, MetaTutorialConfig& config, IGameStartupService& startup,
                        WelcomeMetaStep& welcome, ShopMetaStep& shop, MindMetaStep& mind,
                        PaintingReminderMetaStep& reminder);
    ~MetaTutorialService() override { Dispose(); }

    bool Start() override;
    void Dispose() override;

private:
    void UnlockAll();
    bool DidFinishStoryAsFirstHero() const;
    bool GameEventsAreDue() const;
    void HandleIncreasedUpgradesCountEvent();
    void StartUnlockGameEventsMenu();
    Routine WaitForMainMenu() { return WaitForState<MainMenuState>(); }
    Routine UnlockAchievementsMenu();
    Routine UnlockGameEventsMenu();
    static Routine After(float seconds, Routine step);

    MetaTutorialConfig& _config;
    IGameStartupService& _startup;
    WelcomeMetaStep& _welcome;
    ShopMetaStep& _shop;
    MindMetaStep& _mind;
    PaintingReminderMetaStep& _reminder;
    // The game events open once per save: every upgrade bought before the card closes must not start them again.
    bool _gameEventsStarted = false;
    Owner _upgradeListener;
};

} // namespace dravelund
