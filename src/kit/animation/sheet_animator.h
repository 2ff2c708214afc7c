#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/component.h"
#include "kit/animation/sheet_animation.h"

namespace dravelund {

namespace engine {
class SpriteRenderer;
}
class SheetAnimationComponent;

// Plays named animations on a sprite renderer, by default that of its own object. While it is enabled it keeps an
// entity in the game world, so it stands still when the run is paused and does nothing outside a run.
class SheetAnimator : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<engine::SpriteRenderer> SpriteRenderer() const;

    // Those that take a name throw at an unknown one.
    void SetAnimation(const std::string& name);
    void SetAnimation(const SheetAnimation& animation);
    float SetAnimationAndGetDuration(const std::string& name);
    const SheetAnimation& GetAnimationByName(const std::string& name) const;
    std::vector<std::string> GetAnimationNames() const { return _animations.Names(); }

    void Pause();
    void Play();
    void Restart();
    void ResetSprite();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine JoinGameWorld();
    // Null while there is no entity.
    SheetAnimationComponent* Sheet() const;

    Ref<engine::SpriteRenderer> _spriteRenderer;
    std::string _startAnimation;
    StringSheetAnimationSoDictionary _animations;
    Entity _entity;
};

// Starts one of several animations each time it is enabled. List it after its animator.
class SheetAnimatorRandomizer : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    Ref<SheetAnimator> _animator;
    std::vector<AssetRef<SheetAnimationSo>> _animations;
};

} // namespace dravelund
