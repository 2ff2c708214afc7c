#include "app/storage/storage_module.h"

#include "app/storage/storage_service.h"
#include "app/storage/wallet/currency_to_string_so.h"
#include "app/storage/wallet/gameplay_reward_item.h"
#include "app/storage/wallet/gameplay_reward_item_view.h"
#include "engine/container/container.h"

namespace dravelund {

void RegisterStorageTypes() {
    Types::Add<CurrencyToStringSo, GameplayRewardItem, GameplayRewardItemView>();
}

void RegisterStorage(ContainerBuilder& builder) {
    builder.Register<IStorageService, StorageService>();
    builder.RegisterMadeBy<ILanguageStorage>([](Container& container) {
        // It owns nothing: the registration above does.
        return std::shared_ptr<ILanguageStorage>(std::shared_ptr<void>(), &container.Resolve<IStorageService>());
    });
}

} // namespace dravelund
