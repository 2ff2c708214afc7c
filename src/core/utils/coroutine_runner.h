#pragma once

#include "engine/scene/component.h"

namespace dravelund {

// A host for the routines of code that has no scene object of its own. It ends with its scene, and so do they.
class CoroutineRunner : public Component {
public:
    // Makes one in the active scene when there is none.
    static CoroutineRunner& Instance();
    static void Destroy();
};

} // namespace dravelund
