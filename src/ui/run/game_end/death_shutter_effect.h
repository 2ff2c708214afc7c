#pragma once

#include "engine/ecs/entity.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routines/routine.h"
#include "engine/ui/image.h"
#include "kit/animation/sheet_animation.h"
#include "ui/screens/view.h"

#include <functional>

namespace dravelund {

class GameContext;

// Ends a life on screen: hides the run's interface, lays a flash and a copy of the hero above the darkened field, plays
// the hero's death (or idle) on the copy and closes an ink iris on it. The caller runs each routine to its end.
class DeathShutterEffect : public Component {
public:
    static constexpr std::string_view Power = "_Power";
    static constexpr float DEPTH_OFFSET = -10;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    // Leaves the screen shut and the interface hidden.
    Routine ShowShutter(bool useDeathAnimation);
    // Opens the iris and brings the interface back.
    Routine HideShutter();
    void ForceHide() { _root->SetActive(false); }

    Ref<SpriteRenderer> CreateCharacterAnimationSprite(Entity hero) const;
    // Once, leaving the copy on the last frame.
    static Routine AnimationCharacterSprite(Ref<SpriteRenderer> spriteRenderer, AssetRef<SheetAnimationSo> animationSo);

    float MaskPower() const;

private:
    void Awake() override { ForceHide(); }
    void SetMaskPower(float power) const;
    // Keeps the iris on the hero, or on the middle of the screen when there is none.
    void CentreMask() const;
    void SetFlashAlpha(float alpha) const;

    Ref<GameObject> _root;
    Ref<SpriteRenderer> _flashEffectSpriteRenderer;
    Ref<engine::Image> _mask;
    float _maskEffectDuration = 0.6f;
    float _startMaskPower = 2;
    float _endMaskPower = 0.5f;
    Ref<GameContext> _gameContext;
};

// The two shutter requests in the form of a screen. Each answers with the subscriber's routine, or one that ends at
// once when nobody listens. The game-end view drives its shutters directly, and nothing subscribes here yet.
class ShutterEffectViewModel : public IViewModel {
public:
    using ShowShutterEffect = std::function<Routine(bool useDeathAnimation)>;

    Routine Show(bool useDeathAnimation) const {
        return OnShowRequestedEvent ? OnShowRequestedEvent(useDeathAnimation) : Routine();
    }
    Routine Hide() const { return OnHideRequestedEvent ? OnHideRequestedEvent() : Routine(); }

    ShowShutterEffect OnShowRequestedEvent;
    std::function<Routine()> OnHideRequestedEvent;
};

} // namespace dravelund
