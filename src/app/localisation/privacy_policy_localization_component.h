#pragma once

#include "app/localisation/localization_key.h"
#include "app/localisation/localized_component.h"

namespace dravelund {

// Keeps the publisher's privacy window supplied with texts in the active language, for the next time it opens.
class PrivacyPolicyLocalizationComponent : public LocalizedComponent {
public:
    void Describe(Fields& fields) override;
    void UpdateValue() override;

private:
    LocalizationKey _headerKey, _defaultDescriptionKey, _tcfDescriptionKey, _privacyPolicyLinkKey, _termsOfUseLinkKey,
        _acceptKey, _defaultToTcfDescriptionKey;
};

} // namespace dravelund
