/*
 * Shows the compensation pop-up and collects the player's confirmation. The view model's event
 * starts Present, one routine that waits its turn, opens the pop-up, waits for the button, pays
 * through the view model and closes. The menu's notification lock is held from before the opening
 * until after the close, so a new way out of the routine in between must release it too.
 */
#include "ui/menu/compensation/upgrade_compensation_view.h"

#include "engine/container/container.h"
#include "engine/routines/future.h"
#include "engine/scene/template.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "shell/widgets/popup_panel_view.h"

namespace dravelund {

void UpgradeCompensationView::Describe(Fields& fields) {
    fields("popup", _popup).Required();
    fields("confirmButton", _confirmButton).Required();
    fields("amountLabel", _amountLabel).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

void UpgradeCompensationView::Inject(Container& services) {
    services.Inject(_mainMenuContext);
}

void UpgradeCompensationView::SetViewModel(UpgradeCompensationViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    viewModel.ShowEvent.Subscribe(this, [this] { StartRoutine(Present()); });
}

Routine UpgradeCompensationView::Present() {
    _amountLabel->SetText("+" +
                          _currencyToStringSo->GenerateString(CurrencyEnum::Gold, ViewModel().CompensationGoldAmount));
    // Waits for another overlay to give up the lock before taking it, so that the two do not stand
    // together.
    co_await WaitWhile([this] { return _mainMenuContext->OverlayNotificationLock().Value(); });
    _mainMenuContext->EnableNotificationLock();

    const Future<> opened;
    _popup->Open([opened] { opened.Resolve(); });
    co_await opened;
    // Listening starts only once the pop-up has opened, so an earlier press does not pay.
    co_await NextRaise(_confirmButton->OnClick);
    ViewModel().GetCompensation();
    _popup->Close();
    _mainMenuContext->DisableNotificationLock();
}

} // namespace dravelund
