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

// Drives the ad network's consent form. A failure of the platform is logged, and counts as having no form.
class AdMobConsentManager : public Owner {
public:
    bool IsUserConsentRequired() const;
    bool IsUserConsentMutable() const;
    bool IsConsentFormAvailable() const;

    Routine Initialize();
    // Joins a load that is under way.
    RoutineHandle LoadConsentForm();
    // Only while the player has yet to choose.
    Routine ShowInitialConsentForm();
    // Lets the player choose again.
    void TryShowUpdateConsentForm();
    // Does nothing: the choices belong to the consent platform, and a new choice is made on the update form.
    void ResetConsentStatus() {}

    Event<> OnConsentStatusUpdate, OnConsentFormShowed, OnConsentFormClosed;

private:
    Routine UpdateConsentStatus();
    Routine Load();
    Routine ShowUpdateConsentForm();
    Routine ShowForm(const char* step);
    void SendCachedCmpInfo();

    RoutineHandle _loading, _updating;
    bool _isInitialized = false, _isFormLoaded = false, _isFirstFormLoading = true, _isInitialConsentFormPassed = false;
    std::optional<CmpInfo> _cachedCmpFormInfo; // Until analytics has started.
};

} // namespace dravelund::TollwickSDK
