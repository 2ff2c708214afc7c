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

// While enabled, sweeps a band of light across its image every `interval` seconds. The material must use the shine
// shader.
class ShineEffect : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Sweep();

    Ref<Image> _image;
    float _delay = 0.3f;
    float _duration = 0.7f;
    float _interval = 2.5f;
    AssetRef<AudioClipData> _sound;
};

// While enabled, tears its image in bursts of `burst` seconds, `interval` seconds apart or so. The material must use
// the glitch shader.
class GlitchEffect : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Bursts();

    Ref<Image> _image;
    float _power = 1;
    float _burst = 0.25f;
    float _interval = 1.6f;
    AssetRef<AudioClipData> _sound;
};

} // namespace dravelund
