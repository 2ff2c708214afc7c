/*
 * Keeps the chosen and the furthest unlocked world as indexes in storage and turns them into
 * worlds of the configured list. Winning a world passes its heat to the heat service and may open
 * the next one. Saved indexes are clamped when read, so one left from a longer list still leads to
 * a world.
 */
#include "meta/descent/descent_game_mode_service.h"

#include "engine/content/fields.h"
#include "meta/descent/heat_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/descend_mode_storage_provider.h"

namespace dravelund {

void DescentGameModeService::DescentGameModeServiceConfiguration::Describe(Fields& fields) {
    fields("worlds", _worlds).NotEmpty();
}

int DescentGameModeService::GetWorldIdx(const DescentWorldConfig& world) const {
    const auto found = std::ranges::find(_worlds, &world, &AssetRef<DescentWorldConfig>::Get);
    return found == _worlds.end() ? 0 : static_cast<int>(found - _worlds.begin());
}

int DescentGameModeService::GetSelectedWorldIdx() const {
    return Clamp(_storage.DescendModeStorageProvider().GetSelectedWorldIdx(), 0, LastIdx());
}

void DescentGameModeService::SelectWorld(DescentWorldConfig& world) {
    // Choosing the current world again neither writes to storage nor raises the event.
    if (&world == &GetSelectedWorld()) return;
    _storage.DescendModeStorageProvider().SetSelectedWorldIdx(GetWorldIdx(world));
    SelectionChangedEvent.Raise(world);
}

void DescentGameModeService::HandleDescentWorldCompletion(const DescentWorldConfig& world,
                                                          const HeatConfiguration& heatConfiguration) {
    const int idx = GetWorldIdx(world);
    _heat.TrySetHeatHighScore(idx, heatConfiguration.HeatLevel());
    // Winning an earlier world again changes nothing: with index 3 unlocked, a win at 1 leaves it,
    // and a win at 3 opens 4 if there is one.
    if (idx < LastIdx() && UnlockedIdx() <= idx) _storage.DescendModeStorageProvider().SetUnlockedWorldIdx(idx + 1);
}

bool DescentGameModeService::IsHighScoreWorld() const {
    const int idx = GetSelectedWorldIdx();
    // Merely equalling the record does not count.
    return _heat.GetHeatHighScore(idx) < _heat.GetHeatConfiguration(idx).HeatLevel();
}

int DescentGameModeService::UnlockedIdx() const {
    return Clamp(_storage.DescendModeStorageProvider().GetUnlockedWorldIdx(), 0, LastIdx());
}

} // namespace dravelund
