#include "app/scopes/modules.h"

#include "core/ecs/types.h"

namespace dravelund {

void RegisterGameTypes() {
    // One line for each module, lowest first.
    RegisterCoreEcsTypes();
}

} // namespace dravelund
