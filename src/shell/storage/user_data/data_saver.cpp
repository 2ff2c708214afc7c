/*
 * Builds one purchaser and one comic setting per application, and either getter throws until
 * Initialize has run.
 */
#include "shell/storage/user_data/data_saver.h"

#include "shell/storage/wallet/purchasers.h"

namespace dravelund {
namespace {

struct Shared {
    MenuPurchaser Purchaser;
    ComicData Comic;
};

Shared& Initialized() {
    auto& shared = PerApplication<std::optional<Shared>>();
    if (!shared) throw Error("DataSaver has not been initialized");
    return *shared;
}

} // namespace

void DataSaver::Initialize() {
    // A second call builds both anew, which puts the comic type back to ShowFirstPartOnly.
    PerApplication<std::optional<Shared>>().emplace();
}

IPurchaser& DataSaver::Purchaser() {
    return Initialized().Purchaser;
}

ComicData& DataSaver::ComicData() {
    return Initialized().Comic;
}

} // namespace dravelund
