#pragma once

#include "engine/scene/game_object.h"

namespace dravelund {

namespace engine {
class Canvas;
}

// Where the run's screens go.
struct GameContext {
    void Describe(Fields& fields);

    Ref<Canvas> RootCanvas;
    Ref<GameObject> UiRoot;
};

} // namespace dravelund
