/*
 * Describes a button as a control with a click event.
 */
#include "engine/ui/button.h"

#include "engine/content/fields.h"

namespace dravelund::engine {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", OnClick);
}

} // namespace dravelund::engine
