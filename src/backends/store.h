#pragma once

#include "engine/base/ordered_map.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

#include <set>

namespace dravelund {

enum class ProductType { Consumable, NonConsumable };

struct StoreProduct {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    std::string Title;
};

// The platform's in-app store. Both operations throw when it cannot be reached.
class IStoreBackend {
public:
    virtual ~IStoreBackend() = default;

    // The price texts, by id, of those products that it sells.
    virtual Task<OrderedMap<std::string, std::string>> Initialize(std::vector<StoreProduct> products) = 0;
    // False when the player backs out. The title is in the player's language as it is now.
    virtual Task<bool> Purchase(StoreProduct product) = 0;
};

// Asks whether to go through with a purchase that costs nothing.
class TestPurchasePanel : public Component {
public:
    void Describe(Fields& fields) override;

    Task<bool> Ask(std::string title, std::string price);

private:
    Ref<Label> _title, _price;
    Ref<Button> _confirm, _cancel;
};

class LocalStoreSettings : public Asset {
public:
    void Describe(Fields& fields) override;

    OrderedMap<std::string, std::string> Prices;
    Template<TestPurchasePanel> Panel;
};

// Takes no money.
class LocalStore : public IStoreBackend {
public:
    explicit LocalStore(const LocalStoreSettings& settings) : _settings(settings) {}

    Task<OrderedMap<std::string, std::string>> Initialize(std::vector<StoreProduct> products) override;
    Task<bool> Purchase(StoreProduct product) override;

private:
    const LocalStoreSettings& _settings;
    std::set<std::string> _listed;
};

} // namespace dravelund
