/*
 * Reads an emitter's settings and priority from content, and copies them to an audio source.
 */
#include "kit/audio/audio_config.h"

#include "engine/content/fields.h"

namespace dravelund {

// Its values go beyond those whose names the engine finds by itself.
template <>
struct engine::Codec<PriorityLevel> {
    static void Read(PriorityLevel& level, const Node& node, const Reader& reader) {
        using enum PriorityLevel;
        // Pairs each name with its enumerator's number, 194 for LOW, not with its position.
        static constexpr Enumerator Levels[] = {{int(HIGHEST), "HIGHEST"},
                                                {int(HIGH), "HIGH"},
                                                {int(STANDARD), "STANDARD"},
                                                {int(LOW), "LOW"},
                                                {int(VERY_LOW), "VERY_LOW"}};
        level = static_cast<PriorityLevel>(detail::ReadEnum(node, reader, Levels));
    }
};

void AudioConfigSo::Describe(Fields& fields) {
    fields("priorityLevel", _priorityLevel);
    Settings.Describe(fields);
}

void AudioSourceExtension::ApplyConfig(AudioSource& source, const AudioConfigSo& config) {
    // Replaces all the settings that the source had. The priority is set apart from them, and the
    // enumerator's value is the number itself: STANDARD gives 128.
    source.Settings = config.Settings;
    source.Priority = static_cast<int>(config.Priority());
}

} // namespace dravelund
