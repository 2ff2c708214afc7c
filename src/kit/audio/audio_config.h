#pragma once

#include "engine/audio/audio_source.h"

namespace dravelund {

enum class PriorityLevel { HIGHEST = 0, HIGH = 64, STANDARD = 128, LOW = 194, VERY_LOW = 256 };

// The settings that an emitter's source gets for one play.
class AudioConfigSo : public Asset {
public:
    void Describe(Fields& fields) override;

    PriorityLevel Priority() const { return _priorityLevel; }
    void SetPriority(PriorityLevel level) { _priorityLevel = level; }

    AudioSettings Settings;

private:
    PriorityLevel _priorityLevel = PriorityLevel::STANDARD;
};

inline namespace AudioSourceExtension {

void ApplyConfig(AudioSource& source, const AudioConfigSo& config);

} // namespace AudioSourceExtension
} // namespace dravelund
