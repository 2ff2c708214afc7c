#pragma once

#include "engine/base/namespaces.h"

namespace dravelund {

namespace engine {
class ContainerBuilder;
}

void RegisterMonetisationTypes();
// IAnalyticsService and IAdsService, which need the storage service, and the run's IRunListener and IStageListener.
void RegisterMonetisation(ContainerBuilder& builder);

} // namespace dravelund
