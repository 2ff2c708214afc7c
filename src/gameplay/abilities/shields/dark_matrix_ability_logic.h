#pragma once

#include "engine/base/math.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/base_ability_logic.h"

namespace dravelund {

class AudioManager;
class CameraShakingConfig;
class DarkMatrixShieldView;
class InGameAudioController;
struct AbilityRun;

// Keeps one charge of shield on its owner. When it breaks, the music sags, ability sounds hush for a moment, the
// common enemies flee, the camera shakes and the screen goes dark.
class DarkMatrixAbilityLogic : public BaseAbilityLogic {
public:
    static constexpr const char* AbilitiesGroup = "Abilities";

    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;

    // The owner's shield, made when it has none that lives. The dead owner has none.
    Entity FindOrCreateShield(Entity owner) const;

private:
    void Break(EcsWorld& world, const AbilityRun& run, Entity shield);
    Routine DipMusic(Ref<AudioManager> audio, Ref<InGameAudioController> runAudio) const;
    Routine ScatterEnemies(Ref<EcsWorld> world) const;

    Template<DarkMatrixShieldView> _shieldView;
    Vec2 _viewOffset;
    AssetRef<CameraShakingConfig> _cameraShakingConfig;
    float _upDuration = 2;
    float _downDuration = 2;
    float _pitchTarget = 0.25f;
    float _fleeDuration = 4;
};

} // namespace dravelund
