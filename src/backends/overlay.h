#pragma once

#include "engine/base/namespaces.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace dravelund {

// Copies a panel that belongs to no scene, and so stays up while scenes change. It brings its own canvas.
template <class T>
Ref<T> ShowOverlay(const Ref<T>& panel) {
    return Instantiate(panel, Scenes::Persistent().Root());
}

} // namespace dravelund
