#pragma once

namespace dravelund {

// Of the scenario world: asks for the artefact cards between two stages, after which the next stage loads.
struct GivePlayerArtefactEvent {};

} // namespace dravelund
