#include "progression/chest/types.h"

#include "engine/content/authored.h"
#include "progression/chest/chest_selection.h"

namespace dravelund {

void RegisterChestTypes() {
    Types::Add<ChestData>();
}

} // namespace dravelund
