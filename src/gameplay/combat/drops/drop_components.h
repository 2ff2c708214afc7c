#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

#include <span>
#include <vector>

namespace dravelund {

class AudioClipData;
class DropData;
class UpgradableDropData;

struct DropItem {
    void Describe(Fields& fields);

    float DropChance = 0; // From 0 to 1.
    AssetRef<DropData> dropData;
    int Amount = 0;
};

// Yields at most one of its items, and earlier ones win.
struct DropContainer {
    void Describe(Fields& fields);

    float DropChance = 0;
    std::vector<DropItem> DropVars;
};

// What a kind of enemy leaves behind. Each container is rolled on its own.
class DropTable : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<DropContainer> Drops;
};

struct DropsOnDeathComponent {
    std::span<const DropContainer> Drops; // Of a DropTable.
};

// Drops are measured against this point of a picker, above its feet, and fly there.
inline constexpr Vec2 PickUpPointOffset{0, 0.5f};

// On every drop.
struct DropItemComponent {
    Entity ActivePickUpper; // Whom it flies to.
    float PickupState = -1; // Scales its speed, from -1 (away) to 1 (towards).
};

struct PlayAudioOnDropPickup {
    AssetRef<dravelund::AudioClipData> AudioClipData;
};

struct UpgradableDropComponent {
    AssetRef<UpgradableDropData> DropDataRef;
};

// On the drop.
struct PickupEvent {
    Entity ByWhom;
};

// On the entity that pulls.
struct PullAllDropsEvent {};

struct UnpackDropContainerEvent {
    Vec2 SpawnPosition;
    dravelund::DropContainer DropContainer;
};

// Sweeps every drop of this kind into one of the next.
struct UpgradeDropsEvent {
    AssetRef<UpgradableDropData> DropDataRef;
};

} // namespace dravelund
