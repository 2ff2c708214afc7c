#pragma once

namespace dravelund {

// Markers that the stage-transition rules leave, each on an entity of the scenario world: what the portal leads to.
struct GiveArtefactsOnPlayerEnterPortalHandler {};
struct FinishGameOnPlayerEnterPortalHandler {};
struct LoadNextStageOnPlayerEnterPortalHandler {};

} // namespace dravelund
