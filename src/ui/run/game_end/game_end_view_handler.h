#pragma once

#include "engine/scene/template.h"
#include "shell/scene_loading/scenes_registry.h"
#include "ui/run/game_end/game_end_view_model.h"
#include "ui/screens/view.h"

#include <algorithm>

namespace dravelund {

class DeathShutterEffect;
class GameResultScreenViewModel;
class RevivePanel;
class UiChestModeEnding;

// Plays what the game asks of GameEndViewModel: a death with its revive panel, a death that ends in the credits, a
// win, and the way to the next stage. It lies outside the run's canvas, so that it stays when that is hidden.
class GameEndViewHandler : public BaseView<GameEndViewModel> {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void SetViewModel(GameEndViewModel& viewModel) override;

    void ShowGameResultsScreen() const;
    // Revives still to be offered in this stage. Each death that reaches the revive panel uses one up.
    int RevivesLeft() const { return std::max(_maxReviveTimes, 0); }

private:
    Routine ShowDeathEffect(Entity hero);
    Routine ShowDeathEffectToCredits(LocalizationKey phrase);
    Routine ShowWinEffect();
    Routine ShowWinEffectAndLoadNextStage();
    void Select(void (GameEndViewHandler::*answer)());
    void Revive();
    void Exit();
    void TryAgain();

    AssetRef<SceneLoadingData> _mainSceneData;
    Ref<RevivePanel> _revivePanel;
    Ref<DeathShutterEffect> _deathShutterEffect, _winShutterEffect;
    Template<UiChestModeEnding> _chestModeEnding;
    int _maxReviveTimes = 1;
    Ref<GameResultScreenViewModel> _gameResultScreenViewModel;

    bool _deathAnswered = false;
    Owner _panelHandlers;
};

} // namespace dravelund
