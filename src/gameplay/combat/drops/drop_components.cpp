/*
 * Reads loot tables from content: a table lists containers, a container its items, with limits on
 * chances and amounts.
 */
#include "gameplay/combat/drops/drop_components.h"

#include "engine/content/fields.h"
#include "gameplay/combat/drops/drop_data.h"

namespace dravelund {

void DropItem::Describe(Fields& fields) {
    fields("dropChance", DropChance).Between(0, 1);
    fields("dropData", dropData).Required();
    // The member's default of 0 lies outside this range.
    fields("amount", Amount).AtLeast(1);
}

void DropContainer::Describe(Fields& fields) {
    fields("dropChance", DropChance).Between(0, 1);
    fields("dropVars", DropVars);
}

void DropTable::Describe(Fields& fields) {
    fields("drops", Drops);
}

} // namespace dravelund
