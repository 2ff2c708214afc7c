#pragma once

#include "engine/base/event.h"
#include "engine/base/namespaces.h"
#include "engine/routines/routine.h"

namespace dravelund::TollwickSDK {

// One showing of the consent form, and what the player chose on it.
struct CmpInfo {
    int Num = 0;
    std::string TcfString, AdditionalConsents;
    float Time = 0; // Seconds on the form.
};

// The ad network's consent form, bound only where the settings ask for it.
class IConsentManager {
public:
    virtual ~IConsentManager() = default;

    virtual std::string PluginVersion() const = 0;
    virtual bool IsUserConsentRequired() const = 0;
    virtual bool IsUserConsentMutable() const = 0;
    virtual bool IsConsentFormAvailable() const = 0;

    virtual Routine Initialize() = 0;
    // Joins a load that is under way.
    virtual RoutineHandle LoadConsentForm() = 0;
    // Only while the player has yet to choose.
    virtual Routine ShowInitialConsentForm() = 0;
    // Lets the player choose again.
    virtual void TryShowUpdateConsentForm() = 0;
    virtual void ResetConsentStatus() = 0;

    Event<> OnConsentStatusUpdate, OnConsentFormShowed, OnConsentFormClosed;
};

// Drives the ad network's consent form. A failure of the platform is logged, and counts as having no form.
class AdMobConsentManager : public IConsentManager, public Owner {
public:
    std::string PluginVersion() const override;
    bool IsUserConsentRequired() const override;
    bool IsUserConsentMutable() const override;
    bool IsConsentFormAvailable() const override;

    Routine Initialize() override;
    RoutineHandle LoadConsentForm() override;
    Routine ShowInitialConsentForm() override;
    void TryShowUpdateConsentForm() override;
    // Does nothing: the choices belong to the consent platform, and a new choice is made on the update form.
    void ResetConsentStatus() override {}

private:
    // Joins a look-up that is under way.
    Routine UpdateConsentStatus();
    Routine LookUpConsentStatus();
    Routine Load();
    Routine ShowUpdateConsentForm();
    Routine ShowForm(const char* step);
    void SendCachedCmpInfo();

    RoutineHandle _lookingUp, _loading, _updating;
    bool _isInitialized = false, _isFormLoaded = false, _isFirstFormLoading = true, _isInitialConsentFormPassed = false;
    std::optional<CmpInfo> _cachedCmpFormInfo; // Until analytics has started.
};

} // namespace dravelund::TollwickSDK
