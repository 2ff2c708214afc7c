/*
 * Holds the start of the game until the player has accepted the privacy policy, then lets the
 * consent manager show its own form. InitializeGDPR finds the services and runs the steps in
 * order, while ShowGdpr keeps a window open until the stored acceptances suffice. The accept
 * methods only write PlayerPrefs, which ShowGdpr's wait reads again, so no direct call links the
 * two.
 */
#include "commerce/monetisation/sdk/consent/privacy_policy_service.h"

#include "backends/overlay.h"
#include "commerce/monetisation/sdk/consent/consent_manager.h"
#include "commerce/monetisation/sdk/core/engine_services.h"
#include "commerce/monetisation/sdk/core/init_observer.h"
#include "commerce/monetisation/sdk/core/web_presenter.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

namespace {

constexpr const char* GdprKey = "TollwickGDPR";
constexpr const char* TcfGdprKey = "TollwickTcfGDPR";

// The link getters return references, so the empty string must outlive the call; a temporary would
// dangle.
const std::string& Nothing() {
    static const std::string nothing;
    return nothing;
}

} // namespace

void PrivacyPolicyService::ResolveDependencies(ServiceLocator& locator) {
    _privacyPolicySettings = locator.Resolve<PrivacyPolicySettings>();
}

const std::string& PrivacyPolicyService::PrivacyPolicyLink() const {
    return _privacyPolicySettings ? _privacyPolicySettings->PrivacyPolicyLink() : Nothing();
}

const std::string& PrivacyPolicyService::TermsOfUseLink() const {
    return _privacyPolicySettings ? _privacyPolicySettings->TermsLink() : Nothing();
}

bool PrivacyPolicyService::IsGdprAccepted() const {
    return PlayerPrefs::GetInt(GdprKey) != 0;
}

bool PrivacyPolicyService::IsTcfGdprAccepted() const {
    return PlayerPrefs::GetInt(TcfGdprKey) != 0;
}

void PrivacyPolicyService::AcceptPrivacyPolicy() {
    PlayerPrefs::SetInt(GdprKey, 1);
}

void PrivacyPolicyService::AcceptTcfPrivacyPolicy() {
    PlayerPrefs::SetInt(TcfGdprKey, 1);
}

// False until InitializeGDPR has found a consent manager, and also where none is bound. Then plain
// acceptance is enough.
bool PrivacyPolicyService::IsTcfGdprNeeded() const {
    return !IsTcfGdprAccepted() && _consentManager && _consentManager->IsUserConsentMutable();
}

void PrivacyPolicyService::OpenPrivacyPolicyLink() const {
    Open(PrivacyPolicyLink());
}

void PrivacyPolicyService::OpenTermsOfUseLink() const {
    Open(TermsOfUseLink());
}

void PrivacyPolicyService::Open(const std::string& link) const {
    if (_webPresenter) _webPresenter->Show(link);
}

Routine PrivacyPolicyService::InitializeGDPR() {
    ServiceLocator& locator = GetServiceLocator();
    _consentManager = locator.Resolve<IConsentManager>();
    _webPresenter = locator.Resolve<IWebPresenter>();
    _initObserver = locator.Resolve<IInitObserver>();
    if (!_consentManager) co_return co_await ShowGdpr();
    // Comes first because whether to load the form, and which acceptances ShowGdpr requires, both
    // depend on the consent status.
    co_await _consentManager->Initialize();
    // The form loads while the player reads.
    if (auto* runner = locator.Resolve<IRoutineRunner>(); runner && _consentManager->IsUserConsentMutable())
        runner->Run(_consentManager->LoadConsentForm());
    co_await ShowGdpr();
    // Follows the policy window so that the two are not open together. It uses the form loaded
    // meanwhile, or joins the load if that is still running.
    co_await _consentManager->ShowInitialConsentForm();
}

Routine PrivacyPolicyService::ShowGdpr() {
    // Evaluated afresh at each check. A player with TollwickGDPR at 1 but TollwickTcfGDPR at 0
    // sees the window again if consent is mutable, and it stays until both are 1.
    const auto isAccepted = [this] { return IsGdprAccepted() && !IsTcfGdprNeeded(); };
    if (isAccepted()) co_return;
    LogInfo("Request GDPR");
    const float start = _initObserver ? _initObserver->CurrentTime() : 0;
    const Ref<GameObject> window = ShowOverlay(_privacyPolicySettings->PrivacyPolicyWindowTemplate());
    co_await WaitUntil(isAccepted);
    window->Destroy();
    if (_initObserver) _initObserver->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_gdpr_time", start, true);
}

} // namespace dravelund::TollwickSDK
