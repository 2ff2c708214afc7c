#pragma once

#include "engine/base/event.h"
#include "engine/ecs/entity.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

// How the simulation asks for the end of a run, a death or a win, to be shown, and hears what the player makes of a
// death. Gameplay owns it; the run's interface answers it (GameEndViewHandler), and its music follows it.
class RunEndPrompt {
public:
    void ShowDeathEffect(Entity hero) const { OnShowDeathEffectEvent.Raise(hero); }
    void ShowDeathEffectToCredits(const LocalizationKey& phrase) const {
        OnShowDeathEffectToCreditsEvent.Raise(phrase);
    }
    void ShowWinEffect() const { OnShowWinEffectEvent.Raise(); }
    void ShowWinEffectAndLoadNextStage() const { OnShowWinEffectAndLoadNextStageEvent.Raise(); }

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
    // The player's answers.
    Event<> ReviveEvent, GameOverEvent, TryAgainEvent;
};

} // namespace dravelund
