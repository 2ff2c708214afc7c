#include "gameplay/abilities/artefact_data.h"

#include "core/ecs/entity_factory.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/stats/stat_modifier_data.h"

namespace dravelund {

void ArtefactData::Describe(Fields& fields) {
    BaseItemData::Describe(fields);
    fields("baseModifiers", BaseModifiers);
    fields("artefactDescription", _artefactDescription).Required();
    fields("upgradeData", UpgradeData);
    fields("level", Level).AtLeast(1);
    fields("addAbility", _addAbility);
    fields("ability", _ability);
    fields("artefactId", ArtefactId).Required();
}

Entity ArtefactData::CreateEntity() {
    const Entity instance = EntityFactory::CreateEmptyEntity();
    instance.Set(ArtefactComponent{this});
    instance.Set(RarityComponent{ItemRarity});
    return instance;
}

void ArtefactsSo::Describe(Fields& fields) {
    fields("artefacts", _artefacts).Required();
}

} // namespace dravelund
