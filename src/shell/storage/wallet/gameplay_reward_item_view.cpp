/*
 * Writes a reward's amount on its label through the format that the content lists for its
 * currency.
 */
#include "shell/storage/wallet/gameplay_reward_item_view.h"

#include "engine/scene/template.h"
#include "engine/ui/label.h"

namespace dravelund {

void GameplayRewardItemView::Describe(Fields& fields) {
    fields("formatDictionary", _formatDictionary).NotEmpty();
    fields("rewardText", _rewardText).Required();
}

void GameplayRewardItemView::Setup(CurrencyEnum currency, int rewardValue) {
    // A currency without an entry throws; with "+{0}" for Gold, 50 reads "+50".
    _rewardText->SetText(Format(_formatDictionary.At(currency), rewardValue));
}

} // namespace dravelund
