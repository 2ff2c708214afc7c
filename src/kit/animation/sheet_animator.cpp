/*
 * Lets scene objects control a sheet animation that the game world steps. Enabling starts a
 * routine that waits for the game world, makes an entity bound to the sprite renderer and starts
 * the first animation. The controls then reach that entity's SheetAnimationComponent through
 * Sheet, and disabling destroys the entity.
 */
#include "kit/animation/sheet_animator.h"

#include "core/ecs/world_provider.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"
#include "engine/scene/template.h"
#include "kit/animation/animation_components.h"
#include "kit/view/entity_factory_extensions.h"

namespace dravelund {

void SheetAnimator::Describe(Fields& fields) {
    fields("spriteRenderer", _spriteRenderer);
    fields("startAnimation", _startAnimation);
    fields("animations", _animations);
    fields.Check([this] { return _startAnimation.empty() || _animations.Contains(_startAnimation); },
                 "startAnimation is not among the animations");
}

Ref<SpriteRenderer> SheetAnimator::SpriteRenderer() const {
    return _spriteRenderer ? _spriteRenderer : GetComponent<engine::SpriteRenderer>();
}

void SheetAnimator::SetAnimation(const std::string& name) {
    SetAnimation(_animations.Require(name, Name()));
}

void SheetAnimator::SetAnimation(const SheetAnimation& animation) {
    // Without a live entity the request is dropped, not kept for later.
    if (auto* sheet = Sheet()) sheet->SwitchCurrentAnimation(animation);
}

float SheetAnimator::SetAnimationAndGetDuration(const std::string& name) {
    SetAnimation(name);
    // The length comes from the content, so it is returned even when there is no entity: 6 frames
    // at 12 a second give 0.5.
    return GetAnimationByName(name).Duration();
}

const SheetAnimation& SheetAnimator::GetAnimationByName(const std::string& name) const {
    return _animations.At(name)->Animation();
}

void SheetAnimator::Pause() {
    if (auto* sheet = Sheet()) sheet->IsPaused = true;
}

void SheetAnimator::Play() {
    if (auto* sheet = Sheet()) sheet->IsPaused = false;
}

void SheetAnimator::Restart() {
    if (auto* sheet = Sheet()) sheet->Restart();
}

void SheetAnimator::ResetSprite() {
    SpriteRenderer()->SetSprite(nullptr);
}

void SheetAnimator::OnEnable() {
    StartRoutine(JoinGameWorld());
}

void SheetAnimator::OnDisable() {
    // Stopping first keeps a waiting JoinGameWorld from making an entity after this. If it was
    // still waiting, there is none to destroy, hence the test.
    StopAllRoutines();
    if (_entity.IsAlive()) _entity.Destroy();
}

Routine SheetAnimator::JoinGameWorld() {
    co_await WaitUntil(WorldProvider::HasGameWorld);
    engine::SpriteRenderer& renderer = *SpriteRenderer();
    _entity = WorldProvider::GameWorld().NewEntity();
    AddSpriteRendererReferenceComponent(_entity, renderer, renderer.GetColor());
    // Describe lets the name be empty, and Require would throw for one that is not in the table.
    if (_animations.Contains(_startAnimation)) SetAnimation(_startAnimation);
}

SheetAnimationComponent* SheetAnimator::Sheet() const {
    return _entity.IsAlive() ? &_entity.Get<SheetAnimationComponent>() : nullptr;
}

void SheetAnimatorRandomizer::Describe(Fields& fields) {
    fields("animator", _animator).Required();
    fields("animations", _animations).NotEmpty();
}

void SheetAnimatorRandomizer::OnEnable() {
    // Passes the animation itself, so it need not be among the animator's named ones.
    _animator->SetAnimation(SampleOne(_animations)->Animation());
}

} // namespace dravelund
