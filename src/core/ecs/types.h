#pragma once

namespace dravelund {

// The scene components of the entity core, for content to name.
void RegisterCoreEcsTypes();

} // namespace dravelund
