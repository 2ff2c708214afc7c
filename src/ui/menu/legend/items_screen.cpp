/*
 * Shows each configured item as a row with its name, description and tinted icon. The screen
 * clones the rows from a template in one pass, and from then on each row keeps its own texts
 * current by listening for language changes.
 */
#include "ui/menu/legend/items_screen.h"

#include "core/utils/instantiator.h"
#include "engine/container/container.h"
#include "meta/items/game_items.h"
#include "shell/localisation/localization_manager.h"

namespace dravelund {

void ItemsScreenListElement::Describe(Fields& fields) {
    fields("name", _name).Required();
    fields("description", _description).Required();
    fields("icon", _icon).Required();
}

void ItemsScreenListElement::Setup(const GameplayItemDescriptionData& item) {
    // Kept as a plain pointer so that SetTexts can read the texts again later; the item must
    // outlive the row.
    _item = &item;
    SetTexts();
    _icon->SetSprite(item.ItemIcon());
    _icon->SetColor(item.ItemColor());
    _icon->SetNativeSize();
}

void ItemsScreenListElement::Start() {
    if (const auto localization = LocalizationManager::Instance())
        localization->LanguageChangedEvent.Subscribe(this, &ItemsScreenListElement::SetTexts);
}

void ItemsScreenListElement::SetTexts() const {
    // A language change may reach a row that has no item yet.
    if (!_item) return;
    _name->SetText(_item->ItemName());
    _description->SetText(_item->ItemDescription());
}

void ItemsScreen::Describe(Fields& fields) {
    LegendTab::Describe(fields);
    fields("items", _items).Required();
    fields("rowTemplate", _rowTemplate).Required();
    fields("rowsRoot", _rowsRoot).Required();
}

void ItemsScreen::Inject(Container& services) {
    services.Inject(_instantiator);
}

void ItemsScreen::SetupListing() {
    // Only the clones are shown. Each call adds a full set of rows, so this is meant to run once.
    _rowTemplate->GetObject().SetActive(false);
    for (const AssetRef<GameplayItemDescriptionData>& item : _items->Items()) {
        const Ref<ItemsScreenListElement> row = _instantiator->Instantiate(_rowTemplate, &*_rowsRoot);
        row->Setup(*item);
        row->GetObject().SetActive(true);
    }
}

} // namespace dravelund
