/*
 * Moves colours and their power from start to target after a delay, then removes the finished
 * transition.
 */
#include "gameplay/feedback/lerp_color_system.h"

#include "engine/base/time.h"

namespace dravelund {

void LerpColorSystem::Run() {
    for (auto [entity, lerp, color] : _transitions) {
        lerp.TimePassed += Time::Delta();
        if (lerp.TimePassed < lerp.DelayTime) continue;

        const float share = (lerp.TimePassed - lerp.DelayTime) / lerp.LerpTime;
        // With a LerpTime of 0 the share is 0/0 just as the delay ends; that NaN counts as
        // finished.
        const float t = std::isnan(share) ? 1 : Clamp01(share);
        color.SetColor(lerp.StartColor + (lerp.TargetColor - lerp.StartColor) * t);
        color.SetPower(lerp.StartPower + (lerp.TargetPower - lerp.StartPower) * t);
        if (t >= 1) entity.Del<LerpColorComponent>();
    }
}

} // namespace dravelund
