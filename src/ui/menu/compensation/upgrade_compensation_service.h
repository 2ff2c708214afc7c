#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/base/event.h"
#include "engine/content/asset.h"
#include "ui/menu/base_main_menu_view_factory.h"

namespace dravelund {

class IStorageService;

// Old saves counted soul upgrades in one number. Their owners get gold for them, once.
class IUpgradeCompensationService {
public:
    virtual ~IUpgradeCompensationService() = default;

    // A player who is owed nothing is marked as served by the asking.
    virtual bool UpgradeCompensationIsReceived() = 0;
    // Shows the pop-up, which pays when it is confirmed.
    virtual void GetUpgradeCompensation() = 0;
    virtual int GetCompensationAmount(int upgradeNum) const = 0;
    virtual void AddCompensation() = 0;
};

class UpgradeCompensationViewModel : public IViewModel {
public:
    UpgradeCompensationViewModel(IUpgradeCompensationService& service, IStorageService& storage)
        : _service(service), _storage(storage) {}

    void Show();
    void GetCompensation() { _service.AddCompensation(); }

    Event<> ShowEvent;
    int CompensationGoldAmount = 0;

private:
    IUpgradeCompensationService& _service;
    IStorageService& _storage;
};

class UpgradeCompensationData : public Asset {
public:
    void Describe(Fields& fields) override;

    // 0 for a count that is not listed.
    int GetUpgradeCompensation(int upgradeNum) const;

    ViewTemplate<UpgradeCompensationViewModel> Popup;

private:
    SerializedDictionary<int, int> _compensationDictionary;
};

class UpgradeCompensationService : public IUpgradeCompensationService,
                                   private BaseMainMenuViewFactory<UpgradeCompensationViewModel> {
public:
    UpgradeCompensationService(IStorageService& storage, IInstantiator& instantiator, MainMenuContext& context,
                               const UpgradeCompensationData& data)
        : BaseMainMenuViewFactory(instantiator, context), _storage(storage), _data(data) {}

    bool UpgradeCompensationIsReceived() override;
    void GetUpgradeCompensation() override;
    int GetCompensationAmount(int upgradeNum) const override { return _data.GetUpgradeCompensation(upgradeNum); }
    void AddCompensation() override;

private:
    ViewTemplate<UpgradeCompensationViewModel> GetViewPrefab() const override { return _data.Popup; }
    int AmountOwed() const;

    IStorageService& _storage;
    const UpgradeCompensationData& _data;
    std::vector<std::unique_ptr<UpgradeCompensationViewModel>> _viewModels;
};

} // namespace dravelund
