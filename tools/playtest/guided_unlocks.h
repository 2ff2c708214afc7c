#pragma once

namespace dravelund::playtest {

// Straight after a launch: the player counts as past the guided unlocks, in memory only, so that none of them takes
// the menu over. For tests and scripts that start in a scene of their own.
void SkipGuidedUnlocks();

} // namespace dravelund::playtest
