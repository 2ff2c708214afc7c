#pragma once

#include "commerce/monetisation/sdk/core/modules_initializer.h"

namespace dravelund::TollwickSDK {

class IConsentManager;
class IInitObserver;
class IWebPresenter;

// The gate before everything else in the SDK: its own privacy window, then the ad network's consent form.
// The window has no way to decline, and acceptance is kept in the preferences.
class IPrivacyPolicyService {
public:
    virtual ~IPrivacyPolicyService() = default;

    // The pages of the platform the game runs on.
    virtual const std::string& PrivacyPolicyLink() const = 0;
    virtual const std::string& TermsOfUseLink() const = 0;
    virtual bool IsGdprAccepted() const = 0;
    virtual bool IsTcfGdprAccepted() const = 0;
    // The player has advertising choices, and has not accepted a window that speaks of them.
    virtual bool IsTcfGdprNeeded() const = 0;
    virtual Routine InitializeGDPR() = 0;
    virtual void AcceptPrivacyPolicy() = 0;
    virtual void OpenPrivacyPolicyLink() const = 0;
    virtual void OpenTermsOfUseLink() const = 0;
    virtual void AcceptTcfPrivacyPolicy() = 0;
};

class PrivacyPolicyService final : public IPrivacyPolicyService, public IResolvable {
public:
    void ResolveDependencies(ServiceLocator& locator) override;

    const std::string& PrivacyPolicyLink() const override;
    const std::string& TermsOfUseLink() const override;
    bool IsGdprAccepted() const override;
    bool IsTcfGdprAccepted() const override;
    bool IsTcfGdprNeeded() const override;
    // Finds the consent manager, the web presenter and the start-up's timing, and keeps them.
    Routine InitializeGDPR() override;
    void AcceptPrivacyPolicy() override;
    void OpenPrivacyPolicyLink() const override;
    void OpenTermsOfUseLink() const override;
    void AcceptTcfPrivacyPolicy() override;

private:
    Routine ShowGdpr();
    void Open(const std::string& link) const;

    const PrivacyPolicySettings* _privacyPolicySettings = nullptr;
    IConsentManager* _consentManager = nullptr; // Null when the form is not used.
    IWebPresenter* _webPresenter = nullptr;
    IInitObserver* _initObserver = nullptr;
};

class PrivacyPolicyModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::PrivacyPolicy; }
    Routine Initialize() override { return GetServiceLocator().Resolve<IPrivacyPolicyService>()->InitializeGDPR(); }

private:
    bool IsModuleNeedToBeInstalled(const Settings& settings) const override {
        return settings.Core().IsPrivacyPolicyEnabled() && GetServiceLocator().Resolve<PrivacyPolicySettings>();
    }
    void InstallModule(ServiceLocator& locator) override {
        locator.BindSingleton<IPrivacyPolicyService, PrivacyPolicyService>();
    }
};

} // namespace dravelund::TollwickSDK
