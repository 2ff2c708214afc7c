#pragma once

#include "shell/localisation/localization_key.h"

namespace dravelund {

// How the interface ends a chest mode's run, which has no result screen: a phrase, and then the credits. The rule makes
// a copy of its template and starts it.
class IChestModeEnding {
public:
    virtual ~IChestModeEnding() = default;

    virtual void ShowEffect(const LocalizationKey& phrase) = 0;
};

} // namespace dravelund
