/*
 * Marks all features as unlocked in the user's tutorial data, through the persistent scene's
 * storage service, which must already be resolvable; requests no save.
 */
#include "playtest/guided_unlocks.h"

#include "engine/container/container.h"
#include "engine/scene/scenes.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/storage_data.h"

namespace dravelund::playtest {

void SkipGuidedUnlocks() {
    auto& storage = Scenes::Persistent().Services()->Resolve<IStorageService>();
    storage.User().Data().TutorialProgressionData.DidUnlockAllFeatures = true;
}

} // namespace dravelund::playtest
