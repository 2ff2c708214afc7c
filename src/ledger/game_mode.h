/*
 * Names the game modes, numbered from 0 in the order written.
 */
#pragma once

namespace dravelund {

enum class GameModeEnum { Tutorial, Descent, Story, InfinityGame, GreedChest, LustChest, ImmortalChest };

} // namespace dravelund
