#pragma once

#include <cstdint>

namespace dravelund {

// The order in which the bullets of a fan leave. The last two fire in pairs.
enum class ShotType : std::uint8_t {
    Simultaneously,
    QueueFromLeftToRight,
    QueueFromRightToLeft,
    QueueFromCenterToOutwards,
    QueueFromOutwardsToCenter
};

} // namespace dravelund
