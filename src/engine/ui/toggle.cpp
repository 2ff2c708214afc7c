/*
 * Keeps the on state, the two objects that show it and the exclusive siblings in step, whether a
 * click or code changes it.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/template.h"

namespace dravelund::engine {

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("isOn", _on);
    fields("exclusive", _exclusive);
    fields("whenOn", _whenOn);
    fields("whenOff", _whenOff);
}

void Toggle::OnClicked() {
    // A click on an exclusive toggle that is already on changes nothing, but still raises OnClick.
    SetOn(_exclusive || !_on);
    OnClick.Raise();
}

void Toggle::Change(bool on, bool notify) {
    // The state is stored before the siblings are told, and switching off tells no one further, so
    // the calls end there. The siblings raise their events before this one does.
    if (std::exchange(_on, on) == on) return;
    if (const GameObject* parent = GetObject().Parent(); parent && on && _exclusive)
        for (const GameObject* sibling : std::vector(parent->Children()))
            if (const auto other = sibling->GetComponent<Toggle>(); other && other != this && other->_exclusive)
                other->Change(false, notify);
    Show();
    if (notify) OnValueChanged.Raise(on);
}

void Toggle::Show() const {
    if (_whenOn) _whenOn->SetActive(_on);
    if (_whenOff) _whenOff->SetActive(!_on);
}

} // namespace dravelund::engine
