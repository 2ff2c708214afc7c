#pragma once

#include "engine/content/asset.h"

namespace dravelund {

class HapticClip;

// One way to vibrate. Ask for it with a StartVibrationEvent, which minds the player's setting.
class BaseVibrationVariant : public Asset {
public:
    virtual void Play() const = 0;
};

// One short knock.
class DefaultVibrationVariant : public BaseVibrationVariant {
public:
    void Describe(Fields& fields) override;
    void Play() const override;

private:
    float _amplitude = 1;
    float _frequency = 1;
};

class ClipVibrationVariant : public BaseVibrationVariant {
public:
    void Describe(Fields& fields) override;
    void Play() const override;

private:
    AssetRef<HapticClip> _hapticClip;
};

// At presentation/vibration. The game world injects it into its systems.
class VibrationConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    // For a hit on the hero.
    AssetRef<DefaultVibrationVariant> PlayerTakeDamage() const { return _playerTakeDamage; }

private:
    AssetRef<DefaultVibrationVariant> _playerTakeDamage;
};

// One-frame, in the game world.
struct StartVibrationEvent {
    AssetRef<BaseVibrationVariant> VibrationVariant;
};

} // namespace dravelund
