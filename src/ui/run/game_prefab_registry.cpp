/*
 * Binds the templates of the two registries to their keys in the asset data. The lists match but
 * for the stage map, which is stageCompletionView on mobile and stageCompletionMapView on
 * standalone.
 */
#include "ui/run/game_prefab_registry.h"

namespace dravelund {

void GameMobilePrefabRegistry::Describe(Fields& fields) {
    fields("gameEndView", _gameEndView);
    fields("gameResultsScreen", _gameResultsScreen);
    fields("cardPanelView", _cardPanelView);
    fields("levelUpScreenViewPrefab", _levelUpScreenViewPrefab);
    fields("hudViewPrefab", _hudViewPrefab);
    fields("pauseViewPrefab", _pauseViewPrefab);
    fields("dropChestRewardViewPrefab", _dropChestRewardViewPrefab);
    // The string has to match the asset data, so renaming it means changing the data too; the
    // member behind it can be renamed freely.
    fields("stageCompletionView", _stageCompletionView);
    fields("heartViewPrefab", _heartViewPrefab);
}

void GameStandalonePrefabRegistry::Describe(Fields& fields) {
    fields("gameEndView", _gameEndView);
    fields("gameResultsScreen", _gameResultsScreen);
    fields("cardPanelView", _cardPanelView);
    fields("levelUpScreenViewPrefab", _levelUpScreenViewPrefab);
    fields("hudViewPrefab", _hudViewPrefab);
    fields("pauseViewPrefab", _pauseViewPrefab);
    fields("dropChestRewardViewPrefab", _dropChestRewardViewPrefab);
    fields("stageCompletionMapView", _stageCompletionMapView);
    fields("heartViewPrefab", _heartViewPrefab);
}

} // namespace dravelund
