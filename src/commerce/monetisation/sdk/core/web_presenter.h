#pragma once

#include "commerce/monetisation/sdk/core/modules_initializer.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace dravelund {
class IWebView;
}

namespace dravelund::TollwickSDK {

class IScreenOrientationService;

// Shows the player a page, such as the privacy policy.
class IWebPresenter {
public:
    virtual ~IWebPresenter() = default;

    virtual void Show(const std::string& url) = 0;

    // Only for a page that covers the game.
    Event<> OnShowed, OnClosed;
};

// In the system's browser.
class NativeWebPresenter : public Component, public IWebPresenter {
public:
    void Show(const std::string& url) override;
};

// Over the game, one page at a time, covering the screen at whatever size it takes.
class InAppWebPresenter : public Component, public IWebPresenter {
public:
    void Show(const std::string& url) override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnScreenSizeChanged(Vec2i size);
    void OnWebViewClosed();

    IWebView* _presenter = nullptr; // While a page is open.
    IScreenOrientationService* _screenOrientationService = nullptr;
    bool _isWebViewActive = false;
    std::string _url; // Of the page that is open.
};

class WebPresenterModuleInstaller : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::WebPresenter; }
    Routine Initialize() override { return {}; }

private:
    bool IsModuleNeedToBeInstalled(const Settings& settings) const override {
        return settings.Core().UseInAppWebPresenter();
    }
    // On the SDK's root.
    void InstallModule(ServiceLocator& locator) override;
};

} // namespace dravelund::TollwickSDK
