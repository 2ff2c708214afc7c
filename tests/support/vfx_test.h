#pragma once

#include "engine/content/asset.h"
#include "engine/scene/scenes.h"
#include "support/field_test.h"
#include "support/storage_test.h"

namespace dravelund {

class VfxData;

// A field on which wounds and status effects are dealt and shown, with the real presentation content.
class VfxTest : public WithStorage<FieldTest> {
protected:
    VfxTest();

    // Puts the Orphan in the bare hero's place.
    void UseRealHero();
    // No AI runs here, so it stands still.
    static Entity NewImp(Vec2 position = {3, 0});

    // The active ones, oldest first.
    template <class T>
    static std::vector<Ref<T>> AllInScene() {
        return Scenes::Active().Root().GetComponentsInChildren<T>();
    }

    AssetRef<VfxData> Vfx;
};

} // namespace dravelund
