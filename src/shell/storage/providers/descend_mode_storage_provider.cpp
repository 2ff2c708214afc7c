/*
 * Writes changes into the descent record and asks for a save after each one.
 */
#include "shell/storage/providers/descend_mode_storage_provider.h"

#include "shell/storage/i_storage_service.h"

namespace dravelund {

void DescendModeStorageProvider::SetHeatToLevelMap(int worldIdx, HeatLevels map) {
    World(worldIdx).HeatToLevelMap = std::move(map);
    _storageService.SaveAll();
}

void DescendModeStorageProvider::TrySetHeatHighScore(int worldIdx, int value) {
    // An equal score is not stored or saved: over a best of 12, another 12 does nothing and 13
    // replaces it.
    if (int& best = World(worldIdx).HeatHighScore; best < value) Set(best, value);
}

void DescendModeStorageProvider::Set(int& field, int value) {
    field = value;
    _storageService.SaveAll();
}

} // namespace dravelund
