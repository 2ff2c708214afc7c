#include "ui/run/run_ui_types.h"

#include "ui/run/game_prefab_registry.h"

namespace dravelund {

void RegisterRunUiTypes() {
    Types::Add<GameMobilePrefabRegistry, GameStandalonePrefabRegistry>();
}

} // namespace dravelund
