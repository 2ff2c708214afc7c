/*
 * Ties delayed events to a world's life: states are made in `Init`, values delivered in `Run`,
 * leftovers dropped in `PostDestroy`.
 */
#include "core/events/globals_invoker.h"

#include "core/events/delayed_events.h"

#include "engine/base/per_application.h"

namespace dravelund {

Event<EcsWorld&>& GlobalsInvoker::OnRun() {
    return PerApplication<Event<EcsWorld&>, GlobalsInvoker>();
}

Event<>& GlobalsInvoker::OnDispose() {
    return PerApplication<Event<>, GlobalsInvoker>();
}

void GlobalsInvoker::Init() {
    DelayedTypes::MakeAll();
}

void GlobalsInvoker::Run() {
    OnRun().Raise(World());
}

void GlobalsInvoker::PostDestroy() {
    // Disposal makes each type subscribe again at its next delayed call, so the old subscriptions
    // must go.
    OnRun().Clear();
    OnDispose().Raise();
    OnDispose().Clear();
}

} // namespace dravelund
