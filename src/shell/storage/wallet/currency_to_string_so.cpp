#include "shell/storage/wallet/currency_to_string_so.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "shell/localisation/text_arguments.h"

namespace dravelund {
namespace {

// The one space between a sign and its amount, at which no line ends: on a narrow screen a wrapped description would
// otherwise leave the coin at the end of one line and its amount at the start of the next.
constexpr std::string_view NoBreakSpace = "\u00A0";

std::string Join(std::string_view first, std::string_view second) {
    return std::string(first).append(NoBreakSpace).append(second);
}

} // namespace

void CurrencyToStringSo::Describe(Fields& fields) {
    fields("formatDictionary", _formatDictionary).NotEmpty();
    fields("icons", Icons).Required();
}

std::string CurrencyToStringSo::GenerateString(CurrencyEnum currency, float value) const {
    return Join(Sign(currency), Format("{0}", TextArgument(value)));
}

std::string CurrencyToStringSo::GenerateStringReversed(CurrencyEnum currency, float value) const {
    return Join(Format("{0}", TextArgument(value)), Sign(currency));
}

} // namespace dravelund
