#include "ui/menu/achievements/take_all_button.h"

#include "engine/scene/template.h"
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

void TakeEverythingAchievementsRewardButtonView::Setup(std::vector<AssetRef<BaseAchievementData>> achievements) {
    _achievements = std::move(achievements);
    UpdateView();
}

void TakeEverythingAchievementsRewardButtonView::UpdateView() const {
    const ReadyAchievementRewards ready = SumReadyRewards(_achievements);
    _activeView->SetActive(!ready.IsEmpty());
    _inactiveView->SetActive(ready.IsEmpty());
    _button->SetInteractable(!ready.IsEmpty());
    if (ready.IsEmpty()) return;
    std::string text;
    if (ready.Gold >= 1) text = _currencyToStringSo->GenerateStringValueAndIcon(CurrencyEnum::Gold, ready.Gold);
    if (ready.Keys >= 1) text += "   " + _currencyToStringSo->GenerateStringValueAndIcon(CurrencyEnum::Key, ready.Keys);
    _currencyText->SetParameters(text);
}

} // namespace dravelund
