#include "backends/web_view.h"

#include "backends/overlay.h"
#include "backends/stand_in.h"
#include "engine/base/per_application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace dravelund {

namespace {

class LocalWebView : public IWebView {
public:
    void Show(const std::string& url, const WebViewOptions& options) override {
        const Ref<GameObject> view = ShowOverlay(LoadTemplate("ui/stand_ins/web_view"));
        const Ref<Button> done = view->GetComponentInChildren<Button>();
        const Ref<Label> label = done->GetObject().GetComponentInChildren<Label>();
        done->GetComponent<Image>()->SetColor(options.ToolbarColor);
        if (!options.DoneText.empty()) label->SetText(options.DoneText);
        label->SetColor(options.ToolbarTextColor);
        done->OnClick.Subscribe(view.Get(), [this, view] {
            view->SetActive(false);
            view->Destroy();
            Closed.Raise();
        });
        view->StartRoutine(Load(url, view->GetComponentInChildren<ScrollRect>()));
    }

    void SetFrame(const Rect& frame) override { _frame = frame; }
    Rect Frame() const override { return _frame; }

private:
    Routine Load(std::string url, Ref<ScrollRect> area) {
        const std::string page = "ui/stand_ins/pages/" + url.substr(url.rfind('/') + 1);
        const bool isFound = co_await StandIn::Succeeds("webView") && Content::Exists(page);
        Instantiate(LoadTemplate(isFound ? page : "ui/stand_ins/pages/missing"), area->GetContent().GetObject());
        if (!isFound) LoadFailed.Raise(404, "There is no such page");
    }

    Rect _frame;
};

} // namespace

IWebView& WebView() {
    return PerApplication<LocalWebView>();
}

} // namespace dravelund
