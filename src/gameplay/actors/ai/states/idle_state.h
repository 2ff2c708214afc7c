/*
 * Holds the authored idle time and the state that waits it out, with the time handed to a rate
 * that the system tests.
 */
#pragma once

#include "core/ecs/clock/rate_component.h"
#include "engine/content/authored.h"
#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

class AiIdleStateData {
public:
    void Describe(Fields& fields);

    float IdleDuration() const { return _idleDuration; }

private:
    // With nothing authored there is no time to wait out.
    float _idleDuration = 0;
};

// Stands, and has finished once its time is up.
class AiIdleState : public AiState<AiIdleState> {
public:
    static void AddUpdateSystem(SystemList& systems);

    explicit AiIdleState(AiIdleStateData data = {}) : IdleWaitRateComponent{data.IdleDuration()} {}

    RateComponent IdleWaitRateComponent;

private:
    void SetUp(Entity entity) override;
};

} // namespace dravelund
