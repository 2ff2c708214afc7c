#pragma once

#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/system.h"
#include "engine/scene/game_object.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/vfx/vfx_events.h"

// An arrow flies along the edge of the view towards a quest or the exit, until that is reached or called off.
namespace dravelund {

struct NavigationArrowComponent {
    Entity Quest;
    bool IsActive = false; // Set when the arrow is made.
};

class HandleCreateNavigationArrowEventSystem : public System {
public:
    void Run() override;

private:
    void CreateArrow(Entity quest, Vec2 position);

    Filter<CreateQuestNavigationArrowEvent> _requests{World()};
};

class MoveQuestNavigationArrowSystem : public System {
public:
    void Run() override;

private:
    Filter<NavigationArrowComponent, PositionComponent, RotationComponent, VelocityComponent, SpeedComponent,
           RefComponent<GameObject>>
        _arrows{World()};
};

} // namespace dravelund
