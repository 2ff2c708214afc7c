#pragma once

#include "core/utils/singleton.h"

namespace dravelund {

class BlackMatrixPostProcessingEffectController;
class ChromaticAberrationPostProcessingEffectController;
class FishEyePostProcessingEffectController;
class IPlayedRun;
class IPostProcessingEffect;
class IStorageService;
class MiragePostProcessingEffectController;
class VertigoPostProcessingEffectController;

// Picks the stage's passive effect as the game scene starts, makes it as strong as the player is seasoned, and turns
// post-processing off for good when the frame rate cannot carry it.
class PostProcessingController : public Singleton<PostProcessingController> {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& container) override;

    VertigoPostProcessingEffectController& Vertigo() const { return *_vertigo; }
    BlackMatrixPostProcessingEffectController& BlackMatrix() const { return *_blackMatrix; }
    // Fades the passive effect, once one has been started.
    void SmoothDisableEffects();

    // 0.1 for a first game, rising by 0.2 a game to 1; always 1 in the tutorial.
    float PowerMultiplier() const;

private:
    void Start() override;
    Routine GuardFrameRate();
    void ChooseEffect();

    Ref<FishEyePostProcessingEffectController> _fishEyePost;
    Ref<VertigoPostProcessingEffectController> _vertigo;
    Ref<MiragePostProcessingEffectController> _mirage;
    Ref<ChromaticAberrationPostProcessingEffectController> _chromaticAberration;
    Ref<BlackMatrixPostProcessingEffectController> _blackMatrix;
    float _minMeanFps = 25;
    float _minPower = 0.1f;
    float _maxPower = 1;
    float _perGamePower = 0.2f;
    IPostProcessingEffect* _activeEffect = nullptr;
    Ref<IPlayedRun> _run;
    Ref<IStorageService> _storage;
};

} // namespace dravelund
