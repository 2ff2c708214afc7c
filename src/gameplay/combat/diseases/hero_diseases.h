#pragma once

#include "engine/content/asset.h"

#include <string>
#include <vector>

namespace dravelund {

class BaseDisease;

// The diseases that each hero carries into a run.
class IHeroDiseases {
public:
    using Diseases = std::vector<AssetRef<BaseDisease>>;

    virtual ~IHeroDiseases() = default;

    virtual Diseases GetHeroDiseases(const std::string& heroId) const = 0;
};

} // namespace dravelund
