#include "commerce/monetisation/sdk/consent/privacy_policy_service.h"

#include "backends/overlay.h"
#include "commerce/monetisation/sdk/consent/consent_manager.h"
#include "commerce/monetisation/sdk/core/init_observer.h"
#include "commerce/monetisation/sdk/core/web_presenter.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

namespace {

constexpr const char* GdprKey = "TollwickGDPR";
constexpr const char* TcfGdprKey = "TollwickTcfGDPR";

void Open(const std::string& link) {
    GetServiceLocator().Resolve<IWebPresenter>()->Show(link);
}

} // namespace

void PrivacyPolicyService::ResolveDependencies(ServiceLocator& locator) {
    _consentManager = locator.Resolve<IConsentManager>();
}

bool PrivacyPolicyService::IsGdprAccepted() {
    return PlayerPrefs::GetInt(GdprKey) != 0;
}

bool PrivacyPolicyService::IsTcfGdprAccepted() {
    return PlayerPrefs::GetInt(TcfGdprKey) != 0;
}

void PrivacyPolicyService::AcceptPrivacyPolicy() {
    PlayerPrefs::SetInt(GdprKey, 1);
}

void PrivacyPolicyService::AcceptTcfPrivacyPolicy() {
    PlayerPrefs::SetInt(TcfGdprKey, 1);
}

bool PrivacyPolicyService::IsTcfGdprNeeded() const {
    return !IsTcfGdprAccepted() && _consentManager && _consentManager->IsUserConsentMutable();
}

void PrivacyPolicyService::OpenPrivacyPolicyLink() const {
    Open(PrivacyPolicyLink());
}

void PrivacyPolicyService::OpenTermsOfUseLink() const {
    Open(TermsOfUseLink());
}

Routine PrivacyPolicyService::InitializeGDPR() {
    if (!_consentManager) co_return co_await ShowGdpr();
    co_await _consentManager->Initialize();
    // The form loads while the player reads.
    if (_consentManager->IsUserConsentMutable()) _consentManager->LoadConsentForm();
    co_await ShowGdpr();
    co_await _consentManager->ShowInitialConsentForm();
}

Routine PrivacyPolicyService::ShowGdpr() {
    const auto isAccepted = [this] { return IsGdprAccepted() && !IsTcfGdprNeeded(); };
    if (isAccepted()) co_return;
    LogInfo("Request GDPR");
    const float start = StartupTiming().CurrentTime();
    const Ref<GameObject> window = ShowOverlay(_settings.PrivacyPolicyWindowTemplate);
    co_await WaitUntil(isAccepted);
    window->Destroy();
    StartupTiming().SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_gdpr_time", start, true);
}

} // namespace dravelund::TollwickSDK
