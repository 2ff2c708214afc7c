#pragma once

namespace dravelund {

// The values are the weights by which things of each rarity are drawn.
enum class RarityEnum { Common = 100, Uncommon = 75, Rare = 50, Epic = 20, Legendary = 10 };

} // namespace dravelund
