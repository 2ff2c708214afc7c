#pragma once

#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

class EnemyData;
class HeroData;

// All the heroes. A new player starts with the first.
class CharactersPool : public Asset {
public:
    void Describe(Fields& fields) override;

    // Empty for an unknown id.
    AssetRef<HeroData> Find(const std::string& heroId) const;

    const std::vector<AssetRef<HeroData>>& Characters() const { return _characters; }

private:
    std::vector<AssetRef<HeroData>> _characters;
};

// Enemies for a wave to draw from.
class EnemiesContainer : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::vector<AssetRef<EnemyData>>& Enemies() const { return _enemies; }

private:
    std::vector<AssetRef<EnemyData>> _enemies;
};

} // namespace dravelund
