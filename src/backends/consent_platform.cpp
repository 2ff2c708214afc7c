/*
 * Plays the consent service with a local form and keeps the player's choice in the preferences. An
 * update has to succeed before the status is known or a form can be loaded. The form then waits
 * for a button and stores the choice, and Status reads it back from there.
 */
#include "backends/consent_platform.h"

#include "backends/overlay.h"
#include "backends/stand_in.h"
#include "engine/base/per_application.h"
#include "engine/routines/future.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"

namespace dravelund {

ConsentStatus LocalConsentPlatform::Status() const {
    if (!_isUpdated) return ConsentStatus::Unknown;
    if (!GdprApplies) return ConsentStatus::NotRequired;
    // Obtained means answered, not agreed: a refusal stores a string too.
    return PlayerPrefs::HasKey(TcfKeys::TcString) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

IConsentPlatform::Answer LocalConsentPlatform::UpdateConsentInfo(bool) {
    if (!co_await StandIn::Succeeds("consent")) co_return ConsentError{2, "The consent service did not answer"};
    // Set only on success and never cleared, so a later update that fails leaves the status known.
    _isUpdated = true;
    PlayerPrefs::SetInt(TcfKeys::GdprApplies, GdprApplies);
    co_return std::nullopt;
}

namespace {

class LocalConsentForm final : public IConsentForm {
public:
    ConsentAnswer Show() override;
};

} // namespace

Task<LoadedConsentForm> LocalConsentPlatform::LoadForm() {
    // Availability is checked after the wait, and either failure gives the same error.
    if (co_await StandIn::Succeeds("consentForm") && IsFormAvailable())
        co_return LoadedConsentForm{.Form = std::make_shared<LocalConsentForm>()};
    co_return LoadedConsentForm{.Error = ConsentError{3, "There is no form"}};
}

ConsentAnswer LocalConsentForm::Show() {
    const Ref<GameObject> form = ShowOverlay(LoadTemplate("ui/stand_ins/consent_form"));
    // Once answered, the form may be left as it stands, by its close or the back key, and the choices stay as they
    // were; before any answer it must be answered.
    const bool answered = PlayerPrefs::HasKey(TcfKeys::TcString);
    // Each button's handler holds a copy of this future, and whichever is pressed resolves it for
    // the co_await below.
    const Future<std::optional<bool>> choice;
    for (const Ref<Button>& button : form->GetComponentsInChildren<Button>()) {
        const bool closes = button->Name() == "Close";
        if (closes) button->GetObject().SetActive(answered);
        // The flags are captured by value because the loop's variables are gone by the time of a
        // click.
        button->OnClick.Subscribe(form.Get(), [choice, closes, consents = button->Name() == "Consent"] {
            // Close gives nothing, Consent gives true and any other button gives false.
            choice.Resolve(closes ? std::nullopt : std::optional(consents));
        });
    }
    // This tests whether a choice was made, not whether it was a yes: a refusal is an optional
    // that holds false, and it is stored as well.
    if (const std::optional<bool> consents = co_await choice) LocalConsentPlatform::StoreChoice(*consents);
    form->Destroy();
    co_return std::nullopt;
}

void LocalConsentPlatform::StoreChoice(bool consents) {
    PlayerPrefs::SetString(TcfKeys::TcString, consents ? "test-consented" : "test-refused");
    PlayerPrefs::SetString(TcfKeys::AdditionalConsent, "2~~dv.");
}

IConsentPlatform& ConsentPlatform() {
    return PerApplication<LocalConsentPlatform>();
}

} // namespace dravelund
