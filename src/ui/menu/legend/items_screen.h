#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/menu/legend/legend_tab.h"

namespace dravelund {

class GameplayItemDescriptionData;
class GameplayItemsConfigurationSo;
class IInstantiator;

// One kind of pick-up: its icon, name and what it does.
class ItemsScreenListElement : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(const GameplayItemDescriptionData& item);

private:
    void Start() override;
    void SetTexts() const;

    Ref<Label> _name, _description;
    Ref<Image> _icon;
    const GameplayItemDescriptionData* _item = nullptr;
};

// Every pick-up of the runs, always all of them: there is nothing to find.
class ItemsScreen : public LegendTab {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup() { SetupListing(); }

private:
    void SetupListing();

    AssetRef<GameplayItemsConfigurationSo> _items;
    Ref<ItemsScreenListElement> _rowTemplate;
    Ref<RectTransform> _rowsRoot;
    Ref<IInstantiator> _instantiator;
};

} // namespace dravelund
