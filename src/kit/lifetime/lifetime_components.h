#pragma once

namespace dravelund {

// Seconds until the entity is destroyed.
struct LifetimeComponent {
    float Lifetime = 0;
};

// Its lifetime stands still while the camera sees it.
struct StopLifetimeTickInsideFOVComponent {};

} // namespace dravelund
