#include "engine/ui/ui_component.h"

#include "engine/base/error.h"
#include "engine/ui/layout.h"

namespace dravelund::engine {

RectTransform& UiComponent::GetRect() const {
    if (RectTransform* rect = RectTransform::Of(&GetObject())) return *rect;
    throw Error("{0} has a {1}, which needs a RectTransform", GetObject().Path(), TypeName(typeid(*this)));
}

void UiComponent::MarkLayoutDirty() const {
    Layout::MarkDirty(GetRect());
}

} // namespace dravelund::engine
