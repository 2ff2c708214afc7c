/*
 * Takes the player through the consent platform's form and reports each closed form to analytics.
 * Initialize looks up the consent status; after that the initial form can be shown while consent
 * is still required, and the update form whenever the choice can be changed. Both are shown
 * through ShowConsentForm, whose close handler sets or clears the flag that the showing routine
 * waits on. The handlers end in TrySendCurrentCmpInfo, which sends the report or keeps it until
 * OnModuleInitialized hears that analytics has started.
 */
#include "commerce/monetisation/sdk/consent/consent_manager.h"

#include "commerce/monetisation/sdk/analytics/analytics_manager.h"
#include "commerce/monetisation/sdk/analytics/user_analytics.h"
#include "commerce/monetisation/sdk/core/app_utility.h"
#include "commerce/monetisation/sdk/core/engine_services.h"
#include "commerce/monetisation/sdk/core/init_observer.h"
#include "engine/base/time.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

namespace {

constexpr const char* FormNumberKey = "Tollwick.Cmp.FormNum";

// Counts from 1 when nothing is stored, and goes up only when a form closes. The report of showing
// an update form and the report of its closing therefore share a number: with 3 stored both say 3,
// and 4 is stored for the next.
int FormNumber() {
    return PlayerPrefs::GetInt(FormNumberKey, 1);
}

ConsentStatus Status() {
    return ConsentPlatform().Status();
}

// Fills the caller's member through the reference. A null is looked up again next time, so a
// service bound later is found.
template <class Service>
Service* Find(Service*& kept) {
    if (!kept) kept = GetServiceLocator().Resolve<Service>();
    return kept;
}

// A close line's account of the error: nothing when the form closed without one.
std::string ErrorPart(const std::optional<ConsentError>& error) {
    return error ? Format("Code: {0} Message: {1} ", error->Code, error->Message) : "";
}

void RunOnRoutineRunner(Routine routine) {
    if (auto* runner = GetServiceLocator().Resolve<IRoutineRunner>()) runner->Run(std::move(routine));
}

} // namespace

CmpInfo::CmpInfo(int num) : _num(num), _createdAt(Time::Realtime()) {}

// Meant for the moment the form closes, when the choices are stored. A missing preference becomes
// an empty string. A form created at 12.0 and closed at 19.5 gets a time of 7.5.
void CmpInfo::Update() {
    const AppUtility utility;
    _tcfString = utility.GetPreferenceString(TcfKeys::TcString).value_or("");
    _additionalConsents = utility.GetPreferenceString(TcfKeys::AdditionalConsent).value_or("");
    _time = static_cast<float>(Time::Realtime() - _createdAt);
}

std::string AdMobConsentManager::PluginVersion() const {
    return ConsentPlatform().Version();
}

bool AdMobConsentManager::IsUserConsentRequired() const {
    return Status() == ConsentStatus::Required;
}

// Obtained counts too, because a player who has chosen may choose again. Any other status, such as
// Unknown, does not.
bool AdMobConsentManager::IsUserConsentMutable() const {
    return IsUserConsentRequired() || Status() == ConsentStatus::Obtained;
}

// The platform's word alone is not enough: ShowConsentForm calls through _consentForm, so a form
// must be held here as well.
bool AdMobConsentManager::IsConsentFormAvailable() const {
    return _consentForm && ConsentPlatform().IsFormAvailable();
}

IInitObserver* AdMobConsentManager::InitObserver() {
    return Find(_initObserver);
}

IModulesInitializer* AdMobConsentManager::ModulesInitializer() {
    return Find(_modulesInitializer);
}

IAnalyticsManager* AdMobConsentManager::AnalyticsManager() {
    return Find(_analyticsManager);
}

Routine AdMobConsentManager::Initialize() {
    // A second call ends at once, without waiting for the first, and so does not subscribe twice.
    if (std::exchange(_isInitialized, true)) co_return;
    std::optional<float> start;
    if (IInitObserver* observer = InitObserver()) start = observer->CurrentTime();
    LogInfo("Start initializing AdMobConsentManager");
    if (IModulesInitializer* modules = ModulesInitializer())
        modules->OnModuleInitialized.Subscribe(this, &AdMobConsentManager::OnModuleInitialized);
    // The platform here answers on the main thread of its own accord.
    co_await UpdateConsentStatus();
    // A start time exists only if the observer was found, and Find keeps it, so the pointer needs
    // no test here.
    if (start)
        InitObserver()->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "admob_consent_init_time", *start, false);
}

