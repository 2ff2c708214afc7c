/*
 * Checks the hero's feet against the trigger rectangles and raises the callbacks of those he is
 * inside. The first system leaves its answer in IsTargetInside, and the second acts on it.
 */
#include "gameplay/combat/triggers/rect_trigger_systems.h"

#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/time.h"
#include "kit/view/view_components.h"

namespace dravelund {

void TrackRectTriggersSystem::Init() {
    _worlds = Injected<RunWorlds>();
}

void TrackRectTriggersSystem::Run() {
    const Entity hero = _worlds->Hero();
    // Between checks, and after the hero's death, the triggers keep their last answer.
    if (Time::FrameCount() % FrameDelay != 0 || hero.IsDead()) return;
    const Vec2 feet = hero.Get<PositionComponent>().Position();
    const auto* height = hero.TryGet<HeightComponent>();
    for (auto [entity, trigger] : _triggers)
        trigger.IsTargetInside =
            trigger.IsPit ? StandsOnPit(trigger.Rect, feet, height ? height->Height : 0) : trigger.Rect.Contains(feet);
}

void HandleHeroInsideRectTriggerSystem::Run() {
    // Raised on every run while the flag holds, not just on entry, so handlers must cope with
    // repeated calls.
    for (auto [entity, trigger, handlers] : _triggers)
        if (trigger.IsTargetInside) handlers.Callback().Raise();
}

} // namespace dravelund
