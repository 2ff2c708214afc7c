#pragma once

#include <cstdint>

namespace dravelund {

enum class TeamEnum : std::uint8_t { Neutral, Ally, Enemy };

// The entity's side, which decides whom it may hit, push and target.
struct TeamComponent {
    TeamEnum Team = TeamEnum::Neutral;
};

} // namespace dravelund
