#pragma once

#include "gameplay/combat/health/run_end_prompt.h"
#include "ui/screens/view.h"

namespace dravelund {

// The interface's side of RunEndPrompt: it hands each request of the simulation to the view (GameEndViewHandler), and
// the view gives the player's answers back through it. A request that no view hears does nothing.
class GameEndViewModel final : public RunEndPrompt, public IViewModel {
public:
    void ShowDeathEffect(Entity hero) const override { OnShowDeathEffectEvent.Raise(hero); }
    void ShowDeathEffectToCredits(const LocalizationKey& phrase) const override {
        OnShowDeathEffectToCreditsEvent.Raise(phrase);
    }
    void ShowWinEffect() const override { OnShowWinEffectEvent.Raise(); }
    void ShowWinEffectAndLoadNextStage() const override { OnShowWinEffectAndLoadNextStageEvent.Raise(); }

    // The view's.
    void InvokeDeathEvent() const { DeathEvent.Raise(); }
    void InvokeReviveEvent() const { ReviveEvent.Raise(); }
    void InvokeGameOver() const { GameOverEvent.Raise(); }
    void InvokeTryAgain() const { TryAgainEvent.Raise(); }

    // For the view.
    Event<Entity> OnShowDeathEffectEvent;
    Event<const LocalizationKey&> OnShowDeathEffectToCreditsEvent;
    Event<> OnShowWinEffectEvent, OnShowWinEffectAndLoadNextStageEvent;

    // A death of either kind has begun to show.
    Event<> DeathEvent;
};

} // namespace dravelund
