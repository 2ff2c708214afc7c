#pragma once

#include "engine/content/asset.h"

#include <vector>

namespace dravelund::engine {

// A fader that sources are routed into, and that itself goes into its parent. Its level lasts from scene to scene. Its
// authored trim, in decibels, is added to whatever the fader is set to, unless the fader is down to silence.
class AudioMixerGroup : public Asset {
public:
    // At this level and below a group is silent.
    static constexpr float SilentDecibels = -80;

    void Describe(Fields& fields) override;

    // The factor on whatever goes in, its parents' included.
    float Gain() const;
    // Whether it is the group of that name or goes into it.
    bool IsWithin(std::string_view groupName) const;

    float Decibels = 0;

private:
    AssetRef<AudioMixerGroup> _parent;
    float _trim = 0;
};

// The groups whose levels can be set by name.
class AudioMixer : public Asset {
public:
    void Describe(Fields& fields) override;

    // Empty for an unknown name.
    AssetRef<AudioMixerGroup> Find(std::string_view name) const;

private:
    std::vector<AssetRef<AudioMixerGroup>> _groups;
};

} // namespace dravelund::engine
