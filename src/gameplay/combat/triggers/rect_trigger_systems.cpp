#include "gameplay/combat/triggers/rect_trigger_systems.h"

#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/time.h"

namespace dravelund {

void TrackRectTriggersSystem::Init() {
    _worlds = Injected<RunWorlds>();
}

void TrackRectTriggersSystem::Run() {
    const Entity hero = _worlds->Hero();
    if (Time::FrameCount() % FrameDelay != 0 || hero.IsDead()) return;
    const Vec2 position = hero.Get<PositionComponent>().Position();
    for (auto [entity, trigger] : _triggers)
        trigger.IsTargetInside = trigger.Rect.Contains(position);
}

void HandleHeroInsideRectTriggerSystem::Run() {
    for (auto [entity, trigger, handlers] : _triggers)
        if (trigger.IsTargetInside) handlers.Callback().Raise();
}

} // namespace dravelund
