#pragma once

#include "engine/content/asset.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>

// Effects that bend what lies under them: a private camera draws the area into a square texture, and a quad scaled to
// the effect's size draws that back through a distorting material.
namespace dravelund {

namespace engine {
class Camera;
class SpriteRenderer;
} // namespace engine
class AudioClipData;

// What the four share: the camera, the texture it draws into, and the quad that shows it.
class CaptureEffect {
public:
    void Describe(Fields& fields);

    // A texture of `resolution` texels a unit of `size`, clamped to 1..2048 if asked; made, or resized.
    void Prepare(float size, bool clamp);
    // The camera draws into the texture once, and is switched off again.
    void CaptureOnce() const;
    // The camera draws into the texture every frame from now on.
    void KeepCapturing() const;
    void StopCapturing() const;
    void Release();

    SpriteRenderer& Renderer() const { return *_renderer; }
    Material& Look() const;
    const std::shared_ptr<RenderTexture>& Texture() const { return _renderTexture; }

private:
    Ref<Camera> _camera;
    int _resolution = 512;
    Ref<SpriteRenderer> _renderer;
    std::shared_ptr<RenderTexture> _renderTexture;
};

// Pulls what is under it towards its middle, the harder the greater its power. Black-hole projectiles hold one.
class BlackHoleEffectController : public Component {
public:
    void Describe(Fields& fields) override { _capture.Describe(fields); }

    void Initialize(float size);
    // Run it: from `from` to `to` over `duration` seconds of the run.
    Routine PowerEffectCoroutine(float from, float to, float duration);

private:
    void OnDisable() override { _capture.Release(); }

    CaptureEffect _capture;
    float _setupRenderTextureSize = 0;
};

// Twirls what is under it, like water going down. Vortex zones hold one.
class TwistEffectController : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(float size);
    void Expand(float size, float expandDuration, float twirlDuration);
    void Shrink(float duration);
    void DisableEffect();

    // From 0 to 1 over `duration` seconds of the run; they stand still while it is paused.
    static Routine Progress(float duration, std::function<void(float)> action);
    static Routine ReverseProgress(float duration, std::function<void(float)> action);

private:
    void OnDisable() override { _capture.Release(); }
    Routine Turn(float twirlDuration);

    CaptureEffect _capture;
    float _setupRenderTextureSize = 0;
    float _twirlPower = 15;
    // A still of the moment it opened, unless it is so large that what moves under it must go on showing.
    bool _keepCapturing = false;
};

// Opens a widening hole in the dark that hid the map. Does nothing while post-processing is off.
class OpenVfxController : public Component {
public:
    void Describe(Fields& fields) override;

    void Initialize(float size);
    void Expand(float duration);
    void SetOpenRadius(float radius);

private:
    void OnEnable() override;
    void OnDisable() override { _capture.Release(); }
    Routine Open(float duration);

    CaptureEffect _capture;
    AssetRef<AudioClipData> _audioClipData;
};

// The ripple of the hero's push zone: the ground bends in a ring that spreads and then fades.
// Does nothing while post-processing is off.
class ExpandZoneVfxController : public Component {
public:
    void Describe(Fields& fields) override { _capture.Describe(fields); }

    // The diameter that it ends at.
    void Initialize(float size);
    // In seconds of the run.
    void Expand(float duration);
    void SetLength(float length);
    void SetAlpha(float alpha);
    void SetPower(float power);

private:
    void OnDisable() override { _capture.Release(); }
    Routine Spread(float duration);
    Routine Fade(float duration);

    CaptureEffect _capture;
};

} // namespace dravelund
