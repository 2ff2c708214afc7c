/*
 * Turns the decibels of nested groups into one factor by walking up the parents, which must not
 * form a circle.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/content/fields.h"

namespace dravelund::engine {

void AudioMixerGroup::Describe(Fields& fields) {
    fields("parent", _parent);
    fields("decibels", Decibels).AtLeast(SilentDecibels);
    fields("trim", _trim).Between(-40, 12);
}

float AudioMixerGroup::Gain() const {
    // Tested before the trim is added, so a trim of 12 can't make a silenced group audible.
    if (Decibels <= SilentDecibels) return 0;
    // Each 20 decibels are a factor of ten: -20 in a parent at -20 gives 0.1 * 0.1 = 0.01.
    return std::pow(10.f, (Decibels + _trim) / 20) * (_parent ? _parent->Gain() : 1);
}

bool AudioMixerGroup::IsWithin(std::string_view groupName) const {
    return Name() == groupName || (_parent && _parent->IsWithin(groupName));
}

void AudioMixer::Describe(Fields& fields) {
    fields("groups", _groups).NotEmpty();
}

AssetRef<AudioMixerGroup> AudioMixer::Find(std::string_view name) const {
    const auto found = std::ranges::find(_groups, name, [](auto group) { return std::string_view(group->Name()); });
    return found == _groups.end() ? nullptr : *found;
}

} // namespace dravelund::engine
