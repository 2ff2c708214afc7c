/*
 * Wires the storage into the container: it loads the registries that the save depends on,
 * registers them as instances, and registers the service that keeps the save. One service object
 * answers to two interfaces, so the language settings and the rest of the save share one record.
 */
#include "app/storage/storage_module.h"

#include "app/storage/storage_service.h"
#include "app/storage/tables/rarity_localization_table.h"
#include "app/storage/tables/stat_localization_table.h"
#include "app/storage/user_data/base_chunk_entity_data.h"
#include "app/storage/user_data/stat_upgrade_data.h"
#include "app/storage/wallet/characters_shop_registry.h"
#include "app/storage/wallet/currency_to_string_so.h"
#include "app/storage/wallet/gameplay_reward_item.h"
#include "app/storage/wallet/gameplay_reward_item_view.h"
#include "engine/container/container.h"
#include "engine/content/content.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/skins.h"
#include "meta/progression/diseases/decease_configuration.h"
#include "progression/achievements/achievements_so.h"

namespace dravelund {

// Of the types that RegisterStorage loads, just CharactersShopRegistry is added here.
void RegisterStorageTypes() {
    Types::Add<CharactersShopRegistry, CurrencyToStringSo, GameplayRewardItem, GameplayRewardItemView, StatUpgradeData,
               StatUpgradesPack, StatUpgradeCharactersData, BaseChunkEntityData, RarityLocalizationTable,
               StatLocalizationTable>();
}

void RegisterStorage(ContainerBuilder& builder) {
    // The assets are loaded during this call, not when something first resolves them.
    builder.RegisterInstance(*Content::Load<CharactersShopRegistry>("heroes/registry/shop"));
    builder.RegisterInstance(*Content::Load<CharactersPool>("heroes/registry/pool"));
    builder.RegisterInstance(*Content::Load<CharactersSkinRegistry>("heroes/registry/skins"));
    builder.RegisterInstance(*Content::Load<AchievementsSo>("achievements/registry"));
    builder.RegisterInstance(*Content::Load<DeceaseConfiguration>("diseases/registry"));
    builder.RegisterInstance(*Content::Load<ArtefactsSo>("artefacts/registry"));

    builder.Register<IStorageService, StorageService>();
    // Resolving the language storage resolves the storage service. Registering StorageService a
    // second time instead could give two objects, each with its own record, writing over the same
    // file. The pointer has an empty owner, so letting go of it deletes nothing.
    builder.RegisterMadeBy<ILanguageStorage>([](Container& container) {
        // It owns nothing: the registration above does.
        return std::shared_ptr<ILanguageStorage>(std::shared_ptr<void>(), &container.Resolve<IStorageService>());
    });
}

} // namespace dravelund
