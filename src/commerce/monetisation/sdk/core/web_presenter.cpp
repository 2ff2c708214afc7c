/*
 * Shows web pages either in the system's browser or in a web view laid over the game. The in-app
 * presenter holds the view from Show until the view reports Closed, and refuses other pages in
 * between. While a page is open, screen size changes are passed on to its frame. The installer
 * puts that presenter on an object that outlives scene changes.
 */
#include "commerce/monetisation/sdk/core/web_presenter.h"

#include "backends/web_view.h"
#include "commerce/monetisation/sdk/core/engine_services.h"
#include "commerce/monetisation/sdk/core/tollwick.h"
#include "engine/net/links.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace dravelund::TollwickSDK {

void NativeWebPresenter::Show(const std::string& url) {
    Links::Open(url);
}

void InAppWebPresenter::Start() {
    _screenOrientationService = GetServiceLocator().Resolve<IScreenOrientationService>();
    // Without the service a page keeps the frame it was given on opening.
    if (_screenOrientationService)
        _screenOrientationService->OnScreenSizeChanged.Subscribe(this, &InAppWebPresenter::OnScreenSizeChanged);
}

void InAppWebPresenter::OnDestroy() {
    if (_screenOrientationService) _screenOrientationService->OnScreenSizeChanged.Unsubscribe(this);
}

void InAppWebPresenter::OnScreenSizeChanged(Vec2i size) {
    // A size of 1080 by 1920 becomes the frame {0, 0, 1080, 1920}. With no page open there is
    // nothing to resize, and Show reads the size afresh.
    if (_presenter) _presenter->SetFrame({0, 0, float(size.x), float(size.y)});
}

void InAppWebPresenter::Show(const std::string& url) {
    // The refused link is not remembered: the open page's failures are told under its own.
    if (_isWebViewActive) return LogInfo("Can't open url '{0}', cause web view already displayed!", url);
    // A copy, because a load can fail after the caller's string is gone.
    _url = url;
    _presenter = &WebView();
    // Both subscriptions precede the view's Show, so an early failure is still logged. A failed
    // load does not end the page: it counts as open until Closed arrives.
    _presenter->Closed.Subscribe(this, &InAppWebPresenter::OnWebViewClosed);
    _presenter->LoadFailed.Subscribe(this, [this](int status, const std::string& message) {
        LogInfo("URL '{0}' load failed with status '{1}', error: '{2}'", _url, status, message);
    });
    const Vec2i screen = Screen::Size();
    _presenter->SetFrame({0, 0, float(screen.x), float(screen.y)});
    _presenter->Show(
        url, {.DoneText = "CLOSE", .ToolbarColor = Color::White, .ToolbarTextColor = Color::Black, .Zoom = true});
    _isWebViewActive = true;
    OnShowed.Raise();
}

void InAppWebPresenter::OnWebViewClosed() {
    _presenter->Closed.Unsubscribe(this);
    _presenter->LoadFailed.Unsubscribe(this);
    _presenter = nullptr;
    _isWebViewActive = false;
    _url.clear();
    // Raised last, when the state is already reset, so a handler may call Show for another page
    // straight away.
    OnClosed.Raise();
}

void WebPresenterModuleInstaller::InstallModule(ServiceLocator& locator) {
    const Ref<Tollwick> root = Tollwick::Instance();
    GameObject& object = root ? root->GetObject() : GameObject::Create("InAppWebPresenter");
    // The root's object was already kept across scenes by its Awake; one made here needs the same.
    if (!root) object.DontDestroyOnLoad();
    locator.BindInstance<IWebPresenter>(object.AddComponent<InAppWebPresenter>());
}

} // namespace dravelund::TollwickSDK
