#pragma once

#include <string>

namespace dravelund::platform {

// The language that the user reads, and how they write numbers.
struct Culture {
    std::string TwoLetterISOLanguageName = "en";
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
};

// From the environment's locale. What that leaves open is English.
Culture UserCulture();

} // namespace dravelund::platform
