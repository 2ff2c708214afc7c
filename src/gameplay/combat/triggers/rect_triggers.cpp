#include "gameplay/combat/triggers/rect_triggers.h"

#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/world.h"
#include "engine/scene/template.h"

namespace dravelund {

void TriggerRectEntityComponent::Describe(Fields& fields) {
    fields("size", _size);
    fields.Check([this] { return _size.x > 0 && _size.y > 0; }, "the trigger has no area");
}

Entity TriggerRectEntityComponent::GetTriggerRect(EcsWorld& gameWorld) const {
    const Entity trigger = gameWorld.NewEntity();
    trigger.Set(HeroTriggerRectComponent{Rect::Around(GetTransform().Position2D(), _size)});
    return trigger;
}

Entity TriggerRectEntityComponent::GetTriggerRect(EcsWorld& gameWorld, const Owner* owner,
                                                  std::function<void()> onHeroEnterTrigger) const {
    const Entity trigger = GetTriggerRect(gameWorld);
    trigger.Get<OnHeroEnterTriggerCallback>().AddCallback(owner, std::move(onHeroEnterTrigger));
    return trigger;
}

} // namespace dravelund
