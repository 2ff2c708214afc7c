#pragma once

namespace dravelund {

// On the scenario entity: no new quests in this stage.
struct RestrictQuestsSpawnTag {};

} // namespace dravelund
