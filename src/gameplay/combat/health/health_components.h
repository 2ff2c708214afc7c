#pragma once

#include "engine/ecs/entity.h"

#include <functional>

namespace dravelund {

struct HealthComponent {
    float CurrentHealth = 0;
};

// Lives beyond the present one.
struct LivesComponent {
    int Lives = 0;
};

// Called with the entity when it dies.
struct OnDeathCallback {
    // After whatever is called already.
    void Add(std::function<void(Entity)> next) {
        Callback = [earlier = std::move(Callback), next = std::move(next)](Entity entity) {
            if (earlier) earlier(entity);
            next(entity);
        };
    }

    std::function<void(Entity)> Callback;
};

// Before the heal modifier stat.
struct HealEvent {
    float Value = 0;
};

struct ModifyHealthEvent {
    float Value = 0;
};

struct ModifyLivesEvent {
    int Value = 0;
};

struct DeathEvent {};

} // namespace dravelund
