#pragma once

#include "engine/base/event.h"
#include "engine/ecs/entity.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

// How the simulation asks for the end of a run, a death or a win, to be shown, and hears what the player makes of a
// death. Gameplay owns it; the run's interface implements it (GameEndViewModel), and its music follows it.
class RunEndPrompt {
public:
    virtual ~RunEndPrompt() = default;

    virtual void ShowDeathEffect(Entity hero) const = 0;
    virtual void ShowDeathEffectToCredits(const LocalizationKey& phrase) const = 0;
    virtual void ShowWinEffect() const = 0;
    virtual void ShowWinEffectAndLoadNextStage() const = 0;

    // The player's answers to a death.
    Event<> ReviveEvent, GameOverEvent, TryAgainEvent;
};

} // namespace dravelund
