#pragma once

namespace dravelund {

// Of the game world: the hero was struck by vertigo, or stands in it while `IsContinuous`.
struct StartVertigoEffectEvent {
    bool IsContinuous = false;
};

// Of the game world: the hero has left the vertigo.
struct StopVertigoEffectEvent {};

} // namespace dravelund
