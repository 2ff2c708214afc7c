#pragma once

#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

namespace dravelund {

// An asset that builds the graph of states for an entity.
class BaseAiBrain : public Asset {
public:
    // Gives the entity a copy of this brain, which it keeps for life, and has the copy set up the states.
    void SetupEntity(Entity entity) const;

protected:
    // Adds the states, wires them, and enters the first. The entity already stands in its place.
    virtual void SetupStates(Entity entity) = 0;
};

struct AiBrainComponent {
    std::shared_ptr<BaseAiBrain> Brain;
};

void RegisterAiBrainTypes();

} // namespace dravelund
