/*
 * Keeps the enabled listeners in the order they were enabled, with a volume and a pause that
 * belong to the application and not to a listener. These two therefore hold even while no listener
 * is enabled.
 */
#include "engine/audio/audio_listener.h"

#include "engine/base/per_application.h"
#include "engine/scene/transform.h"

namespace dravelund::engine {
namespace {

struct Hearing {
    // Not owned: OnDisable has to take a listener out before it goes away.
    std::vector<const AudioListener*> Listeners;
    float Volume = 1;
    bool Paused = false;
};

} // namespace

Vec2 AudioListener::Position() {
    const auto& listeners = PerApplication<Hearing>().Listeners;
    return listeners.empty() ? Vec2() : listeners.back()->GetTransform().Position2D();
}

float AudioListener::Volume() {
    return PerApplication<Hearing>().Volume;
}
void AudioListener::SetVolume(float volume) {
    PerApplication<Hearing>().Volume = volume;
}
bool AudioListener::IsPaused() {
    return PerApplication<Hearing>().Paused;
}
void AudioListener::SetPaused(bool paused) {
    PerApplication<Hearing>().Paused = paused;
}

void AudioListener::OnEnable() {
    PerApplication<Hearing>().Listeners.push_back(this);
}
void AudioListener::OnDisable() {
    // Removed wherever it stands, so when the newest goes, the one enabled before it takes over.
    std::erase(PerApplication<Hearing>().Listeners, this);
}

} // namespace dravelund::engine
