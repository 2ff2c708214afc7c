/*
 * Resolves seven localisation keys to strings and hands them together to the publisher's SDK each
 * time the component's value is updated.
 */
#include "app/localisation/privacy_policy_localization_component.h"

#include "engine/content/fields.h"
#include "services/monetisation/sdk/consent/privacy_policy_texts.h"

namespace dravelund {

void PrivacyPolicyLocalizationComponent::Describe(Fields& fields) {
    fields("headerKey", _headerKey).Required();
    fields("defaultDescriptionKey", _defaultDescriptionKey).Required();
    fields("tcfDescriptionKey", _tcfDescriptionKey).Required();
    fields("privacyPolicyLinkKey", _privacyPolicyLinkKey).Required();
    fields("termsOfUseLinkKey", _termsOfUseLinkKey).Required();
    fields("acceptKey", _acceptKey).Required();
    fields("defaultToTcfDescriptionKey", _defaultToTcfDescriptionKey).Required();
}

void PrivacyPolicyLocalizationComponent::UpdateValue() {
    // The braces fill the argument by position, so the order here has to follow its members. The
    // values all come from GetString, and two of them swapped would still compile.
    TollwickSDK::SetPrivacyPolicyTexts({_headerKey.GetString(), _defaultDescriptionKey.GetString(),
                                        _tcfDescriptionKey.GetString(), _privacyPolicyLinkKey.GetString(),
                                        _termsOfUseLinkKey.GetString(), _acceptKey.GetString(),
                                        _defaultToTcfDescriptionKey.GetString()});
}

} // namespace dravelund
