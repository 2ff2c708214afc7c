#pragma once

#include "core/utils/template_context.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace dravelund {

class IInstantiator;
class IRewardService;
class IStorageService;
class IapProductData;
class IapProductRegistry;
class MainMenuContext;
class NewPlayerComboProduct;
class TimedIapProductView;

// The hub's countdown of the new player's combo. It opens the offer, shows what the combo gave once it is bought
// there, and goes once the combo is bought or its hero is unlocked by other means.
class NewPlayerTimedComboView : public Component {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Stops listening to the countdown.
    void Dispose();

private:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnPurchased(IapProductData& bought);
    void UnsubscribeFromBought();

    Ref<TimedIapProductView> _timedIapProductView;
    AssetRef<IapProductRegistry> _iapProductRegistry;
    AssetRef<NewPlayerComboProduct> _product;
    Ref<IStorageService> _storageService;
    Ref<IRewardService> _rewardService;
    Ref<MainMenuContext> _mainMenuContext;
};

class NewPlayerTimedComboViewFactoryTemplateContext : public Asset, public ITemplateContext<NewPlayerTimedComboView> {
public:
    void Describe(Fields& fields) override;
    Template<NewPlayerTimedComboView> GetTemplate() const override { return _template; }

private:
    Template<NewPlayerTimedComboView> _template;
};

class NewPlayerTimedComboViewFactory {
public:
    NewPlayerTimedComboViewFactory(ITemplateContext<NewPlayerTimedComboView>& templates, IInstantiator& instantiator)
        : _templates(templates), _instantiator(instantiator) {}

    Ref<NewPlayerTimedComboView> Create(const Transform& root) const;

private:
    ITemplateContext<NewPlayerTimedComboView>& _templates;
    IInstantiator& _instantiator;
};

} // namespace dravelund