Routine AdMobConsentManager::UpdateConsentStatus() {
    if (!_isConsentInfoLoading) {
        // Set before the request starts, so that an answer arriving at once can clear it. In the
        // other order the wait below would not end.
        _isConsentInfoLoading = true;
        StartRoutine(RequestConsentInfo());
    }
    co_await WaitWhile([this] { return _isConsentInfoLoading; });
}

Routine AdMobConsentManager::RequestConsentInfo() {
    OnInitializeConsentInfo(co_await ConsentPlatform().UpdateConsentInfo(false));
}

void AdMobConsentManager::OnInitializeConsentInfo(const std::optional<ConsentError>& error) {
    _isConsentInfoLoading = false;
    if (error)
        LogInfo("AdMobConsentManager: OnInitializeConsentInfo: Failed withErrorCode: {0} and Message: {1}", error->Code,
                error->Message);
    else
        LogInfo("AdMobConsentManager: OnInitializeConsentInfo: Success with Status: {0}", Status());
    // A choice made earlier counts as passed, and ShowInitialConsentForm then shows nothing. This
    // runs after an error too, with whatever status the platform still reports.
    _isInitialConsentFormPassed = Status() == ConsentStatus::Obtained;
}

Routine AdMobConsentManager::LoadConsentForm() {
    std::optional<float> start;
    if (!_isConsentFormLoading) {
        // Only the first load is timed. A caller that joins a load has no start time and reports
        // nothing.
        if (std::exchange(_isFirstFormLoading, false))
            if (IInitObserver* observer = InitObserver()) start = observer->CurrentTime();
        LogInfo("AdMobConsentManager: Start loading consent form");
        _isConsentFormLoading = true;
        StartRoutine(RequestConsentForm());
    }
    co_await WaitWhile([this] { return _isConsentFormLoading; });
    if (start)
        InitObserver()->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "admob_consent_form_load_time", *start, false);
}

Routine AdMobConsentManager::RequestConsentForm() {
    LoadedConsentForm loaded = co_await ConsentPlatform().LoadForm();
    OnConsentFormLoaded(std::move(loaded.Form), loaded.Error);
}

void AdMobConsentManager::OnConsentFormLoaded(std::shared_ptr<IConsentForm> form,
                                              const std::optional<ConsentError>& error) {
    // Replaces the form held before, even when the load failed.
    _consentForm = std::move(form);
    _isConsentFormLoading = false;
    if (error)
        LogInfo(
            "AdMobConsentManager: OnConsentFormLoaded: Form failed to load: Code: {0} Message: {1} ConsentStatus: {2}",
            error->Code, error->Message, Status());
    else
        LogInfo("AdMobConsentManager: OnConsentFormLoaded: Success with ConsentStatus: {0}", Status());
}

// Shows the held form and hands the answer to the given close handler. The local pointer keeps the
// form alive while it is open, since another load may replace _consentForm meanwhile. Callers
// check IsConsentFormAvailable first.
Routine AdMobConsentManager::ShowConsentForm(CloseAnswer onClose) {
    const std::shared_ptr<IConsentForm> form = _consentForm;
    (this->*onClose)(co_await form->Show());
}

Routine AdMobConsentManager::ShowInitialConsentForm() {
    if (!IsUserConsentRequired() || _isInitialConsentFormPassed) co_return;
    if (!IsConsentFormAvailable()) co_await LoadConsentForm();
    // Without a form the routine ends instead of waiting for a close that cannot come. The passed
    // flag stays false, so a later call tries again.
    if (!IsConsentFormAvailable()) co_return;
    IInitObserver* observer = InitObserver();
    const float start = observer ? observer->CurrentTime() : 0;
    _currentCmpFormInfo.emplace(FormNumber());
    StartRoutine(ShowConsentForm(&AdMobConsentManager::OnCloseInitialConsentForm));
    co_await WaitUntil([this] { return _isInitialConsentFormPassed; });
    if (observer) observer->SetModuleUnitInitTime(ModuleType::PrivacyPolicy, "user_consent_time", start, true);
}

