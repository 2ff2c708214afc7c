#pragma once

#include "backends/consent_platform.h"
#include "commerce/monetisation/sdk/core/modules_initializer.h"
#include "engine/base/event.h"
#include "engine/base/namespaces.h"
#include "engine/routines/routine.h"

namespace dravelund::TollwickSDK {

class IAnalyticsManager;
class IInitObserver;

// What the player chose on one showing of the consent form.
class ICmpInfo {
public:
    virtual ~ICmpInfo() = default;

    virtual const std::string& TcfString() const = 0;
    virtual const std::string& AdditionalConsents() const = 0;
    virtual int Num() const = 0;
    virtual float Time() const = 0; // Seconds on the form.
};

// One showing of the consent form, from the moment it was shown.
class CmpInfo final : public ICmpInfo {
public:
    explicit CmpInfo(int num);

    // Takes the choices that the platform has stored, and the time since the form was shown.
    void Update();

    const std::string& TcfString() const override { return _tcfString; }
    const std::string& AdditionalConsents() const override { return _additionalConsents; }
    int Num() const override { return _num; }
    float Time() const override { return _time; }

private:
    std::string _tcfString, _additionalConsents;
    int _num;
    float _time = 0;
    double _createdAt;
};

// The ad network's consent form, bound only where the settings ask for it.
class IConsentManager {
public:
    virtual ~IConsentManager() = default;

    Event<> OnConsentStatusUpdate, OnConsentFormShowed, OnConsentFormClosed;

    virtual std::string PluginVersion() const = 0;
    virtual bool IsUserConsentRequired() const = 0;
    virtual bool IsUserConsentMutable() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;

    virtual Routine Initialize() = 0;
    // Joins a load that is under way.
    virtual Routine LoadConsentForm() = 0;
    // Only while the player has yet to choose.
    virtual Routine ShowInitialConsentForm() = 0;
    // Lets the player choose again.
    virtual void TryShowUpdateConsentForm() = 0;
    virtual void ResetConsentStatus() = 0;
};

// Drives the ad network's consent form. The platform's answers set flags, which the waiting routines read once a
// frame. A failure of the platform is logged, and counts as having no form.
class AdMobConsentManager : public IConsentManager, public Owner {
public:
    std::string PluginVersion() const override;
    bool IsUserConsentRequired() const override;
    bool IsUserConsentMutable() const override;
    bool IsConsentFormAvailable() const override;

    Routine Initialize() override;
    Routine LoadConsentForm() override;
    Routine ShowInitialConsentForm() override;
    void TryShowUpdateConsentForm() override;
    // Does nothing: the choices belong to the consent platform, and a new choice is made on the update form.
    void ResetConsentStatus() override {}

private:
    using CloseAnswer = void (AdMobConsentManager::*)(const std::optional<ConsentError>&);

    // Joins a look-up that is under way.
    Routine UpdateConsentStatus();
    Routine RequestConsentInfo();
    void OnInitializeConsentInfo(const std::optional<ConsentError>& error);
    Routine RequestConsentForm();
    void OnConsentFormLoaded(std::shared_ptr<IConsentForm> form, const std::optional<ConsentError>& error);
    Routine ShowConsentForm(CloseAnswer onClose);
    void OnCloseInitialConsentForm(const std::optional<ConsentError>& error);
    Routine ShowUpdateConsentFormEnumerator();
    void OnCloseUpdateConsentForm(const std::optional<ConsentError>& error);
    void TrySendCurrentCmpInfo();
    void OnModuleInitialized(ModuleType module);

    // Each looked for in the locator until found.
    IInitObserver* InitObserver();
    IModulesInitializer* ModulesInitializer();
    IAnalyticsManager* AnalyticsManager();

    std::shared_ptr<IConsentForm> _consentForm;
    bool _isConsentInfoLoading = false, _isConsentFormLoading = false, _isInitialConsentFormPassed = false;
    bool _isFirstFormLoading = true, _isUpdateConsentFormShowing = false, _isInitialized = false;
    std::optional<CmpInfo> _currentCmpFormInfo;
    std::optional<CmpInfo> _cachedCmpFormInfo; // Until analytics has started.
    IAnalyticsManager* _analyticsManager = nullptr;
    IModulesInitializer* _modulesInitializer = nullptr;
    IInitObserver* _initObserver = nullptr;
};

} // namespace dravelund::TollwickSDK
