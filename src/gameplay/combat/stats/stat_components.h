#pragma once

#include "engine/base/namespaces.h"
#include "shell/storage/records/soul_stats.h"

#include <concepts>

namespace dravelund {

// A number of an actor that modifiers push up and down. The raw value is unbounded, so that every modifier can be
// taken off again exactly; whoever uses the stat reads it clamped.
template <float Least, float Most, float Initial = 0.f>
class StatComponent {
public:
    static constexpr float MinValue = Least;
    static constexpr float MaxValue = Most;

    StatComponent() = default;
    explicit StatComponent(float value) : _rawValue(value), _defaultValue(value) {}

    // Not-a-number reads as the maximum.
    float GetClampedValue() const {
        return _rawValue < MinValue ? MinValue : _rawValue <= MaxValue ? _rawValue : MaxValue;
    }
    float GetRawValue() const { return _rawValue; }
    float SetRawValue(float newValue) { return _rawValue = newValue; }
    // The value before any modifier.
    float GetDefaultValue() const { return _defaultValue; }

private:
    float _rawValue = Initial;
    float _defaultValue = Initial;
};

template <class T>
concept IStatComponent = requires(T stat) {
    { stat.SetRawValue(stat.GetRawValue() + stat.GetDefaultValue()) } -> std::same_as<float>;
    { stat.GetClampedValue() } -> std::same_as<float>;
};

// World units a second.
struct SpeedComponent : StatComponent<0.f, 1000.f> {
    SpeedComponent() = default;
    explicit SpeedComponent(float value) : StatComponent(value), Multiplier(1) {}

    float GetClampedValue() const { return StatComponent::GetClampedValue() * Multiplier; }

    // Freezes and slows write this directly.
    float Multiplier = 0;
};

// The cap of every heal.
struct MaxHealthComponent : StatComponent<1.f, 100000.f> {
    using StatComponent::StatComponent;
};

// Percent of every ability's own cooldown.
struct CooldownComponent : StatComponent<37.f, 1000.f> {
    using StatComponent::StatComponent;
};

// Percent of all damage dealt. It combines with one of the next four, by the type of the hit.
struct ForceComponent : StatComponent<0.f, 100000.f, 100.f> {
    using StatComponent::StatComponent;
};

struct FireDamageComponent : StatComponent<0.f, 100000.f, 100.f> {
    using StatComponent::StatComponent;
};

struct BloodDamageComponent : StatComponent<0.f, 100000.f, 100.f> {
    using StatComponent::StatComponent;
};

struct MagicDamageComponent : StatComponent<0.f, 100000.f, 100.f> {
    using StatComponent::StatComponent;
};

struct ColdDamageComponent : StatComponent<0.f, 100000.f, 100.f> {
    using StatComponent::StatComponent;
};

// Percent.
struct CriticalHitChanceComponent : StatComponent<0.f, 100.f> {
    using StatComponent::StatComponent;
};

// A factor.
struct CriticalHitDamageMultiplierComponent : StatComponent<0.f, 10.f, 2.5f> {
    using StatComponent::StatComponent;
};

// Percent chance that a hit kills outright.
struct KillChanceComponent : StatComponent<0.f, 100.f> {
    using StatComponent::StatComponent;
};

// Percent of the experience picked up.
struct ExperienceGainComponent : StatComponent<0.f, 100000.f> {
    using StatComponent::StatComponent;
};

// Percent of the coins picked up.
struct CoinsGainComponent : StatComponent<0.f, 1000.f> {
    using StatComponent::StatComponent;
};

// A radius in world units.
struct PickUpRangeComponent : StatComponent<0.25f, 10.f> {
    using StatComponent::StatComponent;
};

// Projectiles added to each shot.
struct ProjectileCountComponent : StatComponent<0.f, 20.f> {
    using StatComponent::StatComponent;
};

// Percent of the maximum health, each second.
struct RegenerationComponent : StatComponent<-100.f, 100.f> {
    using StatComponent::StatComponent;
};

// Percent of the damage dealt that comes back as health.
struct VampirismComponent : StatComponent<0.f, 100.f> {
    using StatComponent::StatComponent;
};

// The share that is added to every heal.
struct HealModifierComponent : StatComponent<-2.f, 2.f> {
    using StatComponent::StatComponent;
};

// Ability slots beyond the usual number.
struct AdditionalAbilitiesComponent : StatComponent<0.f, 100.f> {
    using StatComponent::StatComponent;
};

// On an entity, in the frame in which a modifier changed one of its stats.
struct OnStatsChangeEvent {};

// On an ability whose cooldown does not follow its owner's cooldown stat.
struct IgnoreCooldownStat {};

} // namespace dravelund
