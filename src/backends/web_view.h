#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/namespaces.h"

namespace dravelund {

struct WebViewOptions {
    // Empty leaves the view's own word for its way back.
    std::string DoneText;
    Color ToolbarColor, ToolbarTextColor;
    bool Zoom = false;
};

// A browser inside the game, for one page at a time. It fills the screen, whatever size that takes.
class IWebView {
public:
    virtual ~IWebView() = default;

    virtual void Show(const std::string& url, const WebViewOptions& options) = 0;
    // The area it covers, in pixels from the screen's top left.
    virtual void SetFrame(const Rect& frame) = 0;
    virtual Rect Frame() const = 0;

    // With the status and a message. The view stays open.
    Event<int, const std::string&> LoadFailed;
    Event<> Closed;
};

// This machine's has no network: a link's last part names a page in ui/stand_ins/pages. It answers as "webView". Its
// page is laid out over the whole screen, the only frame it is ever given, and keeps to it as the screen changes.
IWebView& WebView();

} // namespace dravelund
