#pragma once

#include "engine/base/event.h"
#include "engine/base/namespaces.h"

namespace dravelund::TollwickSDK {

// The legal pages and the consent form, for the settings screen. What is switched off does nothing.
namespace TollwickPrivacyPolicy {

bool IsConsentFormAvailable();
void ShowUpdateConsentForm();
void ResetConsentFormStatus();
void ShowPrivacyPolicy();
void ShowTermsOfUse();

Event<>& OnConsentFormClosed();

} // namespace TollwickPrivacyPolicy

} // namespace dravelund::TollwickSDK
