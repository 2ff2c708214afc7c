#pragma once

#include "engine/base/event.h"
#include "engine/ecs/system.h"

namespace dravelund {

// The first system of every world: delivers the world's delayed events. When the first world of a run ends, it drops
// what still waits for any world.
class GlobalsInvoker : public System {
public:
    static Event<EcsWorld&>& OnRun();
    static Event<>& OnDispose();

    void Init() override;
    void Run() override;
    void PostDestroy() override;
};

} // namespace dravelund
