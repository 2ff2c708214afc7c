/*
 * On Start, subscribes to the buttons, sliders and lists beneath its object, so that using one of
 * them writes a localised message to a single status label.
 */
#include "app/gallery/gallery.h"

#include "engine/scene/template.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace dravelund {

void Gallery::Describe(Fields& fields) {
    fields("status", _status).Required();
    fields("gauges", _gauges);
}

template <class... Args>
void Gallery::Say(std::string key, const Args&... args) const {
    // The parameters go in before the key, so that the new message is not put together with the
    // values of the last one.
    _status->SetParameters(args...);
    _status->SetLocalizationKey(LocalizationKey(std::move(key)));
}

void Gallery::Start() {
    for (const Ref<Button>& button : GetObject().GetComponentsInChildren<Button>(true))
        button->OnClick.Subscribe(this, [this, button] {
            // A toggle is also a button, so one subscription serves both; the cast is empty for a
            // plain button.
            const Ref<Toggle> toggle = button.As<Toggle>();
            Say(!toggle ? "gallery.tapped" : toggle->IsOn() ? "gallery.on" : "gallery.off", button->Name());
        });
    for (const Ref<Slider>& slider : GetObject().GetComponentsInChildren<Slider>(true))
        slider->OnValueChanged.Subscribe(this, [this](float value) {
            // Every gauge follows whichever slider moved last.
            for (const Ref<Image>& gauge : _gauges)
                gauge->SetFillAmount(value);
            Say("gallery.slid", value);
        });
    // The position is turned round to count from the top: 1 becomes 0 and 0.25 becomes 0.75.
    // Clamping holds a list pulled past its end, so 1.1 also gives 0.
    for (const Ref<ScrollRect>& list : GetObject().GetComponentsInChildren<ScrollRect>(true))
        list->OnValueChanged.Subscribe(this,
                                       [this](Vec2 position) { Say("gallery.scrolled", Clamp01(1 - position.y)); });
}

} // namespace dravelund
