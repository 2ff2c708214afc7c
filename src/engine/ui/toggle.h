#pragma once

#include "engine/ui/button.h"

namespace dravelund::engine {

// A button that is on or off, and shows one object for each. Among exclusive siblings (tabs), switching one on
// switches the others off, and a click never switches one off.
class Toggle : public Button {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return _on; }
    void SetOn(bool on) { Change(on, true); }

    Event<bool> OnValueChanged;

private:
    void Awake() override { Show(); }
    void OnClicked() override;
    void Change(bool on, bool notify);
    void Show() const;

    bool _on = false;
    bool _exclusive = false;
    Ref<GameObject> _whenOn, _whenOff;
};

} // namespace dravelund::engine
