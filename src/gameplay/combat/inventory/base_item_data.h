#pragma once

#include "core/ecs/entity_data.h"
#include "gameplay/combat/inventory/item_description.h"
#include "gameplay/combat/inventory/rarity.h"

namespace dravelund {

// Something that an actor can equip: an ability or an artefact.
class BaseItemData : public EntityData {
public:
    void Describe(Fields& fields) override;

    virtual const dravelund::ItemDescription& ItemDescription() const = 0;
    // TODO: Equip and Unequip.

    RarityEnum ItemRarity = RarityEnum::Common;
};

} // namespace dravelund
