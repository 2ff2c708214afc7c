#include "commerce/monetisation/sdk/tollwick_privacy_policy.h"

#include "commerce/monetisation/sdk/consent/consent_manager.h"
#include "commerce/monetisation/sdk/consent/privacy_policy_service.h"
#include "engine/base/per_application.h"

namespace dravelund::TollwickSDK {

namespace TollwickPrivacyPolicy {

bool IsConsentFormAvailable() {
    const auto* manager = GetServiceLocator().Resolve<IConsentManager>();
    return manager && manager->IsConsentFormAvailable();
}

void ShowUpdateConsentForm() {
    if (auto* manager = GetServiceLocator().Resolve<IConsentManager>()) manager->TryShowUpdateConsentForm();
}

void ResetConsentFormStatus() {
    if (auto* manager = GetServiceLocator().Resolve<IConsentManager>()) manager->ResetConsentStatus();
}

void ShowPrivacyPolicy() {
    if (const auto* service = GetServiceLocator().Resolve<PrivacyPolicyService>()) service->OpenPrivacyPolicyLink();
}

void ShowTermsOfUse() {
    if (const auto* service = GetServiceLocator().Resolve<PrivacyPolicyService>()) service->OpenTermsOfUseLink();
}

Event<>& OnConsentFormClosed() {
    return PerApplication<Event<>, AdMobConsentManager>();
}

} // namespace TollwickPrivacyPolicy

} // namespace dravelund::TollwickSDK
