/*
 * Builds the storage services over real content and makes the bytes of save files.
 * BuildStorageServices registers everything before it builds the container, and the texts are
 * ready only after LoadTexts has been awaited.
 */
#include "support/storage_test.h"

#include "app/scopes.h"
#include "engine/content/content.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "meta/startup/save_content.h"
#include "shell/localisation/localization_manager.h"
#include "shell/storage/storage_module.h"
#include "shell/storage/user_data/data_saver.h"

namespace dravelund {

std::shared_ptr<Container> BuildStorageServices() {
    ContainerBuilder builder;
    ProjectSaveContent().Register(builder);
    RegisterSaveContent(builder);
    RegisterStorage(builder);
    RegisterStorageForSoulStats(builder, *Content::Load<StatUpgradesPack>("soul/stats/pack"));
    builder.Register<LocalizationManager>();
    const std::shared_ptr<Container> services = builder.Build();
    // The result is dropped: the call is there so that the storage service exists before DataSaver
    // starts.
    services->Resolve<IStorageService>();
    DataSaver::Initialize();
    return services;
}

// Taken by value, the pointer keeps the container alive while the routine is suspended.
Routine LoadTexts(std::shared_ptr<Container> services) {
    co_await services->Resolve<LocalizationManager>().InitializeAsync();
}

std::string SaveFileOf(std::string_view json) {
    // The length goes first, in four bytes with the lowest first: 300 bytes of text give 2C 01 00
    // 00.
    const auto count = static_cast<std::uint32_t>(json.size());
    return std::string{char(count), char(count >> 8), char(count >> 16), char(count >> 24)} + std::string(json);
}

} // namespace dravelund
