#pragma once

#include "engine/base/namespaces.h"

namespace dravelund {

namespace engine {
class ContainerBuilder;
}

// Registers each outside service's interface with its local stand-in. A build for a phone would replace this.
void RegisterLocalBackends(ContainerBuilder& builder);

} // namespace dravelund
