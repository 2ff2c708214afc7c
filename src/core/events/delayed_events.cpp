/*
 * Collects a maker for each delayed event type, runs them all on request, and ties a type's flush
 * and disposal to the worlds' events.
 */
#include "core/events/delayed_events.h"

#include "core/events/globals_invoker.h"

namespace dravelund {
namespace {

// Filled before main, and never changed after.
std::vector<void (*)()>& Types() {
    // Being local, the list exists from the first `Know`, whatever order the static initialisers
    // run in.
    static std::vector<void (*)()> types;
    return types;
}

} // namespace

void DelayedTypes::Know(void (*make)()) {
    Types().push_back(make);
}

void DelayedTypes::MakeAll() {
    for (const auto make : Types())
        make();
}

void DelayedTypes::Subscribe(const Owner& state, void (*flush)(EcsWorld&), void (*dispose)()) {
    GlobalsInvoker::OnRun().Subscribe(&state, flush);
    GlobalsInvoker::OnDispose().Subscribe(&state, dispose);
}

} // namespace dravelund
