/*
 * Closes a mask around the hero at the end of a run and opens it again. ShowShutter hides the
 * interface, puts a flash and a sprite copy of the hero in place, narrows the mask, plays an
 * animation on the copy, then shuts the mask to zero. It leaves the interface hidden and the root
 * active, so HideShutter has to follow: it opens the mask from zero and restores both. The hero
 * may be missing or go during the waits, so the position is looked up afresh each time it is
 * needed.
 */
#include "ui/run/game_end/death_shutter_effect.h"

#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/utils/tweens.h"
#include "engine/base/time.h"
#include "engine/container/container.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "kit/animation/animation_components.h"
#include "ui/run/game_context.h"

namespace dravelund {
namespace {

constexpr float CloseDuration = 0.35f;
constexpr float HoldSeconds = 1;
// Flash and copy both take their depth from the hero's y, and this keeps them one unit apart: at y
// 3 they lie at 3 + DEPTH_OFFSET and one less.
constexpr float CopyDepthOffset = DeathShutterEffect::DEPTH_OFFSET - 1;

// Where the hero stands, when there is a hero to read.
std::optional<Vec2> HeroPosition(Entity hero) {
    if (hero.IsDead() || !hero.Has<PositionComponent>()) return std::nullopt;
    return hero.Get<PositionComponent>().Position();
}

} // namespace

void DeathShutterEffect::Describe(Fields& fields) {
    fields("root", _root).Required();
    fields("flashEffectSpriteRenderer", _flashEffectSpriteRenderer).Required();
    fields("mask", _mask).Required();
    fields("maskEffectDuration", _maskEffectDuration).AtLeast(0);
    fields("startMaskPower", _startMaskPower).AtLeast(0);
    fields("endMaskPower", _endMaskPower).AtLeast(0);
}

void DeathShutterEffect::Inject(Container& services) {
    services.Inject(_gameContext);
}

Routine DeathShutterEffect::ShowShutter(bool useDeathAnimation) {
    const Entity hero = WorldProvider::Hero();
    _gameContext->SetInterfaceShown(false);
    _root->SetActive(true);
    SetMaskPower(_startMaskPower);
    CentreMask();
    if (const auto position = HeroPosition(hero))
        _flashEffectSpriteRenderer->GetTransform().SetPosition({*position, position->y + DEPTH_OFFSET});
    SetFlashAlpha(1);

    const Ref<SpriteRenderer> copy = CreateCharacterAnimationSprite(hero);
    co_await TweenExtensions::Progress(_maskEffectDuration, [this](float t) {
        // Done at each step, so the mask follows if the hero or the camera moves.
        CentreMask();
        SetMaskPower(Lerp(_startMaskPower, _endMaskPower, t));
    });
    // Tested again because the tween above took time, in which the copy or the hero may have gone.
    // Without a death animation the idle one is played.
    if (copy && hero.IsAlive() && hero.Has<CharacterAnimatorComponent>()) {
        const auto& animations = hero.Get<CharacterAnimatorComponent>().Animations;
        if (animations)
            co_await AnimationCharacterSprite(copy, useDeathAnimation && animations->DeathAnimation()
                                                        ? animations->DeathAnimation()
                                                        : animations->IdleAnimation());
    }
    co_await WaitForSeconds(HoldSeconds);
    co_await TweenExtensions::Progress(CloseDuration, [this](float t) { SetMaskPower(Lerp(_endMaskPower, 0.f, t)); });
    // Destroyed only after the mask has reached zero. The copy is a separate object, so hiding the
    // root would not remove it.
    if (copy) copy->GetObject().Destroy();
}

Routine DeathShutterEffect::HideShutter() {
    SetFlashAlpha(0);
    // Starts from zero, where ShowShutter left the mask, and ends at the starting power, not at
    // the narrower one.
    co_await TweenExtensions::Progress(CloseDuration, [this](float t) {
        CentreMask();
        SetMaskPower(Lerp(0.f, _startMaskPower, t));
    });
    _root->SetActive(false);
    _gameContext->SetInterfaceShown(true);
}

Ref<SpriteRenderer> DeathShutterEffect::CreateCharacterAnimationSprite(Entity hero) const {
    const auto position = HeroPosition(hero);
    if (!position) return {};
    GameObject& object = GameObject::Create("HeroCopy");
    object.GetTransform().SetPosition({*position, position->y + CopyDepthOffset});
    if (const auto* scale = hero.TryGet<ScaleComponent>()) object.GetTransform().SetLocalScale(scale->Scale());
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetLayer(SortingLayer::Overlay);
    if (auto* animation = hero.TryGet<SheetAnimationComponent>()) renderer.SetSprite(animation->CurrentFrameAsSprite());
    if (const auto* facing = hero.TryGet<FacingDirectionComponent>())
        renderer.SetFlipX(facing->FacingDirection() == FacingDirection::Left);
    // The lifetime goes with the pointer, so holders can test whether the renderer is still there
    // after a wait.
    return {&renderer, renderer.GetLifetime()};
}

Routine DeathShutterEffect::AnimationCharacterSprite(Ref<SpriteRenderer> spriteRenderer,
                                                     AssetRef<SheetAnimationSo> animationSo) {
    const SheetAnimation& animation = animationSo->Animation();
    // With no frames this is -1 and with one frame 0, so in both cases the loop is skipped and the
    // copy keeps its sprite.
    const int last = static_cast<int>(animation.Frames.size()) - 1;
    const float frameTime = 1 / animation.FrameRate;
    int index = 0;
    // Starting with a whole frame time makes the first pass change the sprite at once. Later
    // changes wait for 1 / FrameRate, about 0.083 s at 12 frames a second.
    float gathered = frameTime;
    while (index < last) {
        gathered += Time::Delta();
        if (gathered >= frameTime) {
            // The excess is dropped, so a long tick moves the animation on by one frame at most.
            gathered = 0;
            if (!spriteRenderer) co_return;
            spriteRenderer->SetSprite(animation.Frames[++index]);
        }
        co_await NextFrame();
    }
}

float DeathShutterEffect::MaskPower() const {
    return _mask->OwnMaterial().GetFloat(Power);
}

void DeathShutterEffect::SetMaskPower(float power) const {
    _mask->OwnMaterial().SetFloat(Power, power);
}

void DeathShutterEffect::CentreMask() const {
    // Viewport coordinates run from 0 to 1, so without a hero or a camera the mask closes on the
    // middle of the screen.
    Vec2 centre{0.5f, 0.5f};
    const Ref<Camera> camera = Camera::Main();
    if (const auto position = HeroPosition(WorldProvider::Hero()); position && camera)
        centre = Vec2(camera->WorldToViewportPoint({*position, 0}));
    _mask->OwnMaterial().SetVector("_Center", {centre, 0, 0});
}

void DeathShutterEffect::SetFlashAlpha(float alpha) const {
    _flashEffectSpriteRenderer->SetColor(_flashEffectSpriteRenderer->GetColor().WithAlpha(alpha));
}

} // namespace dravelund
