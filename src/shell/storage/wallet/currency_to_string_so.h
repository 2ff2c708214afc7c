#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include "shell/storage/wallet/currency.h"

#include <vector>

namespace dravelund {
namespace engine {
class Sprite;
}

// Writes amounts with their currency's sign, joined so that no line ends between them. A currency that it lacks
// throws.
class CurrencyToStringSo : public Asset {
public:
    void Describe(Fields& fields) override;

    const std::string& GetCurrencyKey(CurrencyEnum currency) const { return _formatDictionary.At(currency); }
    // The sign, then the value.
    std::string GenerateString(CurrencyEnum currency, float value) const;
    // The value, then the sign.
    std::string GenerateStringReversed(CurrencyEnum currency, float value) const;
    std::string GenerateStringValueAndIcon(CurrencyEnum currency, float value) const {
        return GenerateStringReversed(currency, value);
    }

    // The sprites that a label needs to show these signs.
    std::vector<AssetRef<Sprite>> Icons;

private:
    std::string Sign(CurrencyEnum currency) const { return Format(GetCurrencyKey(currency)); }

    SerializedDictionary<CurrencyEnum, std::string> _formatDictionary;
};

} // namespace dravelund
