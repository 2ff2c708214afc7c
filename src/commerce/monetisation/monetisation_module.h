#pragma once

#include "engine/base/namespaces.h"
#include "engine/routines/routine.h"

namespace dravelund {

namespace engine {
class Container;
class ContainerBuilder;
} // namespace engine

void RegisterMonetisationTypes();
// IAnalyticsService and IAdsService, which need the storage service, and the run's IRunListener and IStageListener.
void RegisterMonetisation(ContainerBuilder& builder);
// The first step of the start-up: the watchdog, the publisher's SDK, and the game's analytics once that is up.
// On a first launch it lasts until the player has passed the privacy window.
Routine StartPublisherSdk(Container& services);

} // namespace dravelund
