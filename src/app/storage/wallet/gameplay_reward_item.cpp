/*
 * Reads a reward's currency and amount from content, and requires the amount to be positive.
 */
#include "app/storage/wallet/gameplay_reward_item.h"

#include "engine/content/fields.h"

namespace dravelund {

void GameplayRewardItem::Describe(Fields& fields) {
    fields("currency", Currency);
    fields("reward", Value).Positive();
}

} // namespace dravelund
