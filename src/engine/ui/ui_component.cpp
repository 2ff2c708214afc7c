/*
 * Gives interface components their rectangle, or an error that names the object's path and the
 * component's type, and recognises such components quickly.
 */
#include "engine/ui/ui_component.h"

#include "engine/base/error.h"
#include "engine/base/per_application.h"
#include "engine/ui/layout.h"

#include <typeinfo>
#include <unordered_map>

namespace dravelund::engine {

RectTransform& UiComponent::GetRect() const {
    if (RectTransform* rect = RectTransform::Of(&GetObject())) return *rect;
    throw Error("{0} has a {1}, which needs a RectTransform", GetObject().Path(), TypeName(typeid(*this)));
}

void UiComponent::MarkLayoutDirty() const {
    Layout::MarkDirty(GetRect());
}

UiComponent* AsUiComponent(Component& component) {
    auto& known = PerApplication<std::unordered_map<const std::type_info*, bool>, UiComponent>();
    const auto [found, isNew] = known.try_emplace(&typeid(component), false);
    // Only the first component of a concrete type pays for the dynamic_cast. The answer holds for
    // the rest of that type, which makes the static_cast below valid.
    if (isNew) found->second = dynamic_cast<UiComponent*>(&component) != nullptr;
    return found->second ? static_cast<UiComponent*>(&component) : nullptr;
}

} // namespace dravelund::engine
