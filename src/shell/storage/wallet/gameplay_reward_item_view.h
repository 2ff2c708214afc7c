#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/scene/component.h"
#include "shell/storage/wallet/currency.h"

namespace dravelund {
namespace engine {
class Label;
}

// Shows an amount of a currency on a label.
class GameplayRewardItemView : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(CurrencyEnum currency, int rewardValue);

private:
    SerializedDictionary<CurrencyEnum, std::string> _formatDictionary; // {0} is the amount.
    Ref<Label> _rewardText;
};

} // namespace dravelund
