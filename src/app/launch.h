#pragma once

#include "engine/base/math.h"

#include <optional>
#include <string>

namespace dravelund {

// Brings the game up in an application whose types are registered: through the preloader or, given a scene, through
// the start-up alone and straight into that.
void LaunchGame(const std::optional<std::string>& scene = std::nullopt);

// "720x1280". Throws on anything else, and on a size that no window has.
Vec2i ParseWindowSize(std::string_view text);

} // namespace dravelund
