/*
 * Sums the rewards that are ready across the given achievements and switches between the lit and
 * the dimmed look to match. A click only raises OnButtonClickEvent, so paying out is left to the
 * subscriber. Setup must come before UpdateView, which has to be called again whenever the records
 * change, as nothing here watches them.
 */
#include "ui/menu/achievements/take_all_button.h"

#include "engine/scene/template.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/wallet/currency_to_string_so.h"
#include "ui/menu/achievements/achievements_view_model.h"

namespace dravelund {

void TakeEverythingAchievementsRewardButtonView::Describe(Fields& fields) {
    fields("button", _button).Required();
    fields("activeView", _activeView).Required();
    fields("inactiveView", _inactiveView).Required();
    fields("currencyText", _currencyText).Required();
    fields("currencyToStringSo", _currencyToStringSo).Required();
}

void TakeEverythingAchievementsRewardButtonView::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnButtonClickEvent.Raise(); });
}

void TakeEverythingAchievementsRewardButtonView::Setup(std::vector<AssetRef<BaseAchievementData>> achievements,
                                                       IStorageService& storage) {
    _achievements = std::move(achievements);
    // Only the address is kept, so the storage must outlive this view's use of it.
    _storage = &storage;
    UpdateView();
}

void TakeEverythingAchievementsRewardButtonView::UpdateView() const {
    const ReadyAchievementRewards ready = SumReadyRewards(_achievements, AchievementRecordsOf(*_storage));
    _activeView->SetActive(!ready.IsEmpty());
    _inactiveView->SetActive(ready.IsEmpty());
    _button->SetInteractable(!ready.IsEmpty());
    if (ready.IsEmpty()) return;
    std::string text;
    if (ready.Gold >= 1) text = _currencyToStringSo->GenerateStringValueAndIcon(CurrencyEnum::Gold, ready.Gold);
    // With 50 gold and 2 keys the text is the gold part, three spaces, then the key part.
    if (ready.Keys >= 1) text += "   " + _currencyToStringSo->GenerateStringValueAndIcon(CurrencyEnum::Key, ready.Keys);
    _currencyText->SetParameters(text);
}

} // namespace dravelund
