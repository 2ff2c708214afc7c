/*
 * Adds the wallet's types to the type registry, and puts one storage service into the container
 * under two interfaces.
 */
#include "shell/storage/storage_module.h"

#include "engine/container/container.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/storage/wallet/gameplay_reward_item.h"
#include "shell/storage/wallet/gameplay_reward_item_view.h"

namespace dravelund {

void RegisterStorageTypes() {
    Types::Add<CurrencyToStringSo, GameplayRewardItem, GameplayRewardItemView>();
}

void RegisterStorage(ContainerBuilder& builder) {
    builder.Register<IStorageService, StorageService>();
    // Resolves IStorageService when asked, so it relies on the registration above, and the pointer
    // is good only while the container keeps the service.
    builder.RegisterMadeBy<ILanguageStorage>([](Container& container) {
        // It owns nothing: the registration above does.
        return std::shared_ptr<ILanguageStorage>(std::shared_ptr<void>(), &container.Resolve<IStorageService>());
    });
}

} // namespace dravelund
