/*
 * Registers ChestData as a content type; its desires are described within it.
 */
#include "ledger/chest/types.h"

#include "engine/content/authored.h"
#include "ledger/chest/chest_selection.h"

namespace dravelund {

void RegisterChestTypes() {
    Types::Add<ChestData>();
}

} // namespace dravelund
