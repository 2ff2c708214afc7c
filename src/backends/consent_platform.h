#pragma once

#include "engine/base/namespaces.h"
#include "engine/routines/routine.h"

namespace dravelund {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// Where the platform keeps the player's choices, in the preferences.
namespace TcfKeys {
inline constexpr const char* TcString = "IABTCF_TCString";
inline constexpr const char* AdditionalConsent = "IABTCF_AddtlConsent";
inline constexpr const char* GdprApplies = "IABTCF_gdprApplies";
} // namespace TcfKeys

struct ConsentError {
    int Code = 0;
    std::string Message;
};

// Nothing on success.
using ConsentAnswer = Task<std::optional<ConsentError>>;

// A form that the platform has loaded, to be shown as often as the player asks.
class IConsentForm {
public:
    virtual ~IConsentForm() = default;

    // Ends when the form has closed.
    virtual ConsentAnswer Show() = 0;
};

// The form, or why there is none.
struct LoadedConsentForm {
    std::shared_ptr<IConsentForm> Form;
    std::optional<ConsentError> Error;
};

// The ad network's service that asks for the player's advertising choices where the law requires it.
class IConsentPlatform {
public:
    using Answer = ConsentAnswer;

    virtual ~IConsentPlatform() = default;

    virtual std::string Version() const = 0;
    // Unknown until an update has succeeded.
    virtual ConsentStatus Status() const = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual Answer UpdateConsentInfo(bool isUnderAge) = 0;
    virtual Task<LoadedConsentForm> LoadForm() = 0;
};

// Shows a form marked as a test. It answers as the stand-ins "consent" and "consentForm".
class LocalConsentPlatform : public IConsentPlatform {
public:
    std::string Version() const override { return "local"; }
    ConsentStatus Status() const override;
    bool IsFormAvailable() const override { return _isUpdated && GdprApplies; }
    Answer UpdateConsentInfo(bool isUnderAge) override;
    Task<LoadedConsentForm> LoadForm() override;

    // What the form's buttons do.
    static void StoreChoice(bool consents);

    // Nothing here knows where the player lives, so it assumes the stricter law.
    bool GdprApplies = true;

private:
    bool _isUpdated = false;
};

IConsentPlatform& ConsentPlatform();

} // namespace dravelund
