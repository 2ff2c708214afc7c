#pragma once

#include "engine/base/color.h"

#include <utility>

namespace dravelund {

// Set-if-changed for the settings of layout components: each answers whether it stored the new value, so that a
// setter marks the layout dirty only for a real change.
struct SetPropertyUtility2 {
    // Every channel is compared exactly.
    static bool SetColor(engine::Color& stored, engine::Color value) {
        if (stored.R == value.R && stored.G == value.G && stored.B == value.B && stored.A == value.A) return false;
        stored = value;
        return true;
    }

    template <class T>
    static bool SetStruct(T& stored, T value) {
        if (stored == value) return false;
        stored = std::move(value);
        return true;
    }

    // For references: two nulls are the same, and a stored one is compared by its own equality.
    template <class T>
    static bool SetClass(T& stored, T value) {
        if ((!stored && !value) || (stored && stored == value)) return false;
        stored = std::move(value);
        return true;
    }
};

} // namespace dravelund
