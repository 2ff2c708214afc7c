#pragma once

#include <string>

namespace dravelund::TollwickSDK {

struct TollwickConfiguration;

// What the privacy window says.
struct PrivacyPolicyTexts {
    // In English, for a window that opens before the game has a language.
    static PrivacyPolicyTexts GetDefaultTexts();

    // Logs an error for each blank text, and takes it all the same.
    void FillTexts(const PrivacyPolicyTexts& texts);

    PrivacyPolicyTexts() = default;
    PrivacyPolicyTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                       std::string privacyPolicyLinkText, std::string termsOfUseLinkText, std::string acceptButton,
                       std::string defaultToTcfDescription)
        : Header(std::move(header)),
          DefaultDescription(std::move(defaultDescription)),
          TcfDescription(std::move(tcfDescription)),
          DefaultToTcfDescription(std::move(defaultToTcfDescription)),
          PrivacyPolicyLinkText(std::move(privacyPolicyLinkText)),
          TermsOfUseLinkText(std::move(termsOfUseLinkText)),
          AcceptButton(std::move(acceptButton)) {}

    std::string Header;
    std::string DefaultDescription;
    std::string TcfDescription;          // When the consent form follows.
    std::string DefaultToTcfDescription; // The same, for a player who accepted before there was a form.
    std::string PrivacyPolicyLinkText, TermsOfUseLinkText, AcceptButton;
};

// How the game gives the privacy window its texts, through the SDK's configuration.
namespace PrivacyPolicyExtensions {

// For the next window that opens.
void SetPrivacyPolicyTexts(const TollwickConfiguration& configuration, const PrivacyPolicyTexts& texts);

} // namespace PrivacyPolicyExtensions

} // namespace dravelund::TollwickSDK
