#pragma once

#include "commerce/monetisation/sdk/core/modules_initializer.h"

namespace dravelund::TollwickSDK {

class IConsentManager;

// The gate before everything else in the SDK: its own privacy window, then the ad network's consent form.
// The window has no way to decline, and acceptance is kept in the preferences.
class PrivacyPolicyService : public IResolvable {
public:
    void ResolveDependencies(ServiceLocator& locator) override;

    static bool IsGdprAccepted();
    static bool IsTcfGdprAccepted();
    static void AcceptPrivacyPolicy();
    static void AcceptTcfPrivacyPolicy();
    // The player has advertising choices, and has not accepted a window that speaks of them.
    bool IsTcfGdprNeeded() const;

    // The pages of the platform the game runs on.
    const std::string& PrivacyPolicyLink() const { return _settings.PrivacyPolicyLink.CurrentPlatformValue(); }
    const std::string& TermsOfUseLink() const { return _settings.TermsLink.CurrentPlatformValue(); }

    Routine InitializeGDPR();
    void OpenPrivacyPolicyLink() const;
    void OpenTermsOfUseLink() const;

private:
    Routine ShowGdpr();

    const PrivacyPolicySettings& _settings = Settings::Instance().PrivacyPolicy;
    IConsentManager* _consentManager = nullptr; // Null when the form is not used.
};

class PrivacyPolicyModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::PrivacyPolicy; }
    Routine Initialize() override { return GetServiceLocator().Resolve<PrivacyPolicyService>()->InitializeGDPR(); }

private:
    bool IsModuleNeedToBeInstalled(const Settings& settings) const override {
        return settings.Core.IsPrivacyPolicyEnabled() && GetServiceLocator().Resolve<PrivacyPolicySettings>();
    }
    void InstallModule(ServiceLocator& locator) override { locator.BindSingleton<PrivacyPolicyService>(); }
};

} // namespace dravelund::TollwickSDK
