#pragma once

#include "engine/content/fields.h"
#include "engine/scene/component.h"

// The run's timer widget, as those name its template who hand it on to the interface and must not see it: the course
// of the run names it in content, and the interface makes it. It is read where the widget is defined.
namespace dravelund {

class GuiTimer;

namespace engine {

template <>
struct Codec<Template<GuiTimer>> {
    static void Read(Ref<GuiTimer>& reference, const Node& node, const Reader& reader);
    static void Copy(Template<GuiTimer>& to, const Template<GuiTimer>& from, const Copies& copies);
    static FieldValue Inspect(const Ref<GuiTimer>& reference);
};

} // namespace engine
} // namespace dravelund
