/*
 * Names the watchdog's settings for the content reader, nesting them under one key for the asset,
 * and marks the three times, in milliseconds, as positive.
 */
#include "commerce/monetisation/sdk/anr/anr_checker.h"

#include "engine/content/fields.h"

namespace dravelund::TollwickSDK {

void CheckerSettings::Describe(Fields& fields) {
    fields("checkInterval", CheckInterval).Positive();
    fields("checkTimeout", CheckTimeout).Positive();
    fields("healthCheckTimeout", HealthCheckTimeout).Positive();
    fields("logLevel", LogLevel);
    fields("useAutoKilling", UseAutoKilling);
}

void CheckerSettingsSO::Describe(Fields& fields) {
    fields("settings", _settings);
}

} // namespace dravelund::TollwickSDK
