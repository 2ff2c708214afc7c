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
    return PlayerPrefs::HasKey(TcfKeys::TcString) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

IConsentPlatform::Answer LocalConsentPlatform::UpdateConsentInfo(bool) {
    if (!co_await StandIn::Succeeds("consent")) co_return ConsentError{2, "The consent service did not answer"};
    _isUpdated = true;
    PlayerPrefs::SetInt(TcfKeys::GdprApplies, GdprApplies);
    co_return std::nullopt;
}

IConsentPlatform::Answer LocalConsentPlatform::LoadForm() {
    if (co_await StandIn::Succeeds("consentForm") && IsFormAvailable()) co_return std::nullopt;
    co_return ConsentError{3, "There is no form"};
}

IConsentPlatform::Answer LocalConsentPlatform::ShowForm() {
    const Ref<GameObject> form = ShowOverlay(LoadTemplate("ui/stand_ins/consent_form"));
    const Future<bool> choice;
    for (const Ref<Button>& button : form->GetComponentsInChildren<Button>())
        button->OnClick.Subscribe(form.Get(),
                                  [choice, consents = button->Name() == "Consent"] { choice.Resolve(consents); });
    StoreChoice(co_await choice);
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
