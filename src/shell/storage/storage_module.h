#pragma once

#include "engine/base/namespaces.h"

namespace dravelund {
namespace engine {
class ContainerBuilder;
}

void RegisterStorageTypes();

// Registers IStorageService and the same object as ILanguageStorage. The storage is made from an ISaveContent, which
// the module that knows the content registers.
void RegisterStorage(ContainerBuilder& builder);

} // namespace dravelund
