#pragma once

#include "engine/content/asset.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {
namespace engine {
class Sprite;
}

// What the player is shown of an item.
struct ItemDescription {
    virtual ~ItemDescription() = default;
    void Describe(Fields& fields);

    // What the run's statistics know the item by.
    const std::string& GetItemId() const { return NameKey ? NameKey.GetKey() : ItemName; }
    std::string GetItemName() const { return NameKey ? NameKey.GetString() : ItemName; }

    std::string ItemName; // For an item without a NameKey.
    LocalizationKey NameKey;
    AssetRef<Sprite> Icon;
};

} // namespace dravelund
