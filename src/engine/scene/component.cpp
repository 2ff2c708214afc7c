/*
 * Decides when a component's hooks are due, from its object's activity and its own flags.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/hooks.h"

namespace dravelund::engine {

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}
const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before Awake the flag is only stored, and the first Refresh reads it.
    if (_awake) Refresh();
}

bool Component::AcceptsRoutines() const {
    return _object->AcceptsRoutines();
}

void Component::Refresh() {
    if (_object->ActiveInHierarchy() && !_destroyed && !std::exchange(_awake, true)) Guarded([this] { Awake(); });

    const bool live = _object->ActiveInHierarchy() && _enabled && !_destroyed;
    // The new state is stored before the hook runs, so a SetEnabled inside OnEnable compares
    // against it.
    if (live == std::exchange(_live, live)) return;
    if (live) Hooks::Enlist(*this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

} // namespace dravelund::engine
