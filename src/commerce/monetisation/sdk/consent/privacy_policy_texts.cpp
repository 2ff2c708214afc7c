/*
 * Supplies the wording of the privacy window, either built-in English or what the game hands over.
 * SetPrivacyPolicyTexts keeps one PrivacyPolicyTexts in the service locator and overwrites it on
 * each call. The window copies that object as it wakes, or takes GetDefaultTexts when none is
 * bound, so the game has to set its texts before the window opens.
 */
#include "commerce/monetisation/sdk/consent/privacy_policy_texts.h"

#include "commerce/monetisation/sdk/core/service_locator.h"
#include "engine/base/strings.h"

namespace dravelund::TollwickSDK {

PrivacyPolicyTexts PrivacyPolicyTexts::GetDefaultTexts() {
    const std::string documents =
        "Please read our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, which "
        "explains what information of yours we process, how we process your information, the privacy rights available "
        "to you, and instructions on exercising such privacy rights.";
    // Shared by both descriptions for players with advertising choices, so that they end in the
    // same instructions.
    const std::string choices =
        "\n\nTap the “Continue” button to select your privacy choices before you start the game. You can change your "
        "selection later in the Privacy Settings section in the game settings menu.\n\n"
        "By tapping the “Continue” button and setting up your privacy choices, you confirm that you acknowledge and "
        "accept our Terms of Use and Privacy Policy.";
    // The order is that of the constructor, not of the fields: the text for players who accepted
    // earlier comes last. All seven are strings, so a swap would still compile.
    return {
        "Thanks for choosing this game",
        documents +
            "\n\nBy tapping the “Continue” button, you confirm that you acknowledge and accept our Terms of Use and "
            "Privacy Policy.",
        documents + choices,
        "Privacy Policy",
        "Terms of Use",
        "Continue",
        "To be consistent with data protection laws in the EU, we are asking you to take a moment to review our "
        "Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, which explains what "
        "information of yours we process, how we process your information, the privacy rights available to you, "
        "and instructions on exercising such privacy rights." +
            choices};
}

void PrivacyPolicyTexts::FillTexts(const PrivacyPolicyTexts& texts) {
    *this = texts;
    // The views look into this object's own strings, so the fallback below is assigned only after
    // the loop is done with them.
    const std::pair<const char*, std::string_view> required[] = {
        {"Invalid text! Argument: header", Header},
        {"Invalid text! Argument: defaultDescription", DefaultDescription},
        {"Invalid text! Argument: tcfDescription", TcfDescription},
        {"Invalid text! Argument: privacyPolicyLinkText", PrivacyPolicyLinkText},
        {"Invalid text! Argument: termsOfUseLinkText", TermsOfUseLinkText},
        {"Invalid text! Argument: acceptButton", AcceptButton}};
    for (const auto& [invalid, text] : required)
        if (Trim(text).empty()) LogError(invalid);
    // Blank is allowed here and logs no error: new and returning players then read the same
    // TcfDescription.
    if (Trim(DefaultToTcfDescription).empty()) DefaultToTcfDescription = TcfDescription;
}

void PrivacyPolicyExtensions::SetPrivacyPolicyTexts(const TollwickConfiguration& /*configuration*/,
                                                    const PrivacyPolicyTexts& texts) {
    ServiceLocator& locator = GetServiceLocator();
    if (!locator.Resolve<PrivacyPolicyTexts>()) locator.BindSingleton<PrivacyPolicyTexts>();
    locator.Resolve<PrivacyPolicyTexts>()->FillTexts(texts);
}

} // namespace dravelund::TollwickSDK
