#include "shell/storage/wallet/currency_to_string_so.h"

#include "engine/base/strings.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "shell/localisation/text_arguments.h"

namespace dravelund {
namespace {

// A space at which no line ends, so that an amount never stands a line apart from its sign.
constexpr std::string_view NoBreakSpace = "\u00A0";

// A blank sign (the tables for labels beside their own icon) leaves the amount alone, so that it centres.
std::string Glue(const std::string& first, const std::string& second) {
    if (Trim(first).empty()) return second;
    if (Trim(second).empty()) return first;
    return first + std::string(NoBreakSpace) + second;
}

} // namespace

void CurrencyToStringSo::Describe(Fields& fields) {
    fields("formatDictionary", _formatDictionary).NotEmpty();
    fields("icons", Icons).Required();
}

std::string CurrencyToStringSo::GenerateString(CurrencyEnum currency, float value) const {
    return Glue(Sign(currency), Format("{0}", TextArgument(value)));
}

std::string CurrencyToStringSo::GenerateStringReversed(CurrencyEnum currency, float value) const {
    return Glue(Format("{0}", TextArgument(value)), Sign(currency));
}

} // namespace dravelund
