#pragma once

#include "engine/base/namespaces.h"

namespace dravelund {
namespace engine {
class ContainerBuilder;
}

void RegisterStorageTypes();

// Registers IStorageService, the same object as ILanguageStorage, and the six assets that it is made from.
void RegisterStorage(ContainerBuilder& builder);

} // namespace dravelund
