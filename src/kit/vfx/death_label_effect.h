#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace dravelund {

// A short overlay for a blow that kills everything on screen: a growing label, a red flash, a black backdrop and a
// sound under which the music and the abilities fall silent for a moment.
class DeathLabelEffect : public Component {
public:
    static constexpr float DuckedVolume = 0.01f;

    void Describe(Fields& fields) override;

    void ShowEffect();

    // On the shared routine host, so that it outlives the label: the ducked groups climb back to what the sound
    // switches give when the climb is made, never to what they were before.
    static Routine DuckSound(float duckSeconds, float restoreSeconds);

private:
    Routine Show();
    Routine ShowBlackBackdrop();
    Routine FlashRed();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Transform> _labelTransform;
    float _labelScaleDuration = 0.3f;
    Vec3 _startScale{1}, _targetScale{1};
    float _canvasDelay = 0.3f;
    Ref<engine::Image> _redImage;
    float _redImageDuration = 0.4f;
    float _redImageDelay = 0.1f;
    Ref<engine::Image> _blackImage;
    float _blackDelay = 0.15f;
    float _duration = 0.8f;
    Ref<AudioSource> _audio;
    float _audioUpLerp = 1;
};

} // namespace dravelund
