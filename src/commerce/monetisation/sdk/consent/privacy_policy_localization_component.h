#pragma once

#include "shell/localisation/localization_key.h"
#include "shell/localisation/localized_component.h"

namespace dravelund {

// Keeps the publisher's privacy window supplied with texts in the player's language, for the next time it opens. The
// first window opens before the game has selected a language, so until then it reads the tables itself.
class PrivacyPolicyLocalizationComponent : public LocalizedComponent {
public:
    void Describe(Fields& fields) override;
    void UpdateValue() override;

private:
    void Awake() override;
    std::string Text(const LocalizationKey& key) const;

    LocalizationKey _headerKey, _defaultDescriptionKey, _tcfDescriptionKey, _privacyPolicyLinkKey, _termsOfUseLinkKey,
        _acceptKey, _defaultToTcfDescriptionKey;
};

} // namespace dravelund
