#pragma once

#include "engine/routines/routine.h"
#include "gameplay/combat/projectiles/projectile_data.h"

#include <vector>

namespace dravelund {

class RenderQuadSheetAnimator;

// A whirlwind that travels along a direction while swaying to either side on a sine wave, for exactly its lifetime,
// hitting what it touches in pulses. The second point it is given is that direction, not a target.
class HurricaneProjectileController : public ProjectileController {
public:
    static constexpr const char* IN_ANIMATION = "In";
    static constexpr const char* IDLE_ANIMATION = "Idle";
    static constexpr const char* OUT_ANIMATION = "Out";

    void Describe(Fields& fields) override;
    // Period in radians a second, amplitude in units; `perTick` is the time between two damage pulses.
    void SetParameters(float moveSpeed, float period, float amplitude, float perTick);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 direction) override;

    // The path of a hurricane that lives `lifetime` seconds: `quality` + 1 points, and the time of each step, summing
    // to the lifetime. The last step, which the spline takes with the last entry again, outlasts the hurricane.
    struct Path {
        std::vector<Vec2> Points;
        std::vector<float> Durations;
    };
    Path CalculatePath(float lifetime) const;

private:
    Routine Animate(float lifetime);

    int _quality = 50;
    Ref<RenderQuadSheetAnimator> _sheetAnimator;
    float _moveSpeed = 0;
    float _period = 0;
    float _amplitude = 0;
    float _damageTickRate = 0;
    Vec2 _startPosition;
    Vec2 _moveDirection;
    Vec2 _perpendicularMoveDirection;
};

class HurricaneProjectileData
    : public ProjectileKind<HurricaneProjectileController, UnusedFields{.Speed = true, .Penetration = true}> {};

} // namespace dravelund
