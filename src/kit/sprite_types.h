#pragma once

namespace dravelund {

// The presentation's configuration, quads and sheet animations.
void RegisterSpriteTypes();

} // namespace dravelund
