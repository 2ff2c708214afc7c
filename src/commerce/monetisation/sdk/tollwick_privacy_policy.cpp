/*
 * Forwards the settings screen's requests to the consent manager and the privacy policy service,
 * each looked up on first use and then kept. The two are found independently, so the legal pages
 * work without a consent form and the other way round. A request whose service is missing does
 * nothing, and the form then counts as not available.
 */
#include "commerce/monetisation/sdk/tollwick_privacy_policy.h"

#include "commerce/monetisation/sdk/consent/consent_manager.h"
#include "commerce/monetisation/sdk/consent/privacy_policy_service.h"
#include "engine/base/per_application.h"

namespace dravelund::TollwickSDK {

namespace TollwickPrivacyPolicy {
namespace {

// Each kept once found, for the application's life.
struct Found {
    IConsentManager* _consentManager = nullptr;
    IPrivacyPolicyService* _privacyPolicyService = nullptr;
};

// Null while its module is off.
template <class Service>
Service* Find(Service*& kept) {
    // The parameter refers to the field in Found, so this fills the field itself. Null is not
    // remembered as an answer: the next call looks again.
    if (!kept) kept = GetServiceLocator().Resolve<Service>();
    return kept;
}

IConsentManager* ConsentManager() {
    return Find(PerApplication<Found>()._consentManager);
}

IPrivacyPolicyService* Links() {
    return Find(PerApplication<Found>()._privacyPolicyService);
}

} // namespace

bool IsConsentFormAvailable() {
    const auto* manager = ConsentManager();
    return manager && manager->IsConsentFormAvailable();
}

void ShowUpdateConsentForm() {
    if (auto* manager = ConsentManager()) manager->TryShowUpdateConsentForm();
}

void ResetConsentFormStatus() {
    if (auto* manager = ConsentManager()) manager->ResetConsentStatus();
}

void ShowPrivacyPolicy() {
    if (const auto* service = Links()) service->OpenPrivacyPolicyLink();
}

void ShowTermsOfUse() {
    if (const auto* service = Links()) service->OpenTermsOfUseLink();
}

Event<>& OnConsentFormClosed() {
    // Needs no consent manager, so a listener may subscribe before one is made.
    // RelayConsentFormClosed raises it.
    return PerApplication<Event<>, AdMobConsentManager>();
}

} // namespace TollwickPrivacyPolicy

} // namespace dravelund::TollwickSDK
