#pragma once

#include "engine/ecs/system_list.h"

namespace dravelund {

// The eight systems that turn each completion event into a toast and an entry of the run's statistics, in the order
// in which their toasts show when several kinds complete in one update.
void AddCompletionNoticeSystems(SystemList& systems);

} // namespace dravelund
