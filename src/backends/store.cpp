#include "backends/store.h"

#include "backends/stand_in.h"
#include "engine/routines/future.h"
#include "engine/scene/scenes.h"

namespace dravelund {

void TestPurchasePanel::Describe(Fields& fields) {
    fields("title", _title).Required();
    fields("price", _price).Required();
    fields("confirm", _confirm).Required();
    fields("cancel", _cancel).Required();
}

Task<bool> TestPurchasePanel::Ask(std::string title, std::string price) {
    _title->SetText(title);
    _price->SetText(price);
    const Future<bool> answer;
    _confirm->OnClick.Subscribe(this, [answer] { answer.Resolve(true); });
    _cancel->OnClick.Subscribe(this, [answer] { answer.Resolve(false); });
    co_return co_await answer;
}

void LocalStoreSettings::Describe(Fields& fields) {
    fields("prices", Prices).NotEmpty();
    fields("panel", Panel).Required();
}

Task<OrderedMap<std::string, std::string>> LocalStore::Initialize(std::vector<StoreProduct> products) {
    co_await StandIn::Answer("store");
    OrderedMap<std::string, std::string> prices;
    for (const StoreProduct& product : products) {
        _listed.insert(product.Id);
        if (const std::string* price = _settings.Prices.Find(product.Id)) prices[product.Id] = *price;
    }
    co_return prices;
}

Task<bool> LocalStore::Purchase(StoreProduct product) {
    co_await StandIn::Answer("store");
    if (!_listed.contains(product.Id) || !_settings.Prices.Contains(product.Id))
        throw Error("The store does not sell {0}", product.Id);
    const Ref<TestPurchasePanel> panel = Instantiate(_settings.Panel, {.Parent = &Scenes::Persistent().Root()});
    const bool isConfirmed = co_await panel->Ask(product.Title, _settings.Prices.At(product.Id));
    panel->GetObject().Destroy();
    co_return isConfirmed;
}

} // namespace dravelund
