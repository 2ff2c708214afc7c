/*
 * Works out the user's language from environment variables, and their number separators from the C
 * library's locale.
 */
#include "platform/culture.h"

#include <cstdlib>
#include <string_view>

#include <langinfo.h>
#include <locale.h>

namespace dravelund::platform {
namespace {

// "es_ES.UTF-8"
std::string_view MessagesLocale() {
    // The first variable that is set and not empty decides.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "";
}

} // namespace

Culture UserCulture() {
    Culture culture;
    const std::string_view name = MessagesLocale();
    // "es_ES.UTF-8" gives "es", while "C" has one letter and leaves the default.
    if (const std::string_view language = name.substr(0, name.find_first_of("_.@")); language.size() == 2)
        culture.TwoLetterISOLanguageName = language;

    if (const locale_t numbers = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
        culture.DecimalSeparator = nl_langinfo_l(RADIXCHAR, numbers);
        const std::string_view group = nl_langinfo_l(THOUSEP, numbers);
        // With a point for decimals and no group separator, as in the "C" locale, the default
        // comma stays.
        if (!group.empty() || culture.DecimalSeparator != ".") culture.GroupSeparator = group;
        freelocale(numbers);
    }
    return culture;
}

} // namespace dravelund::platform
