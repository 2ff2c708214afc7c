#include "commerce/monetisation/sdk/consent/consent_manager.h"

#include "backends/consent_platform.h"
#include "commerce/monetisation/sdk/analytics/user_analytics.h"
#include "commerce/monetisation/sdk/core/init_observer.h"
#include "engine/base/time.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

namespace {

constexpr const char* FormNumberKey = "Tollwick.Cmp.FormNum";

int FormNumber() {
    return PlayerPrefs::GetInt(FormNumberKey, 1);
}

ConsentStatus Status() {
    return ConsentPlatform().Status();
}

IModulesInitializer& Modules() {
    return *GetServiceLocator().Resolve<IModulesInitializer>();
}

} // namespace

std::string AdMobConsentManager::PluginVersion() const {
    return ConsentPlatform().Version();
}

bool AdMobConsentManager::IsUserConsentRequired() const {
    return Status() == ConsentStatus::Required;
}

bool AdMobConsentManager::IsUserConsentMutable() const {
    return IsUserConsentRequired() || Status() == ConsentStatus::Obtained;
}

bool AdMobConsentManager::IsConsentFormAvailable() const {
    return _isFormLoaded && ConsentPlatform().IsFormAvailable();
}

Routine AdMobConsentManager::Initialize() {
    if (std::exchange(_isInitialized, true)) co_return;
    const float start = StartupTiming().CurrentTime();
    LogInfo("Start initializing AdMobConsentManager");
    Modules().OnModuleInitialized.Subscribe(this, &AdMobConsentManager::SendCachedCmpInfo);
    co_await UpdateConsentStatus();
    StartupTiming().SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "admob_consent_init_time", start, false);
}

Routine AdMobConsentManager::UpdateConsentStatus() {
    if (!_lookingUp.IsRunning()) _lookingUp = StartRoutine(LookUpConsentStatus());
    co_await _lookingUp;
}

Routine AdMobConsentManager::LookUpConsentStatus() {
    if (const auto error = co_await ConsentPlatform().UpdateConsentInfo(false))
        LogInfo("AdMobConsentManager: OnInitializeConsentInfo: Failed withErrorCode: {0} and Message: {1}", error->Code,
                error->Message);
    else
        LogInfo("AdMobConsentManager: OnInitializeConsentInfo: Success with Status: {0}", Status());
    _isInitialConsentFormPassed = Status() == ConsentStatus::Obtained;
}

RoutineHandle AdMobConsentManager::LoadConsentForm() {
    if (!_loading.IsRunning()) _loading = StartRoutine(Load());
    return _loading;
}

Routine AdMobConsentManager::Load() {
    const float start = StartupTiming().CurrentTime();
    LogInfo("AdMobConsentManager: Start loading consent form");
    const auto error = co_await ConsentPlatform().LoadForm();
    _isFormLoaded = !error;
    if (error)
        LogInfo(
            "AdMobConsentManager: OnConsentFormLoaded: Form failed to load: Code: {0} Message: {1} ConsentStatus: {2}",
            error->Code, error->Message, Status());
    else
        LogInfo("AdMobConsentManager: OnConsentFormLoaded: Success with ConsentStatus: {0}", Status());
    if (std::exchange(_isFirstFormLoading, false))
        StartupTiming().SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "admob_consent_form_load_time", start, false);
}

Routine AdMobConsentManager::ShowInitialConsentForm() {
    if (!IsUserConsentRequired() || _isInitialConsentFormPassed) co_return;
    if (!IsConsentFormAvailable()) co_await LoadConsentForm();
    if (!IsConsentFormAvailable()) co_return;
    const float start = StartupTiming().CurrentTime();
    co_await ShowForm("OnCloseInitialConsentForm");
    _isInitialConsentFormPassed = true;
    StartupTiming().SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_consent_time", start, true);
}

void AdMobConsentManager::TryShowUpdateConsentForm() {
    if (!_updating.IsRunning()) _updating = StartRoutine(ShowUpdateConsentForm());
}

Routine AdMobConsentManager::ShowUpdateConsentForm() {
    if (Status() == ConsentStatus::Unknown) co_await UpdateConsentStatus();
    if (!IsUserConsentMutable()) co_return;
    co_await LoadConsentForm();
    if (!IsConsentFormAvailable()) co_return;
    OnConsentFormShowed.Raise();
    if (auto* users = GetServiceLocator().Resolve<IAnalyticsUserService>()) users->SendTryShowUpdateCmp(FormNumber());
    co_await ShowForm("OnCloseUpdateConsentForm");
}

Routine AdMobConsentManager::ShowForm(const char* step) {
    const double shownAt = Time::Realtime();
    const auto error = co_await ConsentPlatform().ShowForm();
    OnConsentFormClosed.Raise();
    OnConsentStatusUpdate.Raise();
    LogInfo("AdMobConsentManager: {0}: {1}ConsentStatus: {2}", step,
            error ? Format("Code: {0} Message: {1} ", error->Code, error->Message) : "", Status());

    _cachedCmpFormInfo = {FormNumber(), PlayerPrefs::GetString(TcfKeys::TcString),
                          PlayerPrefs::GetString(TcfKeys::AdditionalConsent),
                          static_cast<float>(Time::Realtime() - shownAt)};
    PlayerPrefs::SetInt(FormNumberKey, FormNumber() + 1);
    SendCachedCmpInfo();
}

void AdMobConsentManager::SendCachedCmpInfo() {
    if (_cachedCmpFormInfo && Modules().IsModuleInitialized(ModuleType::Analytics))
        GetServiceLocator().Resolve<IAnalyticsUserService>()->SendCmpClosed(
            *std::exchange(_cachedCmpFormInfo, std::nullopt));
}

} // namespace dravelund::TollwickSDK
