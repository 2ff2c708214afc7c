#include "ui/run/game_prefab_registry.h"

namespace dravelund {

void GamePrefabRegistry::Describe(Fields& fields) {
    fields("gameEndView", _gameEndView);
    fields("gameResultsScreen", _gameResultsScreen);
    fields("cardPanelView", _cardPanelView);
    fields("levelUpScreenViewPrefab", _levelUpScreenViewPrefab);
    fields("hudViewPrefab", _hudViewPrefab);
    fields("pauseViewPrefab", _pauseViewPrefab);
    fields("dropChestRewardViewPrefab", _dropChestRewardViewPrefab);
    fields(_stageMapField, _stageCompletionMapView);
    fields("heartViewPrefab", _heartViewPrefab);
}

} // namespace dravelund
