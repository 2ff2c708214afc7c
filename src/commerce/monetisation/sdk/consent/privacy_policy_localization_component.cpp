/*
 * Translates seven texts and hands them to the publisher's configuration for its privacy window.
 * UpdateValue pushes the whole set at once, and Text picks the source for each: the localization
 * manager once it is initialized, or a direct look-up by key before that.
 */
#include "commerce/monetisation/sdk/consent/privacy_policy_localization_component.h"

#include "commerce/monetisation/sdk/consent/privacy_policy_texts.h"
#include "commerce/monetisation/sdk/core/tollwick.h"
#include "engine/content/fields.h"
#include "shell/localisation/localization_manager.h"
#include "shell/storage/storage_service.h"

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

void PrivacyPolicyLocalizationComponent::Awake() {
    LocalizedComponent::Awake();
    const Ref<LocalizationManager> manager = LocalizationManager::Instance();
    // Covers the time before the manager is ready by supplying the texts at once.
    if (!manager || !manager->IsInitialized()) UpdateValue();
}

// The texts are matched by position, so their order must follow the structure being filled.
// Swapping two would still compile, as all are strings.
void PrivacyPolicyLocalizationComponent::UpdateValue() {
    TollwickSDK::PrivacyPolicyExtensions::SetPrivacyPolicyTexts(
        TollwickSDK::Tollwick::Configuration(),
        {Text(_headerKey), Text(_defaultDescriptionKey), Text(_tcfDescriptionKey), Text(_privacyPolicyLinkKey),
         Text(_termsOfUseLinkKey), Text(_acceptKey), Text(_defaultToTcfDescriptionKey)});
}

std::string PrivacyPolicyLocalizationComponent::Text(const LocalizationKey& key) const {
    const Ref<LocalizationManager> manager = LocalizationManager::Instance();
    if (manager && manager->IsInitialized()) return key.GetString();
    // Storage may not exist this early, in which case the look-up is given null.
    return LocalizationManager::GetStringBeforeStart(StorageService::Exists() ? &StorageService::Instance() : nullptr,
                                                     key.GetKey());
}

} // namespace dravelund
