#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace dravelund::engine {

// The player's ears, for the sources whose place matters. The one enabled last counts; without any they are at the
// origin.
class AudioListener : public Component {
public:
    static Vec2 Position();

    // These act on every source that does not ask to ignore them.
    static float Volume();
    static void SetVolume(float volume);
    static bool IsPaused();
    static void SetPaused(bool paused);

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace dravelund::engine
