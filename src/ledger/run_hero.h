#pragma once

#include "engine/content/asset.h"

namespace dravelund {

class HeroData;

// The hero a run is played with, and whether it is a try run, which keeps nothing of what it earns. The scenario's
// IRunStart tells the rest of what a run starts with.
class IRunHero {
public:
    virtual ~IRunHero() = default;

    // Empty until something chooses it.
    virtual AssetRef<HeroData> Hero() const = 0;
    virtual bool IsTryMode() const = 0;
};

} // namespace dravelund
