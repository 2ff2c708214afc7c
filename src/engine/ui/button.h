/*
 * Raises an authored event whenever ClickControl accepts a click, from a pointer or from code.
 */
#pragma once

#include "engine/scene/authored_event.h"
#include "engine/ui/control.h"

namespace dravelund::engine {

class Button : public ClickControl {
public:
    void Describe(Fields& fields) override;

    AuthoredEvent OnClick;

private:
    void OnClicked() override { OnClick.Raise(); }
};

} // namespace dravelund::engine