void AdMobConsentManager::OnCloseInitialConsentForm(const std::optional<ConsentError>& error) {
    // Set whether or not there was an error, so a form that fails to show still releases
    // ShowInitialConsentForm.
    _isInitialConsentFormPassed = true;
    OnConsentFormClosed.Raise();
    OnConsentStatusUpdate.Raise();
    LogInfo("{0}{1}ConsentStatus: {2}", "AdMobConsentManager: OnCloseInitialConsentForm: ", ErrorPart(error), Status());
    TrySendCurrentCmpInfo();
}

// The caller need not be a routine, so the work goes to the shared runner. Without a runner
// nothing is shown.
void AdMobConsentManager::TryShowUpdateConsentForm() {
    RunOnRoutineRunner(ShowUpdateConsentFormEnumerator());
}

Routine AdMobConsentManager::ShowUpdateConsentFormEnumerator() {
    // Allows one update form at a time. Each early exit below must clear the flag, or later
    // requests would end here.
    if (std::exchange(_isUpdateConsentFormShowing, true)) co_return;
    // An unknown status is looked up again first, so an earlier failure does not rule out the
    // form.
    if (Status() == ConsentStatus::Unknown) co_await UpdateConsentStatus();
    if (!IsUserConsentMutable()) {
        _isUpdateConsentFormShowing = false;
        co_return;
    }
    // Loads on each request, where the initial form uses one already loaded.
    co_await LoadConsentForm();
    if (!IsConsentFormAvailable()) {
        _isUpdateConsentFormShowing = false;
        co_return;
    }
    OnConsentFormShowed.Raise();
    if (const IAnalyticsManager* analytics = AnalyticsManager())
        if (const IAnalyticsUserService* users = analytics->AnalyticsUserService())
            users->SendTryShowUpdateCmp(FormNumber());
    _currentCmpFormInfo.emplace(FormNumber());
    StartRoutine(ShowConsentForm(&AdMobConsentManager::OnCloseUpdateConsentForm));
    co_await WaitWhile([this] { return _isUpdateConsentFormShowing; });
}

void AdMobConsentManager::OnCloseUpdateConsentForm(const std::optional<ConsentError>& error) {
    _isUpdateConsentFormShowing = false;
    OnConsentFormClosed.Raise();
    OnConsentStatusUpdate.Raise();
    if (error)
        LogInfo("{0} {1}ConsentStatus: {2}", "AdMobConsentManager: OnCloseUpdateConsentForm:", ErrorPart(error),
                Status());
    else
        LogInfo("{0}ConsentStatus: {1}", "AdMobConsentManager: OnCloseUpdateConsentForm: ", Status());
    TrySendCurrentCmpInfo();
}

void AdMobConsentManager::TrySendCurrentCmpInfo() {
    // The info is created just before a form is shown and carries its own number, so raising the
    // stored number below does not change this report.
    if (!_currentCmpFormInfo) return;
    _currentCmpFormInfo->Update();
    PlayerPrefs::SetInt(FormNumberKey, FormNumber() + 1);
    const IModulesInitializer* modules = ModulesInitializer();
    const IAnalyticsManager* analytics = AnalyticsManager();
    const IAnalyticsUserService* users = analytics ? analytics->AnalyticsUserService() : nullptr;
    if (modules && modules->IsModuleInitialized(ModuleType::Analytics) && users)
        users->SendCmpClosed(*_currentCmpFormInfo);
    else
        _cachedCmpFormInfo = _currentCmpFormInfo;
}

void AdMobConsentManager::OnModuleInitialized(ModuleType module) {
    if (module != ModuleType::Analytics) return;
    // The subscription was made through this same kept pointer, so it is not null here. One notice
    // from analytics is enough.
    ModulesInitializer()->OnModuleInitialized.Unsubscribe(this);
    const IAnalyticsManager* analytics = AnalyticsManager();
    if (const IAnalyticsUserService* users = analytics ? analytics->AnalyticsUserService() : nullptr;
        users && _cachedCmpFormInfo)
        users->SendCmpClosed(*std::exchange(_cachedCmpFormInfo, std::nullopt));
}

} // namespace dravelund::TollwickSDK
