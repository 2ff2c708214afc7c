#include "playtest/guided_unlocks.h"

#include "app/storage/i_storage_service.h"
#include "app/storage/providers/simple_providers.h"
#include "app/storage/records/storage_data.h"
#include "engine/container/container.h"
#include "engine/scene/scenes.h"

namespace dravelund::playtest {

void SkipGuidedUnlocks() {
    auto& storage = Scenes::Persistent().Services()->Resolve<IStorageService>();
    storage.User().Data().TutorialProgressionData.DidUnlockAllFeatures = true;
}

} // namespace dravelund::playtest
