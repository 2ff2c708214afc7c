#pragma once

#include "engine/base/namespaces.h"

#include <optional>
#include <string>

namespace dravelund::TollwickSDK {

// What other parts of the application keep in the platform's preferences, such as the consent platform's answers.
class AppUtility {
public:
    // Nothing where the key has never been written.
    std::optional<std::string> GetPreferenceString(const std::string& key) const;
    std::optional<int> GetPreferenceInt(const std::string& key) const;
    // For the debug panel: fails as a fault in the game would, so that the crash reports can be seen at work.
    [[noreturn]] void ForceCrash() const;
};

} // namespace dravelund::TollwickSDK
