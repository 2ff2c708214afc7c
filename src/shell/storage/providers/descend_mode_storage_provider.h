#pragma once

#include "shell/storage/records/user_records.h"

namespace dravelund {

class IStorageService;

// The worlds of the descent: which are open and chosen, and the heat of each. Every change is saved, and none is
// checked.
class DescendModeStorageProvider {
public:
    using HeatLevels = OrderedMap<std::string, int>; // By heat condition id.

    DescendModeStorageProvider(DescendModeStorageData& data, IStorageService& storageService)
        : _data(data), _storageService(storageService) {}

    int GetSelectedWorldIdx() const { return _data.SelectedWorldLevelIdx; }
    void SetSelectedWorldIdx(int idx) { Set(_data.SelectedWorldLevelIdx, idx); }
    int GetUnlockedWorldIdx() const { return _data.UnlockedWorldLevelIdx; }
    void SetUnlockedWorldIdx(int idx) { Set(_data.UnlockedWorldLevelIdx, idx); }
    int GetLastSeenWorldUnlockSequenceIdx() const { return _data.LastSeenUnlockSequenceIdx; }
    void SetLastSceneWorldUnlockSequenceIdx(int idx) { Set(_data.LastSeenUnlockSequenceIdx, idx); }

    HeatLevels GetHeatToLevelMap(int worldIdx) const { return World(worldIdx).HeatToLevelMap; }
    void SetHeatToLevelMap(int worldIdx, HeatLevels map);
    int GetHeatHighScore(int worldIdx) const { return World(worldIdx).HeatHighScore; }
    // Only a better score counts.
    void TrySetHeatHighScore(int worldIdx, int value);

private:
    DescendWorldStorageData& World(int worldIdx) const { return _data.DescendWorldDataMap[worldIdx]; }
    void Set(int& field, int value);

    DescendModeStorageData& _data;
    IStorageService& _storageService;
};

} // namespace dravelund
