// Any bytes as the save file. Reading them gives a record or an error that is logged; a record that is read is brought
// up to date, and what is then written can be read again.
#include "app/scopes.h"
#include "engine/container/container.h"
#include "fuzz/reader.h"
#include "meta/startup/save_content.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/save_file.h"
#include "shell/storage/save_migrations.h"

#include <cstdlib>

using namespace dravelund;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static FuzzReader reader;
    static const std::shared_ptr<Container> services = [] {
        ContainerBuilder builder;
        ProjectSaveContent().Register(builder);
        RegisterSaveContent(builder);
        return builder.Build();
    }();

    reader.Data.Write("data.sav", {reinterpret_cast<const char*>(bytes), size});
    std::optional<StorageData> record;
    if (!JsonLoader(reader.Data / "data.sav").TryLoad(record) || !record) return 0;
    MigrateSave(*record, services->Resolve<ISaveContent>());

    JsonSaver(reader.Data / "again.sav").Save(record);
    std::optional<StorageData> again;
    if (!JsonLoader(reader.Data / "again.sav").TryLoad(again) || !again) std::abort();
    return 0;
}
