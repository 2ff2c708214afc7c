// Any bytes as the save file. Reading them gives a record or an error that is logged; a record that is read is brought
// up to date, and what is then written can be read again.
#include "app/storage/records/storage_data.h"
#include "app/storage/save_file.h"
#include "app/storage/save_migrations.h"
#include "engine/content/content.h"
#include "fuzz/reader.h"
#include "gameplay/abilities/artefact_data.h"

#include <cstdlib>

using namespace dravelund;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static FuzzReader reader;
    static const AssetRef<ArtefactsSo> artefacts = Content::Load<ArtefactsSo>("artefacts/registry");

    reader.Data.Write("data.sav", {reinterpret_cast<const char*>(bytes), size});
    std::optional<StorageData> record;
    if (!JsonLoader(reader.Data / "data.sav").TryLoad(record) || !record) return 0;
    MigrateSave(*record, *artefacts);

    JsonSaver(reader.Data / "again.sav").Save(record);
    std::optional<StorageData> again;
    if (!JsonLoader(reader.Data / "again.sav").TryLoad(again) || !again) std::abort();
    return 0;
}
