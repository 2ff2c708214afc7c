#pragma once

#include "engine/ecs/system.h"
#include "kit/color/color_components.h"

namespace dravelund {

// Advances the colour transitions. The view module adds it.
class LerpColorSystem : public System {
public:
    void Run() override;

private:
    Filter<LerpColorComponent, ColorComponent> _transitions{World()};
};

} // namespace dravelund
