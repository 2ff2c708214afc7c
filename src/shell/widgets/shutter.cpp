/*
 * Shrinks a mask to nothing at the hero's position to cover the scene, and grows it again to
 * uncover it. Each direction is a routine that places and switches on the effect root before it
 * scales the mask.
 */
#include "shell/widgets/shutter.h"

#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/utils/tweens.h"
#include "engine/scene/template.h"

namespace dravelund {

namespace {

constexpr float WipeDuration = 0.25f;
constexpr float OpenScale = 40;

} // namespace

void Shutter::Describe(Fields& fields) {
    fields("showEffectRoot", _showEffectRoot).Required();
    fields("mask", _mask).Required();
    fields("onShow", OnShow);
    fields("onHide", OnHide);
}

void Shutter::Awake() {
    Singleton::Awake();
    _showEffectRoot->SetActive(false);
}

Routine Shutter::Showing() {
    OnShow.Raise();
    PlaceAtHero();
    co_await TweenExtensions::Scale(_mask, Vec3(0), WipeDuration);
    OnShowedEvent.Raise();
}

Routine Shutter::Hiding() {
    // The hero may have moved since the scene was covered, so the effect is placed again.
    PlaceAtHero();
    co_await TweenExtensions::Scale(_mask, Vec3(OpenScale), WipeDuration);
    OnHide.Raise();
    // OnHide comes while the root is still on, OnHidedEvent once it is off.
    _showEffectRoot->SetActive(false);
    OnHidedEvent.Raise();
}

void Shutter::PlaceAtHero() const {
    _showEffectRoot->GetTransform().SetPosition({WorldProvider::Hero().Get<PositionComponent>().Position(), 0});
    _showEffectRoot->SetActive(true);
}

} // namespace dravelund
