#pragma once

namespace dravelund {

// Adds the authored types of every module of the game. Call it once for each application, before loading content.
void RegisterGameTypes();

} // namespace dravelund
