#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

// Effects that drive a value of an interface image's own material: a burn that eats the picture away (`dissolve`),
// a sweep of light across it (`shine`) and rows that tear sideways (`glitch`). Each shader is in content/shaders.
namespace dravelund {

namespace engine {
class Image;
}
class AudioClipData;

// Burns its image away, or brings it back whole. The image takes the dissolve shader when the burn begins, and a shine
// on the same object stops.
class DissolveEffect : public Component {
public:
    void Describe(Fields& fields) override;

    // Ends when nothing of the picture is left.
    Routine Dissolve();
    void Restore() const { SetProgress(0); }
    float Duration() const { return _duration; }

private:
    void SetProgress(float progress) const;

    Ref<Image> _image;
    float _duration = 0.8f;
    Color _edgeColor{1, 0.48f, 0.18f, 1};
    float _edgeWidth = 0.12f;
    float _scale = 9;
    AssetRef<AudioClipData> _sound;
};

// While enabled, plays its loop on its image's own material. Disabled, it puts the loop's value back to 0.
class MaterialLoopEffect : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    MaterialLoopEffect(const char* uniform, float interval) : _uniform(uniform), _interval(interval) {}

    virtual Routine Loop() = 0;
    void SetValue(float value) const;
    void PlaySound() const;
    float Interval() const { return _interval; }

private:
    void OnEnable() override;
    void OnDisable() override;

    const char* _uniform;
    Ref<Image> _image;
    float _interval;
    AssetRef<AudioClipData> _sound;
};

// Sweeps a band of light across its image every `interval` seconds. The material must use the shine shader.
class ShineEffect : public MaterialLoopEffect {
public:
    ShineEffect() : MaterialLoopEffect("_Progress", 2.5f) {}
    void Describe(Fields& fields) override;

private:
    Routine Loop() override;

    float _delay = 0.3f;
    float _duration = 0.7f;
};

// Tears its image in bursts of `burst` seconds, `interval` seconds apart or so. The material must use the glitch
// shader.
class GlitchEffect : public MaterialLoopEffect {
public:
    GlitchEffect() : MaterialLoopEffect("_Power", 1.6f) {}
    void Describe(Fields& fields) override;

private:
    Routine Loop() override;

    float _power = 1;
    float _burst = 0.25f;
};

} // namespace dravelund
