/*
 * Builds the text for an amount of money from the currency's sign and the number, parted by a
 * space, with the content supplying the dictionary and the icons.
 */
#include "app/storage/wallet/currency_to_string_so.h"

#include "app/localisation/text_arguments.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace dravelund {

void CurrencyToStringSo::Describe(Fields& fields) {
    fields("formatDictionary", _formatDictionary).NotEmpty();
    fields("icons", Icons).Required();
}

std::string CurrencyToStringSo::GenerateString(CurrencyEnum currency, float value) const {
    return Format("{0} {1}", Sign(currency), TextArgument(value));
}

// The amount comes first here, and the sign first in GenerateString.
std::string CurrencyToStringSo::GenerateStringReversed(CurrencyEnum currency, float value) const {
    return Format("{0} {1}", TextArgument(value), Sign(currency));
}

} // namespace dravelund
