#pragma once

#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

// Strolls from point to point near another entity, and never finishes.
class AiWanderAroundState : public AiState<AiWanderAroundState> {
public:
    static void AddUpdateSystem(SystemList& systems);

    // It gives up a point that the other has left further behind than `maxDistance`.
    AiWanderAroundState(Entity targetEntity, float maxDistance)
        : TargetEntity(targetEntity), MaxWanderDistanceSqr(maxDistance * maxDistance) {}

    const Entity TargetEntity;
    const float MaxWanderDistanceSqr;
};

} // namespace dravelund
