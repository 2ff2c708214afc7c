#pragma once

#include "commerce/monetisation/sdk/core/modules_initializer.h"

namespace dravelund::TollwickSDK {

// Shows the player a page, such as the privacy policy.
class IWebPresenter : public Owner {
public:
    virtual void Show(const std::string& url) = 0;

    // Only for a page that covers the game.
    Event<> OnShowed, OnClosed;
};

// In the system's browser.
class NativeWebPresenter : public IWebPresenter {
public:
    void Show(const std::string& url) override;
};

// Over the game, one page at a time.
class InAppWebPresenter : public IWebPresenter {
public:
    InAppWebPresenter();

    void Show(const std::string& url) override;

private:
    bool _isWebViewActive = false;
    std::string _url; // Of the page that is open.
};

class WebPresenterModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::WebPresenter; }
    Routine Initialize() override { return {}; }

private:
    bool IsModuleNeedToBeInstalled(const Settings& settings) const override {
        return settings.Core.UseInAppWebPresenter();
    }
    void InstallModule(ServiceLocator& locator) override { locator.BindSingleton<IWebPresenter, InAppWebPresenter>(); }
};

} // namespace dravelund::TollwickSDK
