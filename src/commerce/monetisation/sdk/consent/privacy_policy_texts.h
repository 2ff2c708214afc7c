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

    std::string Header;
    std::string DefaultDescription;
    std::string TcfDescription; // When the consent form follows.
    std::string PrivacyPolicyLinkText, TermsOfUseLinkText, AcceptButton;
    std::string DefaultToTcfDescription; // The same, for a player who accepted before there was a form.
};

// How the game gives the privacy window its texts, through the SDK's configuration.
namespace PrivacyPolicyExtensions {

// For the next window that opens.
void SetPrivacyPolicyTexts(const TollwickConfiguration& configuration, const PrivacyPolicyTexts& texts);

} // namespace PrivacyPolicyExtensions

} // namespace dravelund::TollwickSDK
