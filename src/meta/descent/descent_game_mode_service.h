#pragma once

#include "engine/base/event.h"
#include "scenario/run_scenario.h"

namespace dravelund {

class HeatConfiguration;
class IHeatService;
class IStorageService;

// Which worlds of the descent are open, and which is chosen. Every change is saved.
class DescentGameModeService {
public:
    class DescentGameModeServiceConfiguration {
    public:
        DescentGameModeServiceConfiguration() = default;
        explicit DescentGameModeServiceConfiguration(std::vector<AssetRef<DescentWorldConfig>> worlds)
            : _worlds(std::move(worlds)) {}

        void Describe(Fields& fields);
        const std::vector<AssetRef<DescentWorldConfig>>& Worlds() const { return _worlds; }

    private:
        std::vector<AssetRef<DescentWorldConfig>> _worlds; // The save knows a world by its place here.
    };

    DescentGameModeService(const DescentGameModeServiceConfiguration& configuration, IStorageService& storage,
                           IHeatService& heat)
        : _worlds(configuration.Worlds()), _storage(storage), _heat(heat) {}

    const std::vector<AssetRef<DescentWorldConfig>>& GetAllWorlds() const { return _worlds; }
    // 0 for a world that is not among them.
    int GetWorldIdx(const DescentWorldConfig& world) const;

    int GetSelectedWorldIdx() const;
    DescentWorldConfig& GetSelectedWorld() const { return *_worlds.at(GetSelectedWorldIdx()); }
    void SelectWorld(DescentWorldConfig& world);

    bool IsUnlocked(const DescentWorldConfig& world) const { return UnlockedIdx() >= GetWorldIdx(world); }
    DescentWorldConfig& GetLatestUnlockedWorld() const { return *_worlds.at(UnlockedIdx()); }
    // Notes the heat that it was won at, and opens the next world.
    void HandleDescentWorldCompletion(const DescentWorldConfig& world, const HeatConfiguration& heatConfiguration);
    // Whether winning the chosen world at its saved heat would be a record.
    bool IsHighScoreWorld() const;

    Event<DescentWorldConfig&> SelectionChangedEvent;

private:
    int UnlockedIdx() const;
    int LastIdx() const { return static_cast<int>(_worlds.size()) - 1; }

    const std::vector<AssetRef<DescentWorldConfig>>& _worlds;
    IStorageService& _storage;
    IHeatService& _heat;
};

} // namespace dravelund
