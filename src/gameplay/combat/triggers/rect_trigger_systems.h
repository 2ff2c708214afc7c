/*
 * Declares the two systems that follow the hero across trigger rectangles; they share no state
 * except the flag in the trigger component.
 */
#pragma once

#include "engine/ecs/system.h"
#include "gameplay/combat/triggers/rect_triggers.h"

namespace dravelund {

class RunWorlds;

// The game world adds these two in this order.
class TrackRectTriggersSystem : public System {
public:
    // In frames, so a trigger can notice the hero up to four frames late.
    static constexpr int FrameDelay = 5;

    void Init() override;
    void Run() override;

private:
    Ref<RunWorlds> _worlds;
    Filter<HeroTriggerRectComponent> _triggers{World()};
};

class HandleHeroInsideRectTriggerSystem : public System {
public:
    void Run() override;

private:
    // Triggers without a callback are still tracked, but are not matched here.
    Filter<HeroTriggerRectComponent, OnHeroEnterTriggerCallback> _triggers{World()};
};

} // namespace dravelund
