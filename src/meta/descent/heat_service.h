#pragma once

#include "meta/descent/heat_configuration.h"

namespace dravelund {

class IStorageService;

// The saved heat of each descent world, by its index.
class IHeatService {
public:
    virtual ~IHeatService() = default;

    virtual void SetHeatConfiguration(int worldIdx, const HeatConfiguration& configuration) = 0;
    virtual HeatConfiguration GetHeatConfiguration(int worldIdx) const = 0;
    // The share of players that the screens say this one beats. It is made up, and holds for a day.
    virtual float GetBetterThanRating(int worldIdx) const = 0;
    virtual void TrySetHeatHighScore(int worldIdx, int value) = 0;
    virtual int GetHeatHighScore(int worldIdx) const = 0;
};

class HeatService : public IHeatService {
public:
    HeatService(const HeatConditionsRegistry& registry, IStorageService& storage)
        : _registry(registry), _storage(storage) {}

    void SetHeatConfiguration(int worldIdx, const HeatConfiguration& configuration) override;
    HeatConfiguration GetHeatConfiguration(int worldIdx) const override;
    float GetBetterThanRating(int worldIdx) const override;
    void TrySetHeatHighScore(int worldIdx, int value) override;
    int GetHeatHighScore(int worldIdx) const override;

private:
    const HeatConditionsRegistry& _registry;
    IStorageService& _storage;
};

} // namespace dravelund
