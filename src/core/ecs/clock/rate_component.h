#pragma once

namespace dravelund {

// A cooldown, in seconds on whichever clock the caller passes. A fresh one is ready as soon as that clock has started.
struct RateComponent {
    bool CanInvoke(float currentTime) const { return NextInvokeTime < currentTime; }
    void Reset(float currentTime, float rateMultiplier = 1) { NextInvokeTime = currentTime + Rate * rateMultiplier; }

    float Rate = 0;
    float NextInvokeTime = 0;
};

} // namespace dravelund
