/*
 * Declares the pop-up that shows the owed gold and pays on confirmation: the view model's event
 * starts Present, which carries the whole exchange.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/menu/compensation/upgrade_compensation_service.h"

namespace dravelund {

class CurrencyToStringSo;
class PopupPanelView;

class UpgradeCompensationView : public BaseView<UpgradeCompensationViewModel> {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void SetViewModel(UpgradeCompensationViewModel& viewModel) override;

private:
    Routine Present();

    Ref<PopupPanelView> _popup;
    Ref<Button> _confirmButton;
    Ref<Label> _amountLabel;
    AssetRef<CurrencyToStringSo> _currencyToStringSo;
    // Carries the notification lock that Present first waits on and then takes.
    Ref<MainMenuContext> _mainMenuContext;
};

} // namespace dravelund
