#pragma once

namespace dravelund {

// The kinds of projectile and their controllers.
void RegisterProjectileTypes();

} // namespace dravelund
