#include "commerce/monetisation/sdk/core/web_presenter.h"

#include "backends/web_view.h"
#include "engine/net/links.h"

namespace dravelund::TollwickSDK {

void NativeWebPresenter::Show(const std::string& url) {
    Links::Open(url);
}

InAppWebPresenter::InAppWebPresenter() {
    WebView().LoadFailed.Subscribe(this, [this](int status, const std::string& message) {
        LogInfo("URL '{0}' load failed with status '{1}', error: '{2}'", _url, status, message);
    });
    WebView().Closed.Subscribe(this, [this] {
        _isWebViewActive = false;
        _url.clear();
        OnClosed.Raise();
    });
}

void InAppWebPresenter::Show(const std::string& url) {
    if (_isWebViewActive) return LogInfo("Can't open url '{0}', cause web view already displayed!", url);
    _url = url;
    WebView().Show(url,
                   {.DoneText = "CLOSE", .ToolbarColor = Color::White, .ToolbarTextColor = Color::Black, .Zoom = true});
    _isWebViewActive = true;
    OnShowed.Raise();
}

} // namespace dravelund::TollwickSDK
