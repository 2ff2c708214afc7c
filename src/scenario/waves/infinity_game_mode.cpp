/*
 * Lists the fields of the endless mode and puts its ramps in order of their start. The ramps
 * shared with wave plans come from `StatModifierNodes`, while the bosses' list is handled here.
 */
#include "scenario/waves/infinity_game_mode.h"

#include "engine/content/fields.h"
#include "scenario/waves/waves_data.h"

#include <utility>

namespace dravelund {

void RandomWavesDataInfiniteGameModeNode::Describe(Fields& fields) {
    fields("massWavesDataCollection", MassWavesDataCollection).NotEmpty();
}

void InfinityGameModeData::Describe(Fields& fields) {
    fields("nodes", Nodes).NotEmpty();
    StatModifierNodes::Describe(fields);
    fields("bossMaxHealthModifierNodes", BossMaxHealthModifierNodes);
}

namespace {

// Stable, which keeps ramps that begin together as they were written. The lists are short.
template <class Node>
void SortByStart(std::vector<Node>& nodes) {
    // Starts of 4, 1 and 1 become 1, 1 and 4; the strict comparison never swaps equals.
    for (std::size_t next = 1; next < nodes.size(); ++next)
        for (std::size_t at = next; at > 0 && nodes[at].StartTime < nodes[at - 1].StartTime; --at)
            std::swap(nodes[at], nodes[at - 1]);
}

} // namespace

// `Nodes` stays as written, since its order is the cycle itself.
void InfinityGameModeData::Sort() {
    SortByStart(MaxHealthModifierNodes);
    SortByStart(BossMaxHealthModifierNodes);
    SortByStart(ForceModifierNodes);
    SortByStart(SpeedModifierNodes);
}

} // namespace dravelund
