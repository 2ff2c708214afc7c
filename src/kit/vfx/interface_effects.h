#pragma once

#include "core/utils/observable.h"
#include "core/utils/singleton.h"
#include "engine/scene/component.h"

// Effects drawn by the interface: a dark veil over the field, a pulsing glow, and labels whose letters are jumbled.
namespace dravelund {

namespace engine {
class Image;
class Label;
class Transform;
} // namespace engine
class LocalizedText;

// Darkens the whole field: the blood moon and the blindness disease.
class VignetteController : public Component {
public:
    void Describe(Fields& fields) override;

    // The veil's opacity, from 0.
    void SetPower(float power);
    float Power = 0;

private:
    void Start() override { SetPower(0); }

    Ref<Image> _image;
};

// What the run's interface offers the field's events and diseases that lay something over the field: the node of its
// root canvas, which their overlays go under, and the veil over the field's edges. The interface implements it.
class IFieldOverlays {
public:
    virtual Transform& RootCanvasNode() const = 0;
    virtual VignetteController& BlackVignette() const = 0;

protected:
    ~IFieldOverlays() = default;
};

// Pulses the "_Power" of an interface image's material while it is enabled.
class GradientFadeShaderEffect : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Routine Pulse();

    Ref<Image> _renderer;
    float _minValue = 0;
    float _maxValue = 1;
    float _period = 1;
};

// Whether the labels that can be mixed show their letters jumbled: the dementia disease switches it on.
class TextMixController : public Singleton<TextMixController> {
public:
    Observable<bool> MixEnabled{false};
};

// Jumbles the letters of its label whenever its text is set anew, while the scene's TextMixController says so.
class RichLabelMixComponent : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnEnable() override;
    Routine MixNextFrame();
    void Mix() const;

    Ref<Label> _label;
    Ref<LocalizedText> _localizedText;
    Ref<TextMixController> _mixController;
};

} // namespace dravelund
